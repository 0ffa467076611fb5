// The items that the status manager keeps by itself: network faults, the keypad lock and the VPN.

#include "SundryLog.h"
#include "status/StatusManager.h"

#include <board/Network.h>
#include <dimmer/Backlight.h>
#include <eventhooks/ActionUR.h>
#include <factorytest/TestMode.h>
#include <kva/Registry.h>
#include <lamps/LedLamp.h>
#include <padlock/KeyGuard.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr int LOG_MODULE_VPN = 2;

/// The VPN client really does write a name that ends in a blank.
constexpr char VPN_STATUS_FILE[] = "/tmp/openvpn_status ";

/// The parameters of SYS_MSG_IP_CONFLICT.
constexpr int CONFLICT_OVER = 0;
constexpr int CONFLICT_LAST_KIND = 2;
constexpr int CONFLICT_IS_NEW = 0;
constexpr int CONFLICT_PERSISTS = 1;

bool IsNetworkFaulty()
{
    return !netIsCableConnected() || netIsIPConflictting() || !netIsNetworkReady();
}

void SignalNetworkFault(bool bFault)
{
    backlight_RegisterEvent(BACKLIGHT_NETWORK, bFault);
    // The factory test drives the lamps itself.
    if (!TestMode_IsTestRunning())
        ledlamp::ledlamp_PostEvent(ledlamp::LE_ABNORMAL_NETWORK, bFault);
}

} // namespace

void CommonUnits_RefreshNetStatus()
{
    if (IsNetworkFaulty())
        ledlamp::ledlamp_PostEvent(ledlamp::LE_ABNORMAL_NETWORK, true);
}

namespace NS_CU
{

CStatusManager::CStatusManager()
{
    const auto handler = [this](msgObject& msg) { ProcessStatusMSG(msg); };
    m_subscriptions.emplace_back(SYS_MSG_NETWORK_STATUS, SYS_MSG_IP_CONFLICT, handler);
    m_subscriptions.emplace_back(KEYGUARD_NOTIFY_LOCK_CHANGED, handler);
    m_subscriptions.emplace_back(BROAD_MSG_OPENVPN_STATUS, handler);
}

void CStatusManager::MyInit()
{
    if (IsNetworkFaulty())
        ShowNetworkFault("");
    if (kvaGetProfileInt(VPN_STATUS_FILE, "link_status", "link", 0) != 0)
        AddStatus(PS_VPN, "");
}

void CStatusManager::ProcessStatusMSG(const msgObject& msg)
{
    switch (msg.message)
    {
    case SYS_MSG_NETWORK_STATUS:
    case SYS_MSG_NEW_IP:
        return OnNetworkStatus(msg);
    case SYS_MSG_CABLE_IN:
    case SYS_MSG_CABLE_OUT:
        // A cable alone is no network: the status message that follows clears the item.
        if (!netIsCableConnected())
            ShowNetworkFault("Cable Disconnect");
        return;
    case SYS_MSG_IP_CONFLICT:
        return OnIpConflict(msg);
    case KEYGUARD_NOTIFY_LOCK_CHANGED:
        return msg.wParam == 1 ? AddStatus(PS_KEYPAD_LOCKED, "") : RemoveStatus(PS_KEYPAD_LOCKED);
    case BROAD_MSG_OPENVPN_STATUS:
        return OnVpnStatus(msg);
    }
}

void CStatusManager::OnNetworkStatus(const msgObject& msg)
{
    CU_INFO("StatusManager: Receive MSG=[%d] IPV4Status=[%d] IPV6Status=[%d]\n", static_cast<int>(msg.message),
            netGetNetworkSta(), netGetIPv6Status());
    if (!netIsNetworkReady())
        return ShowNetworkFault("Network Unavailable");

    ClearNetworkFault();
    if (msg.message == SYS_MSG_NEW_IP)
    {
        CU_INFO("StatusManager: SendURL ACTION_URL_IP_CHANGED\n");
        ActionUR_SendUrl(ACTION_URL_IP_CHANGED);
    }
}

void CStatusManager::OnIpConflict(const msgObject& msg)
{
    if (msg.wParam > CONFLICT_LAST_KIND)
        return;

    if (msg.wParam == CONFLICT_OVER)
    {
        if (netIsCableConnected())
            ClearNetworkFault();
    }
    else if (msg.lParam == CONFLICT_IS_NEW)
    {
        ShowNetworkFault("IP conflict");
    }
    else if (msg.lParam == CONFLICT_PERSISTS)
    {
        AddStatus(PS_NETWORK_UNAVAILABLE, TEXT_IP_STILL_CONFLICTED);
    }
}

void CStatusManager::OnVpnStatus(const msgObject& msg)
{
    app_log(LOG_MODULE_VPN, APP_LOG_INFO, "VPN OnMessageProcess: BROAD_MSG_OPENVPN_STATUS (wParam = %d)\n",
            msg.SignedWParam());
    if (msg.wParam == 1)
        AddStatus(PS_VPN, "");
    else
        RemoveStatus(PS_VPN);
}

void CStatusManager::ShowNetworkFault(const char* pszText)
{
    AddStatus(PS_NETWORK_UNAVAILABLE, pszText);
    SignalNetworkFault(true);
}

void CStatusManager::ClearNetworkFault()
{
    RemoveStatus(PS_NETWORK_UNAVAILABLE);
    SignalNetworkFault(false);
}

} // namespace NS_CU
