/*
 * Checks the gate that remote requests pass through before the phone acts on them.
 * accessCtr_Process answers true for a message that may go on; otherwise the request is held for a
 * question to the user, or dropped. accessCtr_SetPermissions brings the user's answer, and a held
 * request that is allowed is sent again as a notification, where the tests look for it. Each test
 * starts on a running phone with one account and the question switched on.
 */
#include <callcore/TalkLogic.h>
#include <phonesupport/PhoneFixture.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <sundry/AccessControl.h>

using namespace testing;

namespace
{

class AccessControl : public PhoneFixture
{
protected:
    void SetUp() override
    {
        configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
        AddAccount(0, "1001");
        StartPhone();
        // Forgets what the start itself sent, so that the counts below cover the test's own
        // messages.
        ClearRecords();
    }

    static bool Passes(unsigned uMessage, uintptr_t wParam = 0, std::string_view extra = {})
    {
        msgObject msg(uMessage, wParam, 0, static_cast<int>(extra.size()), extra.data());
        return accessCtr_Process(&msg);
    }
};

TEST_F(AccessControl, AllowingRunsTheHeldRequestAndOpensTheGateForGood)
{
    // A redial is not among the messages that need permission and passes at once, whereas a null
    // message is refused.
    EXPECT_TRUE(Passes(PHONE_MSG_REDIAL));
    EXPECT_FALSE(accessCtr_Process(nullptr));

    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 7, "key=MUTE"));
    EXPECT_TRUE(accessCtr_NeedRequest());
    EXPECT_THAT(BoxText(), Not(IsEmpty()));
    // While one request waits, a second is turned away and not queued: after the answer only the
    // message with 7 is sent, not the one with 8.
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 8, "key=Reboot"));

    accessCtr_SetPermissions(true);
    ASSERT_THAT(Notifications().Of(PHONE_MSG_ACTION_URI), ElementsAre(IsMessage(PHONE_MSG_ACTION_URI, 7)));
    EXPECT_EQ(Notifications().Last(PHONE_MSG_ACTION_URI).ExtraText(), "key=MUTE");
    EXPECT_EQ(configParser_GetConfigString(cfg::AURILimitIP), "any");
    EXPECT_TRUE(Passes(PHONE_MSG_ACTION_URI));
}

TEST_F(AccessControl, RefusingDropsTheRequestAndTheNextOneAsksAgain)
{
    configParser_SetConfigString(cfg::AURILimitIP, "192.0.2.7");
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 0, "key=MUTE"));
    accessCtr_SetPermissions(false);
    // The refusal has emptied the gate, so a late permission finds nothing to send.
    accessCtr_SetPermissions(true);
    EXPECT_EQ(Notifications().Count(PHONE_MSG_ACTION_URI), 0U);

    EXPECT_FALSE(Passes(PHONE_MSG_REMOTE_CONTROL_A));
    accessCtr_SetPermissions(true);
    // The request came without extra data and goes out with one byte, in line with the text
    // "key=OK" below, which goes out as 7 bytes.
    EXPECT_EQ(Notifications().Last(PHONE_MSG_REMOTE_CONTROL_A).GetExtraSize(), 1);
    // Allowing writes "any" in the first test, but a limit that was already set has to stay.
    EXPECT_EQ(configParser_GetConfigString(cfg::AURILimitIP), "192.0.2.7");
}

TEST_F(AccessControl, AHeldCallKeepsTheNameThatCameWithIt)
{
    // The name is Ann when the call is held and Bob when it is allowed, so Ann at the end means
    // that the held name was put back. That is expected for 91, 999, 1001 and 1999, while 90, 1000
    // and 2000 leave Bob in place.
    const std::pair<uintptr_t, const char*> cases[] = {{90, "Bob"},   {91, "Ann"},   {999, "Ann"}, {1000, "Bob"},
                                                       {1001, "Ann"}, {1999, "Ann"}, {2000, "Bob"}};
    for (const auto& [wParam, pszName] : cases)
    {
        // Switched on again in each turn, because the permission of the turn before opened the
        // gate for good.
        configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
        configParser_SetConfigString(cfg::DisplayNameValue, "Ann");
        EXPECT_FALSE(Passes(PHONE_MSG_MAKE_CALL, wParam, "200"));
        configParser_SetConfigString(cfg::DisplayNameValue, "Bob");
        accessCtr_SetPermissions(true);
        EXPECT_EQ(configParser_GetConfigString(cfg::DisplayNameValue), pszName) << wParam;
    }
}

TEST_F(AccessControl, ARequestAwayFromTheIdleScreenIsHeldWithoutAQuestion)
{
    PressSoftKey("Menu");
    ASSERT_NE(TopDialog(), "CDlgIdleScreen");
    // The explicit 17 counts "key=OK", the zero byte and "key=Reboot"; without it the view would
    // end at the zero.
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 7, std::string_view("key=OK\0key=Reboot", 17)));
    EXPECT_TRUE(accessCtr_NeedRequest());
    // The request brings the phone back to the idle screen but shows no box yet.
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
    EXPECT_THAT(BoxText(), IsEmpty());

    // Only a question that is showing can be answered.
    accessCtr_SetPermissions(true);
    EXPECT_EQ(Notifications().Count(PHONE_MSG_ACTION_URI), 0U);
    // Still 1, so the unanswerable permission has not opened the gate either.
    EXPECT_EQ(configParser_GetConfigInt(cfg::AURIShowMsgBoxEnable), 1);

    // The phone is on the idle screen this time, so the question can be answered. Clearing the
    // flag ends accessCtr_NeedRequest but leaves the request held, as its sending below shows.
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 8, std::string_view("key=OK\0key=Reboot", 17)));
    accessCtr_ClearDelayNotifyFlag();
    EXPECT_FALSE(accessCtr_NeedRequest());
    accessCtr_SetPermissions(true);
    EXPECT_EQ(Notifications().Last(PHONE_MSG_ACTION_URI).ExtraText(), "key=OK");
    // Six letters and the terminator make 7: what stood behind the zero byte is not passed on.
    EXPECT_EQ(Notifications().Last(PHONE_MSG_ACTION_URI).GetExtraSize(), 7);
}

TEST_F(AccessControl, ARequestDuringACallIsDropped)
{
    ASSERT_TRUE(talkLogic_CallOut("200"));
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 0, "key=MUTE"));
    // During a call the request is not kept for later, in contrast to one that arrives in the
    // menu.
    EXPECT_FALSE(accessCtr_NeedRequest());
}

} // namespace
