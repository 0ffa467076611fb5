#pragma once

#include <kva/Timer.h>

#include <cstdint>

namespace ledlamp
{

/// The device's LED status word, one bit for each lamp. Changes are gathered for a moment before they are written.
class CLedStatus
{
public:
    /// No bit at all for an id that the word has no room for.
    static uint32_t BitOf(int nLampId);

    void SetPhoneLedStatus(uint32_t uBits, bool bOn);
    void WriteNow();

private:
    uint32_t m_uWord = 0;
    chThreadTimer m_writeTimer;
};

enum class Look
{
    Dark,
    Steady,
    Flashing,
    Invalid
};

Look LookOf(int nLightTime, int nDarkTime);

/// One lamp. It drives its own bit of the status word; the lamp of a programmable key drives one for each colour.
class CLedLamp
{
public:
    CLedLamp(CLedStatus& status, int nLampId) : m_status(status), m_uBits(CLedStatus::BitOf(nLampId)) {}

    /// False, with the lamp left as it is, for times that are no look.
    bool Show(int nLightTime, int nDarkTime);
    void LightOff();
    /// Lights and takes on these bits, or darkens and gives up these bits.
    void SetStatus(uint32_t uBits, bool bOn);

private:
    void ControlLight(bool bOn);
    void FlashTimer();

    CLedStatus& m_status;
    uint32_t m_uBits;
    bool m_bLit = false;
    chThreadTimer m_flashTimer;
};

} // namespace ledlamp
