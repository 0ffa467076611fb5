#include "LampDriver.h"

#include <board/Device.h>

#include <limits>

namespace ledlamp
{

constexpr int WRITE_DELAY_MS = 100;

uint32_t CLedStatus::BitOf(int nLampId)
{
    return nLampId >= 0 && nLampId < std::numeric_limits<uint32_t>::digits ? uint32_t{1} << nLampId : 0;
}

void CLedStatus::SetPhoneLedStatus(uint32_t uBits, bool bOn)
{
    m_uWord = bOn ? m_uWord | uBits : m_uWord & ~uBits;
    m_writeTimer.SetTimer(WRITE_DELAY_MS, [this] { WriteNow(); });
}

void CLedStatus::WriteNow()
{
    m_writeTimer.KillTimer();
    dev_set_led_status(m_uWord);
}

Look LookOf(int nLightTime, int nDarkTime)
{
    if (nLightTime < 0 && nDarkTime < 0)
        return Look::Dark;
    if (nLightTime == 0 && nDarkTime == 0)
        return Look::Steady;
    return nLightTime > 0 && nDarkTime > 0 ? Look::Flashing : Look::Invalid;
}

bool CLedLamp::Show(int nLightTime, int nDarkTime)
{
    const Look eLook = LookOf(nLightTime, nDarkTime);
    if (eLook == Look::Invalid)
        return false;

    ControlLight(eLook != Look::Dark);
    // Both phases last the light time: the dark time only says that the lamp flashes.
    if (eLook == Look::Flashing)
        m_flashTimer.SetTimer(nLightTime, [this] { FlashTimer(); });
    else
        m_flashTimer.KillTimer();
    return true;
}

void CLedLamp::LightOff()
{
    m_flashTimer.KillTimer();
    ControlLight(false);
}

void CLedLamp::SetStatus(uint32_t uBits, bool bOn)
{
    m_uBits = bOn ? m_uBits | uBits : m_uBits & ~uBits;
    m_status.SetPhoneLedStatus(uBits, bOn);
}

void CLedLamp::ControlLight(bool bOn)
{
    m_bLit = bOn;
    m_status.SetPhoneLedStatus(m_uBits, bOn);
}

void CLedLamp::FlashTimer()
{
    ControlLight(!m_bLit);
    m_status.WriteNow();
}

} // namespace ledlamp
