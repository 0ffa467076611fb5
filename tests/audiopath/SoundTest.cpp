#include "VoiceFixture.h"

#include <audiopath/RingFile.h>
#include <kva/DeviceFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <protocol/VoiceCommands.h>

using namespace testing;

using Sounds = VoiceFixture;

TEST_F(Sounds, ARingBorrowsTheSpeakerAndIsSilentAtVolumeZero)
{
    voice_PlayDefaultRing();
    voice_PlayDefaultRing();
    const std::vector<msgObject> start = TakeCommands();
    ASSERT_THAT(start, ElementsAre(IsMessage(VPM_MSG_OPEN_HANDSFREE, 1, 0), IsMessage(VPM_MSG_MUTE, -1, 1),
                                   IsMessage(VPM_MSG_RING, 1, 1)));
    EXPECT_THAT(start[2].ExtraBytes(), ElementsAreArray("/phone/resource/sysdata/sound/Ring1.wav"));

    voice_SetVolume(0, VOLUME_RING, true);
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_RING, 0, 0)));
    EXPECT_EQ(configParser_GetConfigInt(cfg::VolumeRing), 0);
    EXPECT_TRUE(voice_IsPlayingRing());

    voice_SetVolume(6, VOLUME_BY_CHANNEL, true);
    EXPECT_THAT(Voice().Received().All(), ElementsAre(IsMessage(VPM_MSG_RING, 1, 1), IsMessage(VPM_MSG_VOLUME, 1, 6)));
    TakeCommands();

    voice_StopRingInMenu();
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_MUTE, -1, 0), IsMessage(VPM_MSG_RING, 0, 0),
                                            IsMessage(VPM_MSG_TALK, -2, 0), IsMessage(VPM_MSG_OPEN_HANDSET, 1, 0)));
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_IDLE);
}

TEST_F(Sounds, TheServiceAlwaysGetsARingPathThatFits)
{
    const std::string strLongest = "/" + std::string(98, 'r');
    const std::string strTooLong = strLongest + "r";
    const std::pair<std::string, std::string> cases[] = {
        {"Ring2.wav", "/phone/resource/sysdata/sound/Ring2.wav"},
        {"Resource:Ring3.wav", "/phone/resource/sysdata/sound/Ring3.wav"},
        {strLongest, strLongest},
        {strTooLong, DEFAULT_RING_FILE},
        {"", DEFAULT_RING_FILE},
    };

    for (const auto& [strSetting, strExpected] : cases)
    {
        configParser_SetConfigString(cfg::CurrentRing, strSetting);
        voice_PlayRing(strTooLong);
        EXPECT_EQ(Voice().Received().Last(VPM_MSG_RING).ExtraText(), strExpected);
        voice_StopRing();
    }
}

TEST_F(Sounds, InHeadsetModeTheRingerSettingChoosesTheDevice)
{
    for (const auto& [nRinger, uPath] :
         {std::pair{0, VPM_MSG_OPEN_HANDSFREE}, {1, VPM_MSG_MUTE}, {2, VPM_MSG_OPEN_GROUP}})
    {
        configParser_SetConfigInt(cfg::RingerDevice, nRinger);
        voice_SwitchChannel(CHANNEL_HEADSET);
        TakeCommands();
        voice_PlayDefaultRing();
        EXPECT_EQ(TakeCommands().at(0).message, uPath) << "the headset is open already, so its ring starts by muting";
        voice_StopRing();
        EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_HEADSET);
    }
}

TEST_F(Sounds, ATimedToneBorrowsTheSpeaker)
{
    voice_PlayTone(TONE_BUSY, 500);
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_OPEN_HANDSFREE, 1, 0), IsMessage(VPM_MSG_TONE, 20, 1)));

    Advance(499);
    voice_PlayTone(TONE_BUSY, 500);
    voice_StopTone(TONE_DIAL);
    EXPECT_THAT(TakeCommands(), IsEmpty());

    Advance(1);
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_TONE, 0, 0), IsMessage(VPM_MSG_TALK, -2, 0),
                                            IsMessage(VPM_MSG_OPEN_HANDSET, 1, 0)));
}

TEST_F(Sounds, ANewToneReplacesTheOldOneAndItsTimer)
{
    voice_SwitchChannel(CHANNEL_HANDFREE);
    voice_PlayTone(TONE_BUSY, 500);
    TakeCommands();

    voice_PlayTone(TONE_TYPE{99});
    Advance(1000);
    EXPECT_THAT(TakeCommands(), ElementsAre(IsMessage(VPM_MSG_TONE, 0, 0), IsMessage(VPM_MSG_TONE, -1, 1)));
}

TEST_F(Sounds, ADeviceChosenDuringAToneStays)
{
    voice_PlayTone(TONE_DIAL);
    voice_OnChannelKeyPress(PHONE_KEY_OFF_HOOK);
    voice_StopTone();
    EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_HANDSET);
}

TEST_F(Sounds, KeysSoundUnlessTheyWouldDisturb)
{
    const auto keyTones = [this] {
        Voice().Received().Clear();
        for (const int nKey : {int{'#'}, PHONE_KEY_VOLUME_UP, PHONE_KEY_SOFT1})
            EXPECT_FALSE(voice_OnChannelKeyPress(nKey));
        voice_PlayDTMF('5', true);
        return Voice().Received().Of(VPM_MSG_KEY_TONE);
    };

    EXPECT_THAT(keyTones(), ElementsAre(IsMessage(VPM_MSG_KEY_TONE, 0, 15), IsMessage(VPM_MSG_KEY_TONE, 0, 10),
                                        IsMessage(VPM_MSG_KEY_TONE, 0, 5)));
    voice_PlayDefaultRing();
    EXPECT_THAT(keyTones(), ElementsAre(IsMessage(VPM_MSG_KEY_TONE, 0, 5)));
    configParser_SetConfigInt(cfg::VolumeButtonSoundOn, 0);
    EXPECT_THAT(keyTones(), IsEmpty());
}

TEST_F(Sounds, VolumesAreClampedAndRepeatedOnlyForTheHeadset)
{
    voice_SetVolume(20, VOLUME_TALK_HANDSET, true);
    voice_SetVolume(15, VOLUME_TALK_HANDSET, false);
    voice_SetVolume(-3, VOLUME_TALK_HEADSET, false);
    voice_SetVolume(0, VOLUME_TALK_HEADSET, false);

    EXPECT_THAT(Voice().Received().All(), ElementsAre(IsMessage(VPM_MSG_VOLUME, 1, 15), IsMessage(VPM_MSG_VOLUME, 1, 0),
                                                      IsMessage(VPM_MSG_VOLUME, 1, 0)));
    EXPECT_EQ(configParser_GetConfigInt(cfg::VolumeTalkOutputHandset), 15);
    EXPECT_EQ(voice_GetVolume(VOLUME_TALK_HEADSET), 8);
}

TEST_F(Sounds, EachChannelHasItsVolumeForTonesAndForTalk)
{
    for (int nType = VOLUME_RING; nType <= VOLUME_GROUP; ++nType)
        voice_SetVolume(nType, static_cast<VOLUME_TYPE>(nType), true);

    const struct
    {
        CHANNEL_MODE eChannel;
        int nToneVolume;
        int nTalkVolume;
    } cases[] = {{CHANNEL_HANDFREE, 6, 3}, {CHANNEL_HANDSET, 7, 4}, {CHANNEL_HEADSET, 8, 5}, {CHANNEL_GROUP, 9, 9}};

    for (const auto& [eChannel, nToneVolume, nTalkVolume] : cases)
    {
        voice_SwitchChannel(eChannel);
        EXPECT_EQ(Voice().Received().Last(VPM_MSG_VOLUME).lParam, nToneVolume);
        voice_ResetTalk(nullptr, 7);
        EXPECT_EQ(Voice().Received().Last(VPM_MSG_VOLUME).lParam, nTalkVolume);
    }
}

TEST_F(Sounds, TheFactoryRingsArePlayableAndOtherFilesAreNot)
{
    const std::string strFolder = "/phone/resource/sysdata/sound/";
    for (const std::string& strName : DeviceFiles::List(strFolder))
        EXPECT_TRUE(IsRingFile((strFolder + strName).c_str())) << strName;

    const std::string strRing = Root().Read(DEFAULT_RING_FILE);
    std::string strStereo = strRing;
    strStereo.at(22) = 2;
    for (const std::string& strContent : {strStereo, strRing.substr(0, 33), std::string("RIFF"), std::string()})
    {
        Root().Write("/tmp/ring.wav", strContent);
        EXPECT_FALSE(IsRingFile("/tmp/ring.wav"));
    }
    EXPECT_FALSE(IsRingFile("/tmp/missing.wav"));
}
