#include "MenuFixture.h"

#include <callcore/TalkLogic.h>
#include <diversion/Dnd.h>
#include <misc/CharField.h>
#include <padlock/KeyGuard.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/SipRecords.h>
#include <sundry/Status.h>
#include <viewcore/ScreenLayout.h>

namespace
{

class KeyGuard : public MenuFixture
{
protected:
    static constexpr char PROMPT[] = "Keypad Locked";
    static constexpr char PIN[] = "73914";

    KeyGuard()
    {
        configParser_SetConfigInt(cfg::LockEnable, 1);
        configParser_SetConfigString(cfg::UnlockPIN, PIN);
        configParser_SetConfigString(cfg::EmergencyNumberList, "110,119");
    }

    void StartLocked(KEY_GUARD_TYPE eType)
    {
        configParser_SetConfigInt(cfg::PhoneLock, eType);
        StartPhone();
        ClearRecords();
        keyGuard_Lock(true);
        Pump();
    }

    void Dial(const char* pszNumber)
    {
        PressKeys(pszNumber);
        Advance(100);
        PressSoftKey("Send");
        Advance(100);
    }

    void Ring()
    {
        sipua_ext_user_info_t caller{};
        CopyToField(caller.user.user_name, "200");
        Send(PHONE_MSG_CALL_INCOME, 77, 0, AsExtra(caller));
        Advance(100);
    }
};

TEST_F(KeyGuard, EachTypeCoversItsModules)
{
    static int s_nQuestions = 0;
    StartLocked(KGT_ALL_KEYS);
    EXPECT_THAT(Notifications().Of(KEYGUARD_NOTIFY_LOCK_CHANGED),
                ElementsAre(IsMessage(KEYGUARD_NOTIFY_LOCK_CHANGED, 1, 0)));
    EXPECT_NE(CommonUnits_GetPopupStatus(PS_KEYPAD_LOCKED), POPUP_NOT_LISTED);
    keyGuard_SetCheckUnlockPswFun([] { return ++s_nQuestions > 0; });

    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "OpenSubPage(dnd)", "4"},
        {1, "OpenSubPage(dnd)", "24"},
        {2, "OpenSubPage(dnd)", "01234"},
        {2, "hotdesk_base", "01234"},
        {2, "OpenSubPage(intercom)", "1234"},
        {2, "OpenSubPage(", "1234"},
        {2, nullptr, "1234"},
        {3, nullptr, "01234"},
    };
    for (const auto& [nType, pszPage, pszExpected] : cases)
    {
        keyGuard_SetKeyGuardType(static_cast<KEY_GUARD_TYPE>(nType));
        std::string strPage = pszPage != nullptr ? pszPage : "";
        std::string strAllowed;
        s_nQuestions = 0;
        for (int nModule = KGM_MENU; nModule <= KGM_ALWAYS; ++nModule)
        {
            if (keyGuard_IsEnableModuld(static_cast<KEY_GUARD_MODULE>(nModule),
                                        pszPage != nullptr ? &strPage : nullptr))
                strAllowed += std::to_string(nModule);
        }
        EXPECT_EQ(strAllowed, pszExpected) << nType << strPage;
        EXPECT_EQ(s_nQuestions + strAllowed.size(), 5U);
    }
}

TEST_F(KeyGuard, ALockedPhoneCallsOnlyEmergencyNumbers)
{
    StartLocked(KGT_ALL_KEYS);
    Send(PHONE_MSG_MAKE_CALL, 0, 2, AsExtra("200"));
    EXPECT_EQ(Title(), PROMPT);
    Shot("lock-prompt");
    Press(PHONE_KEY_CANCEL);

    Dial("1199");
    EXPECT_THAT(BoxesShown(), Contains("Not Emergency Number!"));
    EXPECT_EQ(Invites(), 0U);
    talkLogic_ExitFocusSession();
    Advance(5000);

    Press(PHONE_KEY_REDIAL);
    EXPECT_EQ(Title(), PROMPT);
    Press(PHONE_KEY_OFF_HOOK);
    Advance(100);
    Dial("119");
    EXPECT_THAT(SipClient(0).Received().Last(SIP_REQ_INVITE).ExtraText(), HasSubstr("119@"));
}

TEST_F(KeyGuard, OnlyAnAnsweredPromptSwallowsACallRequest)
{
    static bool s_bSwallow = false;
    StartLocked(KGT_ALL_KEYS);
    msgObject request(PHONE_MSG_MAKE_CALL, 0, 2);
    msgObject other(PHONE_MSG_CALL_INCOME, 0, 2);
    keyGuard_SetCheckUnlockPswFun([] { return s_bSwallow; });
    EXPECT_FALSE(keyGuard_ProcessMsg(request));
    s_bSwallow = true;
    EXPECT_TRUE(keyGuard_ProcessMsg(request));
    EXPECT_FALSE(keyGuard_ProcessMsg(other));

    keyGuard_SetKeyGuardType(KGT_FUNCTION_KEYS);
    EXPECT_FALSE(keyGuard_ProcessMsg(request));
    keyGuard_SetKeyGuardType(KGT_ALL_KEYS);
    keyGuard_SetCheckUnlockPswFun(nullptr);
    EXPECT_FALSE(keyGuard_ProcessMsg(request));
    keyGuard_SetCheckUnlockPswFun([] { return true; });
    keyGuard_Lock(false);
    EXPECT_FALSE(keyGuard_ProcessMsg(request));
}

TEST_F(KeyGuard, OnlyWholeEntriesOfTheListAreEmergencyNumbers)
{
    static int s_nNotes = 0;
    StartPhone();
    keyGuard_SetPopupEmergencyNumNoteFun([](const std::string& strNote) {
        EXPECT_EQ(strNote, "Not Emergency Number!");
        ++s_nNotes;
    });

    const std::pair<const char*, bool> numbers[] = {{"119", true}, {"110", true}, {"1199", false},
                                                    {"11", false}, {"", false},   {"110,119", false}};
    for (const auto& [pszNumber, bEmergency] : numbers)
        EXPECT_EQ(keyGuard_IsEmergencyNumber(pszNumber), bEmergency) << pszNumber;
    EXPECT_EQ(s_nNotes, 4);

    configParser_SetConfigString(cfg::EmergencyNumberList, "");
    EXPECT_FALSE(keyGuard_IsEmergencyNumber("119"));
}

TEST_F(KeyGuard, ALockedPhoneStillAnswers)
{
    StartLocked(KGT_ALL_KEYS);
    Ring();
    PressSoftKey("Answer");
    EXPECT_EQ(SipClient(0).Received().Count(SIP_REQ_ACCEPT), 1U);
}

TEST_F(KeyGuard, KeysAndTouchesAskForThePinWhichAloneUnlocks)
{
    StartLocked(KGT_ALL_KEYS);
    Tap(SCREEN_WIDTH * 5 / 8, SCREEN_HEIGHT - 10);
    EXPECT_EQ(Title(), PROMPT);
    Press(PHONE_KEY_CANCEL);

    keyGuard_SetKeyGuardType(KGT_FUNCTION_KEYS);
    PressSoftKey("DND");
    EXPECT_FALSE(dnd_IsDNDOn(0));
    for (const char* pszWrong : {"", "7391", "739140"})
    {
        PressKeys(pszWrong);
        PressSoftKey("Unlock");
        EXPECT_EQ(BoxText(), "Wrong PIN");
        Press(PHONE_KEY_OK);
    }
    EXPECT_TRUE(keyGuard_IsLock());

    PressKeys(PIN);
    PressSoftKey("Unlock");
    PressSoftKey("DND");
    EXPECT_TRUE(dnd_IsDNDOn(0));
    EXPECT_FALSE(Log().Contains(PIN));
    EXPECT_THAT(Root().Read(cfg::kUserIni), AllOf(HasSubstr("UnlockPIN"), Not(HasSubstr(PIN))));
}

TEST_F(KeyGuard, LocksAtTheStartAndWhenLeftAloneButNotDuringACall)
{
    configParser_SetConfigInt(cfg::LockTimeout, 30);
    StartPhone();
    EXPECT_TRUE(keyGuard_IsLock());

    keyGuard_Lock(false);
    Advance(20'000);
    PressSoftKey("Menu");
    Advance(29'999);
    EXPECT_EQ(Title(), "Menu");
    Advance(1);
    EXPECT_TRUE(keyGuard_IsLock());
    EXPECT_EQ(TopDialog(), IDLE_SCREEN);

    keyGuard_Lock(false);
    Ring();
    Advance(31'000);
    EXPECT_FALSE(keyGuard_IsLock());
}

TEST_F(KeyGuard, SwitchingItOffUnlocksFirst)
{
    StartLocked(KGT_MENU);
    PressSoftKey("Menu");
    EXPECT_EQ(Title(), PROMPT);
    ClearRecords();

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_KEY_LOCK);
    configParser_SetConfigInt(cfg::LockEnable, 0);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_KEY_LOCK);
    keyGuard_Lock(true);
    EXPECT_THAT(Notifications().InRange(KEYGUARD_NOTIFY_ENABLE_CHANGED, KEYGUARD_NOTIFY_AUTO_LOCK_TIME_CHANGED),
                ElementsAre(IsMessage(KEYGUARD_NOTIFY_LOCK_CHANGED, 0), IsMessage(KEYGUARD_NOTIFY_ENABLE_CHANGED, 0)));
    EXPECT_EQ(TopDialog(), IDLE_SCREEN);
}

} // namespace
