#pragma once

#include <testsupport/RuntimeFixture.h>

#include <audiopath/Voice.h>
#include <lamps/LedLamp.h>
#include <protocol/VoiceCommands.h>

/// A phone without calls: on hook, idle, every volume at 8.
class VoiceFixture : public RuntimeFixture
{
protected:
    VoiceFixture()
    {
        ledlamp::ledlamp_Init();
        voice_Init();
        m_startUp = TakeCommands();
    }

    /// What the voice service got since the last take, without the volumes.
    std::vector<msgObject> TakeCommands()
    {
        std::vector<msgObject> commands = Voice().Received().InRange(VPM_MSG_TALK, VPM_MSG_OPEN_BLUETOOTH);
        std::erase_if(commands, [](const msgObject& msg) { return msg.message == VPM_MSG_VOLUME; });
        Voice().Received().Clear();
        return commands;
    }

    std::vector<msgObject> m_startUp;
};
