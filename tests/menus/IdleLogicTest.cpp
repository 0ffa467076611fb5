#include "MenuFixture.h"

#include <busyretry/CallCompletion.h>
#include <diversion/Dnd.h>
#include <guestlogin/HotDesking.h>
#include <homeview/IdleScreenController.h>
#include <lines/LineState.h>
#include <misc/CharField.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/SipRecords.h>
#include <sundry/AutoPCodePaser.h>
#include <sundry/MediaLists.h>
#include <sundry/Status.h>

namespace
{

NS_IDLESCREEN::CIdleScreenController& Idle()
{
    return *NS_IDLESCREEN::CIdleScreenController::GetInstance();
}

using IdleLogic = MenuFixture;

TEST_F(IdleLogic, TheDefaultAccountGoesRoundTheUsableOnes)
{
    AddAccount(1, "101");
    AddAccount(2, "102");
    StartPhone();
    Idle().SetDefaultAccount(2);
    ClearRecords();

    EXPECT_TRUE(Idle().SwitchDefaultAccount(true));
    EXPECT_EQ(Idle().GetDefaultAccountID(), 0);
    EXPECT_EQ(Notifications().Count(DEFAULT_ACCOUNT_CHANGED), 1U);
    Press(PHONE_KEY_LEFT);
    EXPECT_EQ(Idle().GetDefaultAccountID(), 2);

    ReportLineState(1, LS_REGISTER_FAIL);
    Idle().SetDefaultAccount(2);
    Press(PHONE_KEY_LEFT);
    EXPECT_EQ(Idle().GetDefaultAccountID(), 0);
    ReportLineState(2, LS_REGISTER_FAIL);
    EXPECT_FALSE(Idle().SwitchDefaultAccount(true));
}

TEST_F(IdleLogic, TheDefaultMovesOnlyToAnEnabledAccount)
{
    AddAccount(1, "101");
    StartPhone();
    Idle().SetDefaultAccount(0);
    configParser_SetAccountInt(cfg::AccountEnable, 1, 0);

    EXPECT_FALSE(Idle().SwitchDefaultAccount(true));
    EXPECT_FALSE(Idle().SwitchDefaultAccount(false));
    EXPECT_EQ(Idle().GetDefaultAccountID(), 0);
}

TEST_F(IdleLogic, OnlyRealChangesAreAnnouncedAndALostWallpaperIsReplaced)
{
    StartPhone();
    ClearRecords();
    Idle().SetVpn(true);
    Idle().SetVpn(true);
    Idle().SetCurrentLine(-1);
    EXPECT_THAT(Notifications().InRange(IDLE_NOTIFY_VPN, IDLE_NOTIFY_CURRENT_ACCOUNT),
                ElementsAre(IsMessage(IDLE_NOTIFY_VPN, 0, 1)));

    configParser_SetConfigString(cfg::CurrentWallpaper, "/data/userdata/wallpaper/gone.jpg");
    EXPECT_EQ(Idle().GetCurrentWallpaper(), CommonUnits_GetDefaultWallpaper());
}

TEST_F(IdleLogic, OnlyTheDndShortcutActsAndASilentRingIsListed)
{
    configParser_SetConfigInt(cfg::VolumeRing, 0);
    AddAccount(1, "101");
    StartPhone();
    EXPECT_NE(CommonUnits_GetPopupStatus(PS_RING_SILENT), POPUP_NOT_LISTED);

    const int nDefault = Idle().GetDefaultAccountID();
    for (const ShortcutKeyType eType : {SHORTCUT_SWITCH_ACCOUNT, SHORTCUT_NEXT_ACCOUNT, SHORTCUT_PREVIOUS_ACCOUNT})
        Idle().ProcessShortcutKey(eType, 0);
    EXPECT_EQ(Idle().GetDefaultAccountID(), nDefault);
    EXPECT_FALSE(dnd_IsDNDOn(0));
    Idle().ProcessShortcutKey(SHORTCUT_DND, 0);
    EXPECT_TRUE(dnd_IsDNDOn(0));
}

using IdleWithoutAccount = PhoneFixture;

TEST_F(IdleWithoutAccount, AProvisioningCodeCarriesItsServer)
{
    Root().Write("/config/system/autop_code.cfg",
                 "[autoprovision1]\ncode=#12\nserver_address=http://site:hush@cfg.example\n");
    StartPhone();
    GetParserInstance()->Init();
    for (const char* pszCode : {"**847**", "#12"})
    {
        ASSERT_EQ(GetParserInstance()->MatchAutoProvisionPrefix(pszCode), AUTOP_CODE_COMPLETE);
        Idle().LaunchAutoProvision();
    }

    const std::vector<msgObject> vecStarts = Provisioning().Received().Of(AUTOP_MSG_START);
    ASSERT_THAT(vecStarts, ElementsAre(IsMessage(AUTOP_MSG_START, 0, 0), IsMessage(AUTOP_MSG_START, 2, 0)));
    EXPECT_EQ(vecStarts[1].GetExtraSize(), 620);
    EXPECT_STREQ(vecStarts[1].ExtraRecord<autop_info>()->server_address, "http://site:hush@cfg.example");
    EXPECT_FALSE(Log().Contains("hush"));
}

TEST_F(IdleWithoutAccount, TheLogonWizardSignsAGuestIn)
{
    configParser_SetConfigInt(cfg::LogonWizard, 1);
    StartPhone();
    Advance(10 * 60 * 1000);
    ASSERT_EQ(Screen().strTitle, "Hot Desking");

    MoveTo("SIP Server 1");
    Enter("pbx.example");
    PressSoftKey("Log In");
    EXPECT_EQ(BoxText(), "Enter a user name");
    Press(PHONE_KEY_OK);
    Enter("500");
    MoveTo("Password");
    Enter("secret");
    Shot("hot-desking");
    PressSoftKey("Log In");

    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
    EXPECT_EQ(configParser_GetAccountString(cfg::AccountRegisterName, 0), "500");
    EXPECT_EQ(configParser_GetAccountString(cfg::AccountPassword, 0), "secret");
    EXPECT_THAT(Root().Read(cfg::AccountFile(0)), HasSubstr("pbx.example"));
}

TEST_F(IdleLogic, AGuestKeepsTheServerOfTheClearedAccount)
{
    StartPhone();
    hotDesking_Enter();
    Press(PHONE_KEY_OK);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("SIP Server"))));
    Enter("500");
    PressSoftKey("Log In");

    EXPECT_EQ(configParser_GetAccountString(cfg::AccountUserName, 0), "500");
    EXPECT_THAT(Root().Read(cfg::AccountFile(0)), HasSubstr(SIP_SERVER));
}

class CallBackOffer : public MenuFixture
{
protected:
    static constexpr char OFFER[] = "Bob is free now. Call back?";

    CallBackOffer()
    {
        configParser_SetConfigInt(cfg::CallCompletionSwitch, 1);
        StartPhone();
        CallCompletion_Subscibe(0, 7, "Bob", "200", SIP_SERVER);
        Post(PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT, 0, 1, Party("200"));
        Post(PHONE_MSG_CALL_FAIL, 7, 486);
        ReportFree(true);
    }

    static std::string Party(const char* pszUser)
    {
        sipua_user_info_t party{};
        CopyToField(party.user_name, pszUser);
        CopyToField(party.server_name, SIP_SERVER);
        return AsExtra(party);
    }

    void ReportFree(bool bFree) { Post(PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE, 0, !bFree, Party("100")); }
};

TEST_F(CallBackOffer, StandsWhileThePartyIsFreeAndPlacesTheCall)
{
    EXPECT_EQ(BoxText(), OFFER);
    Shot("call-back");
    ReportFree(false);
    EXPECT_EQ(BoxText(), "");

    ReportFree(true);
    PressSoftKey("Dial");
    EXPECT_THAT(SipClient(0).Received().Last(SIP_REQ_INVITE).ExtraText(), HasSubstr("200@"));
}

TEST_F(CallBackOffer, DecliningEndsTheWait)
{
    PressSoftKey("Cancel");
    ReportFree(false);
    ReportFree(true);
    EXPECT_THAT(BoxesShown(), ElementsAre(OFFER));
    EXPECT_EQ(Invites(), 0U);
}

} // namespace
