#pragma once

#include <kva/Timer.h>
#include <protocol/PhoneKeys.h>

#include <cstdint>
#include <optional>

/// Debounces the hook switch and the hands-free key.
///
/// Lifting the handset counts at once. Putting it down starts a settling time, which every further change restarts;
/// if the handset is down when that ends, the on-hook key is injected, and otherwise nobody hears of the bounce.
class CKeyJudder
{
public:
    /// True swallows the key.
    bool setKeyCheck(int iKey, bool bPressed);

private:
    bool setHandsetCheck(int iKey);
    bool setHandfreeCheck(bool bPressed);
    void DelayHandsetCheck(int nMilliseconds);
    void slotCheckHandset();

    chThreadTimer m_timerHandset;
    bool m_bReinjected = false;
    int m_iLastHookKey = PHONE_KEY_ON_HOOK;
    std::optional<uint64_t> m_uLastHandfreeTick;
};
