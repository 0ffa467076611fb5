#include "RoutineFixture.h"

#include <misc/CharField.h>

class AutoAnswer : public RoutineFixture
{
protected:
    void RingWithMode(const char* pszMode)
    {
        sipua_ext_user_info_t caller = Caller("200");
        CopyToField(caller.answer_mode, pszMode);
        Ring(77, caller);
    }
};

TEST_F(AutoAnswer, TheCallersWishIsWeighedAgainstTheOtherCalls)
{
    constexpr unsigned NOTHING = 0;
    const struct
    {
        const char* pszMode;
        int iOtherCalls;
        unsigned uRequest;
        int iAfterMs;
    } cases[] = {
        {"0", 0, SIP_REQ_ACCEPT, 300},
        {"0", 1, NOTHING, 0},
        {"0", 2, SIP_REQ_REFUSE, 100},
        {"urgent", 1, SIP_REQ_ACCEPT, 300},
        {"urgent", 2, SIP_REQ_REFUSE, 100},
        {"imperious", 2, SIP_REQ_ACCEPT, 300},
        {"silent", 0, SIP_REQ_ACCEPT, 100},
        {"silent", 1, NOTHING, 0},
        {" normal please", 0, SIP_REQ_ACCEPT, 300},
        {"normal", 2, SIP_REQ_REFUSE, 100},
        {"5", 0, SIP_REQ_ACCEPT, 5000},
        {"5", 1, NOTHING, 0},
        {"5;force", 1, SIP_REQ_ACCEPT, 5000},
        {"0;device=speaker;force=true", 1, SIP_REQ_ACCEPT, 300},
        {"2;device=handset;force=false", 0, SIP_REQ_ACCEPT, 2000},
        {"2;device=handset;force=false", 1, NOTHING, 0},
        {"2;device=;force=true", 0, NOTHING, 0},
        {"soon", 0, NOTHING, 0},
        // Delays that overflow once they are milliseconds, and already as seconds.
        {"4294968", 0, NOTHING, 0},
        {"99999999999999999999;force", 0, NOTHING, 0},
    };

    for (const auto& test : cases)
    {
        SCOPED_TRACE(Message() << test.pszMode << " beside " << test.iOtherCalls);
        for (int iCall = 0; iCall < test.iOtherCalls; ++iCall)
            TalkWith(90 + iCall);
        Forget();

        RingWithMode(test.pszMode);
        if (test.uRequest != NOTHING)
        {
            EXPECT_TRUE(IsSentAfter(test.iAfterMs, test.uRequest));
        }
        else
        {
            Advance(10000);
            EXPECT_EQ(StateOf(77), SESSION_RINGING);
            EXPECT_EQ(Sip().Count(SIP_REQ_ACCEPT), 0u);
        }
        StartOver();
    }
}

TEST_F(AutoAnswer, TheAccountAnswersItsOnlyCallAfterTheAlertTone)
{
    configParser_SetAccountInt(cfg::AccountAutoAnswerSwitch, 0, 1);
    configParser_SetAccountInt(cfg::AccountAutoAnswerTimeout, 0, 5);
    Ring(77);
    EXPECT_EQ(RingingFile(), "");
    EXPECT_THAT(Spy::Calls("voice_PlayToneInTalk"), ElementsAre("voice_PlayToneInTalk(2, 0, 0)"));
    EXPECT_TRUE(IsSentAfter(5000, SIP_REQ_ACCEPT));
    StartOver();

    Set(cfg::SpecialAutoAnswerTone, 1);
    Set(cfg::AutoAnswerDelay, 5);
    Ring(78);
    EXPECT_TRUE(IsSentAfter(3 * 932, SIP_REQ_ACCEPT));
}

TEST_F(AutoAnswer, ASilentCallLeavesNoTraceOnTheScreen)
{
    RingWithMode("silent");
    Advance(100);
    Establish(77);
    RemoteHangUp(77);
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), IsEmpty());
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(AutoAnswer, AnIntercomCallCanStartMuted)
{
    Set(cfg::IntercomMuteSwitch, 1);
    RingWithMode("0");
    Advance(300);
    EXPECT_TRUE(talkLogic_GetMuteStatus());
}
