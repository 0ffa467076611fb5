/*
 * Checks call forwarding by kind (always, busy, no answer), for the whole phone or in custom mode
 * for each account. Keys, settings, the forward page and reports from the server all change the
 * same stored items. The tests follow a change to the target that a call would get, the codes
 * dialled, the CSTA request, the icon and the action URLs. In those URLs the leading number tells
 * the event: 20 and 21 are always on and off, 22 is busy on, 24 is no answer on.
 */
#include "DiversionFixture.h"

#include <diversion/ForwardElement.h>
#include <diversion/ForwardText.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <prefs/CallForwardController.h>
#include <protocol/ConfigSections.h>

using namespace testing;

namespace
{

class Forward : public DiversionFixture
{
protected:
    Forward()
    {
        // Gives the phone a complete always-forward, target and codes, but leaves its switch
        // alone. A test that needs it on sets the switch, and one that needs no target clears it
        // before Start.
        configParser_SetConfigString(cfg::AlwaysForwardTarget, "2000");
        configParser_SetConfigString(cfg::AlwaysForwardOnCode, "*72");
        configParser_SetConfigString(cfg::AlwaysForwardOffCode, "*73");
    }

    static std::optional<std::string> Target(int nAccountId, ForwardType eKind)
    {
        std::string strTarget;
        // A refusal becomes nullopt even if a number was filled in; the test of the international
        // prefix calls the function directly to see that number.
        if (!fwd_GetCallForwardTarget(nAccountId, eKind, strTarget))
            return std::nullopt;
        return strTarget;
    }

    static void StoreItem(const char* pszItem, const char* pszValue)
    {
        // Writes the item without announcing it. Once the phone runs, a broadcast for ST_FORWARD
        // has to follow before the change counts.
        kvaSetRegistryString(cfg::kUserIni, "Account2", pszItem, pszValue);
    }
};

} // namespace

TEST_F(Forward, TheKeyTogglesThePhoneAndDialsEachCodeOnce)
{
    Start();
    EXPECT_THAT(Codes(0), IsEmpty()) << "start-up dials nothing";

    EXPECT_EQ(fwd_OnDssKeyPress(0, "ignored"), 1);
    EXPECT_EQ(configParser_GetConfigInt(cfg::AlwaysForwardSwitch), 1);
    EXPECT_EQ(configParser_GetConfigInt(cfg::ForwardTypeLastSaved), 1);
    EXPECT_TRUE(IsShown(PS_FORWARD));
    EXPECT_EQ(Target(0, FWD_ALWAYS), "2000");
    // FWD_ANY is no kind of its own, so it has no target even while a forward is on.
    EXPECT_EQ(Target(0, FWD_ANY), std::nullopt);
    // One event for each of the accounts 0 to 5, with its index and the target; an account that
    // was not set up has an empty address.
    EXPECT_THAT(m_actionUrls.Take(), ElementsAre("20 sip:100@pbx.example 0 2000", "20 sip:@ 1 2000",
                                                 "20 sip:102@pbx.example 2 2000", _, _, "20 sip:@ 5 2000"));

    EXPECT_EQ(fwd_OnDssKeyPress(0, nullptr), 1);
    EXPECT_EQ(configParser_GetConfigInt(cfg::AlwaysForwardSwitch), 0);
    EXPECT_FALSE(IsShown(PS_FORWARD));
    EXPECT_THAT(m_actionUrls.Take(), AllOf(SizeIs(6), Each(StartsWith("21 "))));
    // The on code is dialled with the target attached, *72 and 2000, the off code alone. Only the
    // default account dials in phone mode.
    EXPECT_THAT(Codes(0), ElementsAre("*722000", "*73"));
    EXPECT_THAT(Codes(2), IsEmpty());
}

TEST_F(Forward, TheKeyRestoresTheLastKindsThatHaveATarget)
{
    // Two kinds are remembered but only busy has a target, so the press at the end restores busy
    // and passes over no answer.
    configParser_SetConfigInt(cfg::ForwardTypeLastSaved, FWD_BUSY | FWD_NO_ANSWER);
    configParser_SetConfigString(cfg::BusyForwardTarget, "3000");
    configParser_SetConfigInt(cfg::AlwaysForwardSwitch, 2); // on only for exactly 1
    Start();

    Change(cfg::EnableAlwaysSetFWD, 1, ST_FORWARD);
    EXPECT_EQ(fwd_OnDssKeyPress(0, nullptr), 1);
    EXPECT_FALSE(fwd_IsForwardOn());

    Change(cfg::EnableAlwaysSetFWD, 0, ST_FORWARD);
    fwd_OnProgrammableKeyPress();
    EXPECT_EQ(Target(0, FWD_BUSY), "3000");
    EXPECT_FALSE(fwd_IsForwardOn(0, FWD_ALWAYS | FWD_NO_ANSWER));
}

TEST_F(Forward, InCustomModeEachAccountHasItsOwn)
{
    configParser_SetConfigInt(cfg::AlwaysForwardSwitch, 1);
    Start();
    StoreItem("TF_Enable", "1");
    StoreItem("TF_Target", "3000");
    StoreItem("TF_On_Code", "*92");
    StoreItem("Timeout", "3");
    // The account's items were written after the start; this announcement of the new mode brings
    // them in.
    Change(cfg::ForwardMode, 1, ST_FORWARD);

    EXPECT_TRUE(fwd_IsForwardOn(2, FWD_NO_ANSWER));
    EXPECT_FALSE(fwd_IsForwardOn(0));
    // Account 0 has nothing stored of its own, and 7 is no account; both count as off.
    EXPECT_FALSE(fwd_IsForwardOn(7));
    EXPECT_THAT(Codes(0), ElementsAre("*73")) << "the mode that was left is switched off on the server";
    EXPECT_THAT(Codes(2), ElementsAre("*923000"));
    // The last number is the ring time: the stored Timeout of 3 rings at 6 seconds each gives 18.
    EXPECT_THAT(m_actionUrls.Take(), Contains("24 sip:102@pbx.example 2 3000 18").Times(1));
    // Leaving phone mode does not touch its stored switch, so the setting is still there on
    // return.
    EXPECT_EQ(configParser_GetConfigInt(cfg::AlwaysForwardSwitch), 1);

    chString strReport = "head\n";
    // A refused account adds nothing to the report, as the text compared below shows; a valid one
    // is appended to what is there.
    EXPECT_FALSE(fwd_GetFwdInfo(strReport, 6));
    EXPECT_TRUE(fwd_GetFwdInfo(strReport, 2));
    EXPECT_EQ(strReport.str(), "head\n[Forward_always]\nState=Off\nTarget=\n[Forward_busy]\nState=Off\nTarget=\n"
                               "[Forward_noanswer]\nRingtimes=18\nState=On\nTarget=3000\n");

    EXPECT_FALSE(IsShown(PS_FORWARD));
    // The icon shows the state of the default account, so it appears when account 2 takes that
    // place.
    CAccountManager::GetInstance()->SaveDefaultAccount(2);
    Pump();
    EXPECT_TRUE(IsShown(PS_FORWARD));
}

TEST_F(Forward, ANewTargetOfAForwardThatIsOnDialsItsCodeAgainWithoutAnEvent)
{
    configParser_SetConfigInt(cfg::ForwardMode, 1);
    StoreItem("BF_Enable", "1");
    StoreItem("BF_Target", "3000");
    StoreItem("BF_On_Code", "*90");
    Start();
    // Losing and regaining the registration must not dial a second time while the target is the
    // same.
    for (const LINE_STATE eState : {LS_REGISTER_FAIL, LS_REGISTERED})
        Post(BROAD_MSG_LINE_STATE, 2, eState);
    EXPECT_THAT(Codes(2), ElementsAre("*903000"));
    m_actionUrls.Take();

    StoreItem("BF_Target", "3001");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_FORWARD);
    // The server has to learn the new number, so the on code is dialled again with no off code
    // between. The forward stayed on, hence no event.
    EXPECT_THAT(Codes(2), ElementsAre("*903000", "*903001"));
    EXPECT_THAT(m_actionUrls.Take(), IsEmpty());
    EXPECT_EQ(Target(2, FWD_BUSY), "3001");
}

TEST_F(Forward, AKindWithoutATargetStaysOffAndKeepsNoCode)
{
    configParser_SetConfigInt(cfg::ForwardMode, 1);
    StoreItem("TF_Enable", "1");
    StoreItem("TF_On_Code", "*92");
    Start();
    EXPECT_FALSE(fwd_IsForwardOn(2, FWD_NO_ANSWER));
    // The kind is refused as a whole: its code is dropped along with the switch, so nothing can be
    // dialled for it.
    EXPECT_STREQ(fwd_GetFWDElemData(2, FWD_NO_ANSWER)->m_codes.GetOnCode(), "");
    EXPECT_TRUE(Log().Contains("Warning! Try to enable no target forward !"));
    // Elements exist for single kinds only; a caller has to expect null for FWD_ANY.
    EXPECT_EQ(fwd_GetFWDElemData(2, FWD_ANY), nullptr);

    EXPECT_EQ(fwd_OnDssKeyPress(0, nullptr), DIVERSION_KEY_PAGE_OPENED);
    EXPECT_FALSE(fwd_IsForwardOn(2));
}

TEST_F(Forward, TheFirstPressWithoutATargetTurnsNothingOn)
{
    configParser_SetConfigString(cfg::AlwaysForwardTarget, "");
    // With no kind remembered the press tries kind 1, always. Lacking a target, it reports the key
    // as handled, logs the need and leaves the switch at 0.
    configParser_SetConfigInt(cfg::ForwardTypeLastSaved, 0);
    Start();
    EXPECT_EQ(fwd_OnDssKeyPress(0, nullptr), DIVERSION_KEY_HANDLED);
    EXPECT_FALSE(fwd_IsForwardOn());
    EXPECT_EQ(configParser_GetConfigInt(cfg::AlwaysForwardSwitch), 0);
    EXPECT_TRUE(Log().Contains("FWD: FWDType[1] Need Set Target !"));
}

TEST_F(Forward, WhatTheServerReportsIsStoredAndLeftToIt)
{
    // Without a code there would be nothing to dial, and the check for silence further down would
    // prove little.
    configParser_SetConfigString(cfg::BusyForwardOnCode, "*90");
    StartSynchronised(0);

    EXPECT_TRUE(fwd_SyncForwardData(0, FWD_BUSY, 1, "4000", 5));
    // The same report again changes nothing, hence false.
    EXPECT_FALSE(fwd_SyncForwardData(0, FWD_BUSY, 1, "4000", 5));
    EXPECT_EQ(configParser_GetConfigInt(cfg::BusyForwardSwitch), 1);
    EXPECT_EQ(configParser_GetConfigString(cfg::BusyForwardTarget), "4000");
    EXPECT_THAT(SipClient(0).Received().All(), IsEmpty()) << "neither a code nor a request goes back";
    EXPECT_THAT(m_actionUrls.Take(), AllOf(SizeIs(6), Each(StartsWith("22 "))));

    // The server forwards for account 0 itself, so the phone offers no target there. Account 2
    // shares the phone's setting but has no such server and still forwards.
    EXPECT_EQ(Target(0, FWD_BUSY), std::nullopt);
    EXPECT_EQ(Target(2, FWD_BUSY), "4000");
    // A new registration ends the server's hold, and the phone forwards for the account again.
    Post(BROAD_MSG_LINE_STATE, 0, LS_REGISTERED);
    EXPECT_EQ(Target(0, FWD_BUSY), "4000");

    // False only says that nothing new was stored; the report still hands the forwarding back to
    // the server, until the status is reset.
    EXPECT_FALSE(fwd_SyncForwardData(0, FWD_BUSY, 1, "4000", 5));
    EXPECT_EQ(Target(0, FWD_BUSY), std::nullopt);
    EXPECT_TRUE(fwd_ResetSyncStatus(0));
    EXPECT_EQ(Target(0, FWD_BUSY), "4000");
}

TEST_F(Forward, AReportedTargetWithALineBreakIsNotStored)
{
    configParser_SetConfigInt(cfg::ForwardMode, 1);
    Start();
    EXPECT_TRUE(fwd_SyncForwardData(2, FWD_NO_ANSWER, 1, "4000", 7));
    // Taken after a report that was stored, so the comparison at the end covers a file with
    // content.
    const std::string strStored = Root().Read(cfg::kUserIni);
    EXPECT_EQ(kvaGetRegistryInt(cfg::kUserIni, "Account2", "Timeout"), 7);

    // The settings file holds one item on each line. Written as it is, the first target would
    // continue as a section [Account0] with an item AF_Enable=1.
    for (const char* pszTarget : {"1\n[Account0]\nAF_Enable=1", "1\r2"})
        EXPECT_FALSE(fwd_SyncForwardData(2, FWD_BUSY, 1, pszTarget, 5));
    EXPECT_FALSE(fwd_SyncForwardData(9, FWD_BUSY, 1, "4000", 5));
    EXPECT_EQ(Root().Read(cfg::kUserIni), strStored);
}

TEST_F(Forward, TheUsersChangeIsSynchronisedToTheServer)
{
    StartSynchronised(0);
    fwd_OnProgrammableKeyPress();

    // A change made at the phone goes to the server, once, unlike a change the server reported
    // itself.
    ASSERT_EQ(SipClient(0).Received().Count(SIP_REQ_CSTA), 1u);
    EXPECT_THAT(SipClient(0).Received().Last(SIP_REQ_CSTA).ExtraText(),
                AllOf(HasSubstr("forwardImmediate"), HasSubstr("2000")));
}

TEST_F(Forward, ForbiddingTurnsItOffWithItsIconButKeepsItStored)
{
    configParser_SetConfigInt(cfg::AlwaysForwardSwitch, 1);
    Start();
    ASSERT_TRUE(IsShown(PS_FORWARD));

    Change(cfg::ForwardForbidden, 1, ST_FORBID);
    EXPECT_FALSE(fwd_IsForwardOn());
    EXPECT_FALSE(IsShown(PS_FORWARD));
    EXPECT_EQ(fwd_OnDssKeyPress(0, nullptr), 0);
    EXPECT_FALSE(fwd_SyncForwardData(0, FWD_BUSY, 1, "4000", 5));

    // A second block, independent of the setting: lifting the ban is not enough, and the stored
    // forward returns only after fwd_EnabledFWD.
    fwd_DisabledFWD();
    Change(cfg::ForwardForbidden, 0, ST_FORBID);
    EXPECT_FALSE(fwd_IsForwadActive());
    fwd_EnabledFWD();
    EXPECT_EQ(Target(0, FWD_ALWAYS), "2000");
    EXPECT_TRUE(IsShown(PS_FORWARD));
}

TEST_F(Forward, TheInternationalPrefixIsBarredUntilAllowed)
{
    configParser_SetConfigInt(cfg::AlwaysForwardSwitch, 1);
    configParser_SetConfigString(cfg::ForwardInternationalNumber, "20");
    configParser_SetConfigInt(cfg::ForwardInternationalEnable, 0);
    Start();

    std::string strTarget;
    // 2000 begins with the barred 20. The target is filled in although the call returns false, so
    // a caller has to go by the result.
    EXPECT_FALSE(fwd_GetCallForwardTarget(0, FWD_ALWAYS, strTarget));
    EXPECT_EQ(strTarget, "2000");
    // Contains 20, but not at the start, so it is allowed.
    EXPECT_TRUE(fwd_BeAllowForwardTo("1200"));

    Change(cfg::ForwardInternationalEnable, 1, ST_FORWARD);
    EXPECT_EQ(Target(0, FWD_ALWAYS), "2000");
}

TEST_F(Forward, TheSetCommandNeedsAnAccountInCustomModeOnly)
{
    // In phone mode the account in the command is not looked at, so 6 or none at all will do.
    // Custom mode needs a valid one. Anything but a set command, null included, is refused in
    // both.
    const struct
    {
        const char* pszCommand;
        bool bPhoneMode;
        bool bCustomMode;
    } cases[] = {{"forward=set&account=2", true, true},
                 {"forward=set&account=6", true, false},
                 {"forward=set&", true, false},
                 {"forward=get&account=2", false, false},
                 {nullptr, false, false}};

    Start();
    for (const auto& [pszCommand, bPhoneMode, bCustomMode] : cases)
    {
        // No broadcast follows, so the command has to go by the mode stored at the time of the
        // call.
        configParser_SetConfigInt(cfg::ForwardMode, 0);
        EXPECT_EQ(fwd_SetPhoneCfg(pszCommand), bPhoneMode);
        configParser_SetConfigInt(cfg::ForwardMode, 1);
        EXPECT_EQ(fwd_SetPhoneCfg(pszCommand), bCustomMode);
    }
}

TEST_F(Forward, TheForwardPageAndTheForwardLogicReadTheSameItems)
{
    Start();
    auto& page = *NS_SETTING::CCallForwardController::GetInstance();
    ASSERT_TRUE(page.SetForwardDataByType(FWD_BUSY, {true, "4000", "*90", "*91"}));
    // The page stores the items and the forward logic learns of them by message, which has to be
    // handled first.
    Pump();
    EXPECT_EQ(Target(0, FWD_BUSY), "4000");
    EXPECT_STREQ(fwd_GetFWDElemData(0, FWD_BUSY)->m_codes.GetOnCode(), "*90");

    EXPECT_EQ(fwd_OnDssKeyPress(0, nullptr), 1);
    ForwardData read;
    ASSERT_TRUE(page.GetForwardDataByType(&read, FWD_BUSY));
    EXPECT_FALSE(read.m_bEnable) << "the key turned every kind off";
    // Switching off keeps the target, so the kind can be turned on again without typing it.
    EXPECT_EQ(read.m_strTarget, "4000");

    Change(cfg::ForwardMode, 1, ST_FORWARD);
    // The fifth value is the number of rings, not seconds; the logic reads back the same 7. It is
    // stored for account 2 only, as the check of account 0 shows.
    ASSERT_TRUE(page.SetForwardDataByType(FWD_NO_ANSWER, {true, "5000", "", "", 7}, 2));
    Pump();
    EXPECT_EQ(Target(2, FWD_NO_ANSWER), "5000");
    EXPECT_EQ(fwd_GetFWDElemData(2, FWD_NO_ANSWER)->m_nRingCount, 7);
    EXPECT_EQ(Target(0, FWD_NO_ANSWER), std::nullopt);
}
