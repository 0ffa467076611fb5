#include "VoiceFixture.h"

#include <board/BoardSimulator.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>
#include <protocol/VoiceCommands.h>
#include <protocol/VoiceParam.h>
#include <sundry/Bluetooth.h>
#include <sundry/Status.h>
#include <viewcore/AfterInit.h>

using namespace testing;

namespace
{

class Channels : public VoiceFixture
{
protected:
    bool IsHeadsetShown()
    {
        Advance(100);
        const bool bLamp = (BoardSimulator::GetOutputs().nLedStatus & 2) != 0;
        EXPECT_EQ(CommonUnits_GetPopupStatus(PS_HEADSET) != POPUP_NOT_LISTED, bLamp) << "icon and lamp disagree";
        return bLamp;
    }
};

} // namespace

TEST_F(Channels, StartUpWarmsEveryDeviceAndRestsOnTheHandset)
{
    EXPECT_THAT(m_startUp, ElementsAre(IsMessage(VPM_MSG_OPEN_HEADSET), IsMessage(VPM_MSG_KEY_TONE, 0, 1),
                                       IsMessage(VPM_MSG_OPEN_HANDSET), IsMessage(VPM_MSG_OPEN_HANDSFREE),
                                       IsMessage(VPM_MSG_TALK, -2, 0), IsMessage(VPM_MSG_OPEN_HANDSET)));
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_IDLE);
    EXPECT_FALSE(voice_GetHandsetStatus());
}

TEST_F(Channels, KeysChooseTheDevice)
{
    const struct
    {
        int nKey;
        std::vector<unsigned> commands;
        CHANNEL_MODE eChannel;
        bool bHeadset;
    } presses[] = {
        {PHONE_KEY_HANDFREE, {VPM_MSG_OPEN_HANDSFREE}, CHANNEL_HANDFREE, false},
        {PHONE_KEY_OFF_HOOK, {VPM_MSG_OPEN_HANDSET}, CHANNEL_HANDSET, false},
        {PHONE_KEY_HANDFREE, {VPM_MSG_OPEN_HANDSFREE}, CHANNEL_HANDFREE, false},
        {PHONE_KEY_HANDFREE, {VPM_MSG_OPEN_HANDSET}, CHANNEL_HANDSET, false},
        {PHONE_KEY_ON_HOOK, {}, CHANNEL_HANDSET, false},
        {PHONE_KEY_HEADSET, {VPM_MSG_OPEN_HEADSET, VPM_MSG_TALK}, CHANNEL_IDLE, true},
        {PHONE_KEY_HEADSET, {VPM_MSG_OPEN_HANDSET}, CHANNEL_IDLE, false},
        {PHONE_KEY_WIRELESS_OPEN, {VPM_MSG_OPEN_HEADSET}, CHANNEL_HEADSET, true},
        {PHONE_KEY_WIRELESS_CLOSE, {}, CHANNEL_HEADSET, true},
        {PHONE_KEY_HEADSET, {VPM_MSG_OPEN_HANDSFREE}, CHANNEL_HANDFREE, false},
        {PHONE_KEY_HANDFREE, {}, CHANNEL_HANDFREE, false},
    };

    for (const auto& press : presses)
    {
        SCOPED_TRACE(&press - presses);
        EXPECT_TRUE(voice_OnChannelKeyPress(press.nKey));
        std::vector<unsigned> commands;
        for (const msgObject& msg : TakeCommands())
            commands.push_back(msg.message);
        EXPECT_EQ(commands, press.commands);
        EXPECT_EQ(voice_GetCurrentChannel(), press.eChannel);
        EXPECT_EQ(voice_GetHeadsetStatus(), press.bHeadset);
        EXPECT_EQ(IsHeadsetShown(), press.bHeadset);
    }
}

TEST_F(Channels, IdlePrefersAHeadsetThatWasUsedLast)
{
    configParser_SetConfigInt(cfg::HeadsetPriorSwitch, 1);
    voice_OnChannelKeyPress(PHONE_KEY_HEADSET);
    EXPECT_EQ(configParser_GetConfigInt(cfg::LastHeadSet), 1);

    voice_SwitchChannel(CHANNEL_HANDFREE);
    voice_SwitchChannel(CHANNEL_AUTO);
    EXPECT_TRUE(voice_GetHeadsetStatus());

    voice_OnChannelKeyPress(PHONE_KEY_HEADSET);
    EXPECT_FALSE(voice_GetHeadsetStatus());
    EXPECT_EQ(configParser_GetConfigInt(cfg::LastHeadSet), 0);
}

TEST_F(Channels, GroupListeningReturnsToWhereItCameFrom)
{
    voice_SwitchChannel(CHANNEL_GROUP);
    EXPECT_THAT(TakeCommands(), IsEmpty()) << "neither handset nor headset is in use";

    for (const auto& [eSource, nVariant] : {std::pair{CHANNEL_HANDSET, 0}, {CHANNEL_HEADSET, 1}})
    {
        voice_SwitchChannel(eSource);
        TakeCommands();
        voice_SwitchChannel(CHANNEL_GROUP);
        EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_OPEN_GROUP, 1, nVariant)));
        voice_SwitchChannel(CHANNEL_GROUP);
        EXPECT_EQ(voice_GetCurrentChannel(), eSource);
    }
}

TEST_F(Channels, TheMutedSpeakerUnmutesWhenItIsLeft)
{
    voice_SwitchChannel(CHANNEL_HANDFREE_MUTED);
    voice_SwitchChannel(CHANNEL_HANDFREE_ALT);
    EXPECT_THAT(TakeCommands(),
                ElementsAre(IsMessage(VPM_MSG_OPEN_HANDSFREE, 1, 0), IsMessage(VPM_MSG_MUTE, 1, 1),
                            IsMessage(VPM_MSG_MUTE, 1, 0), IsMessage(VPM_MSG_OPEN_HANDSFREE_SECOND, 1, 0)));
}

TEST_F(Channels, InCallCenterModeTheHandsetIsTheSecondHeadset)
{
    configParser_SetConfigInt(cfg::HeadsetTrainingSwitch, 1);
    voice_OnChannelKeyPress(PHONE_KEY_OFF_HOOK);
    voice_SwitchChannel(CHANNEL_TALK);
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_HANDFREE);

    voice_OnChannelKeyPress(PHONE_KEY_HEADSET);
    TakeCommands();
    voice_SwitchChannel(CHANNEL_TALK);
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_OPEN_GROUP, 1, 2)));
    EXPECT_FALSE(voice_OnChannelKeyPress(PHONE_KEY_WIRELESS_CLOSE));
}

TEST_F(Channels, ABluetoothHeadsetTakesOverTheHeadsetPath)
{
    voice_SwitchChannel(CHANNEL_HEADSET);
    TakeCommands();

    Post(BT_NOTIFY_HEADSET_STATE, 1);
    voice_SwitchChannel(CHANNEL_GROUP); // refused
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_OPEN_BLUETOOTH, 1, 0)));
    EXPECT_TRUE(voice_IsBluetoothMode());

    Post(BT_NOTIFY_HEADSET_STATE, 0);
    EXPECT_FALSE(voice_IsBluetoothMode());
    EXPECT_FALSE(IsHeadsetShown());
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_IDLE);
}

TEST_F(Channels, TheWirelessButtonComesBackAsAKeyWhileTheAdapterIsIn)
{
    Post(EHS_MSG_ADAPTER_IN, 2);
    EXPECT_EQ(voice_GetEHSIndex(), 2);
    voice_EHSOnKeyPressed();
    voice_EHSOnKeyPressed();
    voice_EHSOnKeyPressed();
    voice_CloseEHS();
    voice_EHSOnKeyPressed();

    Post(EHS_MSG_ADAPTER_OUT, 2);
    EXPECT_EQ(voice_GetEHSIndex(), -1);
    voice_EHSOnKeyPressed();
    EXPECT_THAT(Notifications().Of(PHONE_MSG_EXP_KEY),
                ElementsAre(IsMessage(PHONE_MSG_EXP_KEY, PHONE_KEY_WIRELESS_OPEN),
                            IsMessage(PHONE_MSG_EXP_KEY, PHONE_KEY_WIRELESS_CLOSE),
                            IsMessage(PHONE_MSG_EXP_KEY, PHONE_KEY_WIRELESS_OPEN),
                            IsMessage(PHONE_MSG_EXP_KEY, PHONE_KEY_WIRELESS_OPEN)));
}

TEST_F(Channels, MediaCommandsHaveTheirWireForm)
{
    VOICE_PARAM param{};
    param.audio_remote_rtp_port = 4000;
    param.audio_send_recv = 3;
    const int callIds[] = {7, 8};

    voice_StartTalk(7, &param);
    voice_SetFarMute(7, &param, true);
    voice_SetFarMute(-1, &param, true);
    EXPECT_FALSE(voice_SetupNetwork(7, nullptr));
    voice_Hold(7);
    voice_StartConf(2, callIds);
    voice_SendRemoteDTMF(7, '#', DTMF_DIR_BOTH);
    voice_SendRemoteDTMF(7, 'x', DTMF_DIR_REMOTE);
    voice_StopTalk(7);

    const std::vector<msgObject> commands = TakeCommands();
    ASSERT_THAT(commands, ElementsAre(IsMessage(VPM_MSG_TALK, 7, 1), IsMessage(VPM_MSG_SETUP_NETWORK, 7, 1),
                                      IsMessage(VPM_MSG_HOLD, 7, 1), IsMessage(VPM_MSG_CONFERENCE, 2, 1),
                                      IsMessage(VPM_MSG_REMOTE_DTMF, 7, 79), IsMessage(VPM_MSG_REMOTE_DTMF, 7, 0),
                                      IsMessage(VPM_MSG_TALK, 7, 0)));
    ASSERT_EQ(commands[0].GetExtraSize(), 1124);
    EXPECT_EQ(std::memcmp(commands[0].GetExtraData(), &param, sizeof(param)), 0);
    EXPECT_EQ(commands[1].ExtraRecord<VOICE_PARAM>()->audio_send_recv, 1);
    EXPECT_THAT(commands[3].ExtraBytes(), ElementsAre(7, 0, 0, 0, 8, 0, 0, 0));
    EXPECT_THAT(commands[4].ExtraBytes(), ElementsAre(3, 0, 0, 0));
    EXPECT_FALSE(Log().Contains(", 79)")) << "keyed digits may be a PIN";
}

TEST_F(Channels, BeforeTheAfterStartFlagOnlyTheStateChanges)
{
    g_bAfterInit = false;
    voice_SwitchChannel(CHANNEL_HANDFREE);
    EXPECT_THAT(Voice().Received().All(), IsEmpty());
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_HANDFREE);
}
