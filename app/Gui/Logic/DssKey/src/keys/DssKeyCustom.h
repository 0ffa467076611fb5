#pragma once

#include <keypanel/DssKey.h>
#include <kva/Timer.h>

/// Keys its value into the focused call as DTMF, digit by digit, and gives up when that call changes its state.
class CDssKeyCustom final : public CDssKey
{
public:
    CDssKeyCustom() : CDssKey(DT_DTMF, "DTMF") {}

    bool OnKeyPress() override;
    bool OnTimer(uintptr_t uTimerId) override;

private:
    enum class CallStatus
    {
        None,
        EarlyMedia,
        Talking,
        JoiningConference,
        NetworkConference,
        HeldHere,
        HeldByFarEnd,
    };

    static CallStatus GetCallStatus();

    CallStatus m_eStatusAtPress = CallStatus::None;
    size_t m_uNext = 0; ///< the first character of the value that has not been looked at
    chScopedTimer m_timerStep;
};
