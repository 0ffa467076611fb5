#include "KeyJudder.h"

#include <keyfilter/InputHook.h>
#include <kva/Clock.h>

namespace
{
constexpr int HANDSET_SETTLE_MS = 80;
constexpr uint64_t HANDFREE_REPEAT_MS = 200;
} // namespace

bool CKeyJudder::setKeyCheck(int iKey, bool bPressed)
{
    if (iKey == PHONE_KEY_HANDFREE)
        return setHandfreeCheck(bPressed);
    return (iKey == PHONE_KEY_ON_HOOK || iKey == PHONE_KEY_OFF_HOOK) && setHandsetCheck(iKey);
}

bool CKeyJudder::setHandsetCheck(int iKey)
{
    const bool bSettling = m_timerHandset.IsTimerRuning();
    if (!bSettling && iKey == PHONE_KEY_ON_HOOK && std::exchange(m_bReinjected, false))
        return false;

    const bool bChanged = std::exchange(m_iLastHookKey, iKey) != iKey;
    if (!bSettling && iKey == PHONE_KEY_OFF_HOOK)
        return false;

    if (bChanged)
        DelayHandsetCheck(HANDSET_SETTLE_MS);
    return true;
}

bool CKeyJudder::setHandfreeCheck(bool bPressed)
{
    if (!bPressed)
        return false;

    // Swallowed presses count too, so a chattering key stays quiet for as long as it chatters.
    const uint64_t uNow = kvaGetTickCount();
    const std::optional<uint64_t> uLast = std::exchange(m_uLastHandfreeTick, uNow);
    return uLast && uNow - *uLast <= HANDFREE_REPEAT_MS;
}

void CKeyJudder::DelayHandsetCheck(int nMilliseconds)
{
    m_timerHandset.SetSingleShot(nMilliseconds, [this] { slotCheckHandset(); });
}

void CKeyJudder::slotCheckHandset()
{
    if (m_iLastHookKey != PHONE_KEY_ON_HOOK)
        return;

    m_bReinjected = true;
    inputHook_SendKey(PHONE_KEY_ON_HOOK, true);
    m_bReinjected = false;
}
