#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <audiopath/Voice.h>
#include <keypanel/DssKeyApi.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/VoiceCommands.h>
#include <protocol/VoiceParam.h>

using namespace testing;

SPY_ON(int, dsskey_EHSCtrl, (int nExpIndex, int nCommand), (nExpIndex, nCommand))

namespace
{

constexpr int CALL = 77;

class CallAudio : public PhoneFixture
{
protected:
    CallAudio()
    {
        AddAccount(0, "100");
        StartPhone();
    }

    void Ring()
    {
        const sipua_user_info_t caller{"Bob", "200", "sip.example.com"};
        Send(PHONE_MSG_CALL_INCOME, CALL, 0, AsExtra(caller));
        Advance(10);
    }

    void AnswerOnTheHeadset()
    {
        Ring();
        Press(PHONE_KEY_HEADSET);
        Post(PHONE_MSG_CALL_ESTABLISHED, CALL, 0, AsExtra(VOICE_PARAM{}));
        ASSERT_EQ(voice_GetCurrentChannel(), CHANNEL_HEADSET);
        ClearRecords();
    }
};

} // namespace

TEST_F(CallAudio, AWirelessHeadsetRingsEveryThreeSecondsAndIsThenToldItsHookState)
{
    const std::string strClose = "dsskey_EHSCtrl(0, 1)";
    const std::string strRing = "dsskey_EHSCtrl(0, 2)";
    Post(EHS_MSG_ADAPTER_IN, 0);
    Ring();
    EXPECT_THAT(Spy::Calls(), ElementsAre(strClose, strRing));
    Advance(3000);
    EXPECT_THAT(Spy::Calls(), ElementsAre(strClose, strRing, strRing));

    Spy::Clear();
    voice_StopRing();
    Advance(499);
    EXPECT_THAT(Spy::Calls(), IsEmpty());
    Advance(10'000);
    EXPECT_THAT(Spy::Calls(), ElementsAre(strClose));
}

TEST_F(CallAudio, LeavingAPreviewDoesNotSilenceACall)
{
    Ring();
    voice_StopRingInMenu();
    EXPECT_TRUE(voice_IsPlayingRing());
}

TEST_F(CallAudio, AToneKeepsTheCallsPath)
{
    AnswerOnTheHeadset();
    voice_PlayTone(TONE_PAGING, 500);
    Advance(500);

    EXPECT_THAT(Voice().Received().Of(VPM_MSG_TONE),
                ElementsAre(IsMessage(VPM_MSG_TONE, 41, 1), IsMessage(VPM_MSG_TONE, 0, 0)));
    EXPECT_THAT(Voice().Received().InRange(VPM_MSG_OPEN_HANDSET, VPM_MSG_OPEN_GROUP), IsEmpty());
}

TEST_F(CallAudio, AHeadsetCallCanBeGuardedAgainstTheChannelKeys)
{
    AnswerOnTheHeadset();
    configParser_SetConfigInt(cfg::HeadSetKeyInTalkSwitch, 0);

    EXPECT_FALSE(voice_OnChannelKeyPress(PHONE_KEY_HANDFREE));
    EXPECT_THAT(Voice().Received().All(), IsEmpty());
}

TEST_F(CallAudio, ATrainerListensInByTheHookSwitch)
{
    AnswerOnTheHeadset();
    configParser_SetConfigInt(cfg::HeadsetTrainingSwitch, 1);

    voice_OnChannelKeyPress(PHONE_KEY_OFF_HOOK);
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_TWO_HEADSET);
    voice_OnChannelKeyPress(PHONE_KEY_ON_HOOK);
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_HEADSET);
}
