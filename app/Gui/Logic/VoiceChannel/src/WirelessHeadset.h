#pragma once

#include <kva/Timer.h>

#include <atomic>

/// The adapter of a wireless headset. The phone tells it to go off hook ("open"), on hook and to ring.
class CWirelessHeadset
{
public:
    /// A negative index means that there is no device to talk to.
    CWirelessHeadset(int nExpansionIndex, bool bOpen);

    int GetIndex() const { return m_nIndex; }

    /// bForce repeats the command to a headset that should be in that state already.
    void Open(bool bForce);
    void Close(bool bForce);
    void PlayRing();
    void StopRing();
    /// The headset's own button toggles its hook state, and takes the road of every injected key.
    void OnKeyPressed();

private:
    void SendHookState();
    void SendCommand(int nCommand) const;

    const int m_nIndex;
    std::atomic<bool> m_bOpen; ///< The button is reported on the thread that scans the expansion port.
    chThreadTimer m_ringTimer; ///< Runs while the headset rings.
    chThreadTimer m_stopRingTimer;
};
