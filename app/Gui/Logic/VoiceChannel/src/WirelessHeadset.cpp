#include "WirelessHeadset.h"

#include <keypanel/DssKeyApi.h>
#include <kva/Messaging.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <viewcore/AfterInit.h>

namespace
{

/// A ring command sounds once.
constexpr int RING_REPEAT_MS = 3000;
constexpr int HOOK_STATE_AFTER_RING_MS = 500;

} // namespace

CWirelessHeadset::CWirelessHeadset(int nExpansionIndex, bool bOpen) : m_nIndex(nExpansionIndex), m_bOpen(bOpen)
{
    SendHookState();
}

void CWirelessHeadset::Open(bool bForce)
{
    if (m_bOpen && !bForce)
        return;

    m_bOpen = true;
    SendCommand(EHS_OPEN);
}

void CWirelessHeadset::Close(bool bForce)
{
    if ((!m_bOpen && !bForce) || m_nIndex < 0)
        return;

    m_ringTimer.KillTimer();
    m_bOpen = false;
    SendCommand(EHS_CLOSE);
}

void CWirelessHeadset::PlayRing()
{
    if (m_ringTimer.IsTimerRuning())
        return;

    SendCommand(EHS_RING);
    m_ringTimer.SetTimer(RING_REPEAT_MS, [this] { SendCommand(EHS_RING); });
}

void CWirelessHeadset::StopRing()
{
    if (!m_ringTimer.IsTimerRuning())
        return;

    m_ringTimer.KillTimer();
    m_stopRingTimer.SetSingleShot(HOOK_STATE_AFTER_RING_MS, [this] { SendHookState(); });
}

void CWirelessHeadset::OnKeyPressed()
{
    m_bOpen = !m_bOpen;
    msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), PHONE_MSG_EXP_KEY,
                       m_bOpen ? PHONE_KEY_WIRELESS_OPEN : PHONE_KEY_WIRELESS_CLOSE, 0);
}

void CWirelessHeadset::SendHookState()
{
    if (m_bOpen)
        Open(true);
    else
        Close(true);
}

void CWirelessHeadset::SendCommand(int nCommand) const
{
    if (m_nIndex >= 0 && g_bAfterInit)
        dsskey_EHSCtrl(m_nIndex, nCommand);
}
