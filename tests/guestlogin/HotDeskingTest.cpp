/*
 * Runs the hot-desking calls on an emulated phone and checks what they leave in the file of
 * account 0, in the settings and in the messages to the SIP server and client. The opening of the
 * page is replaced with a spy, so a test sees a recorded call instead of a window. Settings and
 * accounts that the start must find come before StartPhone(). Advance() then moves the clock that
 * the page waits for, and ClearRecords() drops earlier messages so that the next check sees only
 * its own.
 */
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <baseview/BaseUI.h>
#include <guestlogin/HotDesking.h>
#include <kva/Registry.h>
#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>

using namespace testing;

// Takes the place of the real function and records each call as text, its arguments included.
SPY_ON(bool, BaseUI_CreateSubPage, (const std::string& strAction, int nParam), (strAction, nParam))

namespace
{

// The spy's text for the call: strings in quotes, numbers bare.
constexpr char PAGE_OPENED[] = R"(BaseUI_CreateSubPage("hotdesk_base", 0))";

class HotDesking : public PhoneFixture
{
protected:
    static HotDeskBaseData Guest()
    {
        HotDeskBaseData guest;
        guest.strUserName = "500";
        guest.strPassword = "guest secret";
        guest.strSipServer1 = "pbx.example";
        return guest;
    }

    static std::string Setting(const char* pszKey) { return configParser_GetAccountString(pszKey, 0); }
    static std::string Server(const char* pszSection)
    {
        return kvaGetRegistryString(cfg::AccountFile(0).c_str(), pszSection, "server").str();
    }
};

} // namespace

// The page waits for a timer: nothing is recorded after 149 ms, and one call after 1149 ms, so the
// timer does not repeat.
TEST_F(HotDesking, TheWizardOpensThePageOnceOnAPhoneWithoutAccounts)
{
    // While the wizard runs, the switch on the next line decides about the password, so the
    // guest's password is not stored at first.
    configParser_SetConfigInt(cfg::LogonWizard, 1);
    configParser_SetConfigInt(cfg::Start_HotDeskingPassword, 0);
    StartPhone();

    EXPECT_TRUE(hotDesking_Init());
    Advance(149);
    EXPECT_THAT(Spy::Calls(), IsEmpty());
    Advance(1000);
    EXPECT_THAT(Spy::Calls(), ElementsAre(PAGE_OPENED));

    HotDesk_Save(Guest());
    EXPECT_EQ(Setting(cfg::AccountPassword), "") << "the wizard has a password switch of its own";

    // The message ends the wizard. The ordinary password switch counts from then on, and saving
    // the same guest again stores the password.
    Post(PHONE_MSG_PUBLIC_VALUE_CHANGE, 3);
    EXPECT_FALSE(hotDesking_IsLogonWizard());
    HotDesk_Save(Guest());
    EXPECT_EQ(Setting(cfg::AccountPassword), "guest secret");
}

TEST_F(HotDesking, AGuestReplacesTheOwner)
{
    // The wizard alone is not enough: with accounts present, hotDesking_Init() returns false. It
    // is clearing the accounts that opens the page.
    configParser_SetConfigInt(cfg::LogonWizard, 1);
    AddAccount(0, "100");
    AddAccount(1, "101");
    StartPhone();
    EXPECT_FALSE(hotDesking_Init());

    HotDesk_ClearAccount();
    Advance(1000);
    EXPECT_THAT(Spy::Calls(), ElementsAre(PAGE_OPENED));
    EXPECT_TRUE(CAccountManager::GetInstance()->IsAllAccountDisable());

    ClearRecords();
    HotDesk_Save(Guest());
    Pump();
    // The guest gave a user name only, so the label and the register name take it over.
    for (const char* pszKey : {cfg::AccountLabel, cfg::AccountUserName, cfg::AccountRegisterName})
        EXPECT_EQ(Setting(pszKey), "500") << pszKey;
    EXPECT_EQ(Server("sipserver1"), "pbx.example");
    EXPECT_THAT(SipServer().Received().Of(BROAD_MSG_CONFIG_CHANGE),
                ElementsAre(IsMessage(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0)));
    EXPECT_GE(SipClient(0).Received().Count(SIP_REQ_REGISTER), 1u);
    EXPECT_EQ(acc_GetAccountIDByName("500", "pbx.example"), 0);

    // Saving compares with what is stored: the same guest a second time sends no message to the
    // SIP server.
    ClearRecords();
    HotDesk_Save(Guest());
    EXPECT_THAT(SipServer().Received().All(), IsEmpty()) << "nothing changed";
}

TEST_F(HotDesking, TheSecondServerAloneEmptiesTheFirstAndAnEmptyProxyChangesNothing)
{
    StartPhone();
    configParser_SetAccountInt(cfg::AccountOutboundSwitch, 0, 1);
    kvaSetRegistryString(cfg::AccountFile(0).c_str(), "sipserver1", "server", "old.example");
    kvaSetRegistryString(cfg::AccountFile(0).c_str(), "outboundProxy1", "server", "proxy.example");

    HotDeskBaseData guest;
    guest.strRegisterName = "600";
    // The two servers are written together, so the empty first one replaces old.example. The empty
    // proxy is left out, so the old proxy and its switch stay.
    guest.strSipServer2 = "backup.example";
    HotDesk_Save(guest);
    EXPECT_EQ(Server("sipserver1"), "");
    EXPECT_EQ(Server("sipserver2"), "backup.example");
    EXPECT_EQ(Server("outboundProxy1"), "proxy.example");
    EXPECT_EQ(configParser_GetAccountInt(cfg::AccountOutboundSwitch, 0), 1);
    for (const char* pszKey :
         {cfg::AccountLabel, cfg::AccountDisplayName, cfg::AccountUserName, cfg::AccountRegisterName})
        EXPECT_EQ(Setting(pszKey), "600") << pszKey;
}

TEST_F(HotDesking, WhatIsLeftEmptyOrHasALineBreakIsNotWritten)
{
    StartPhone();
    HotDeskBaseData guest = Guest();
    guest.strOutboundProxy = "proxy.example";
    guest.bOutboundSwitch = true;
    HotDesk_Save(guest);
    const std::string strStored = Root().Read(cfg::AccountFile(0));
    EXPECT_EQ(Server("outboundProxy1"), "proxy.example");
    ClearRecords();

    // In the file, the text after the line break would read as a section and a key of its own.
    guest.strSipServer1 = "evil.example\n[account]\nAccountDirectIP=1";
    guest.strOutboundProxy = "evil.example\r";
    HotDesk_Save(guest);
    guest = Guest();
    guest.strUserName = "500\n[sipserver2]\nserver=evil.example";
    HotDesk_Save(guest);

    // With no server at all the stored one stays, unlike when only the second is given. The
    // password, switched off here, is not emptied either.
    HotDeskBaseData registerNameOnly;
    registerNameOnly.strRegisterName = "500";
    configParser_SetConfigInt(cfg::HotDeskingPassword, 0);
    HotDesk_Save(registerNameOnly);

    // The whole file is compared, so a section that slipped in would show as well.
    EXPECT_EQ(Root().Read(cfg::AccountFile(0)), strStored);
    EXPECT_THAT(SipServer().Received().All(), IsEmpty());
}
