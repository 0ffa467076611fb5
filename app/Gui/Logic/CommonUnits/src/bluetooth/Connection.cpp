// Pairing and connecting, on request and automatically.

#include "SundryLog.h"
#include "bluetooth/BlueToothManager.h"
#include "bluetooth/BluetoothMessages.h"

#include <callcore/TalkLogic.h>
#include <kvamsg/KvaMsgHandler.h>

namespace NS_CU
{
namespace
{

bool IsBusy(const DeviceInfo& device)
{
    return device.eState == BT_STATE_PAIRING || device.eState == BT_STATE_ANSWER_PIN ||
           device.eState == BT_STATE_CONNECTING;
}

} // namespace

bool CBlueToothManager::ConnectDevice(const std::string& strMac)
{
    if (IsInScan())
    {
        CU_INFO("Connect not avaliable while device is scaning\n");
        return false;
    }
    if (m_devices.Any(IsBusy))
    {
        CU_WARN("There is already one device connecting to device\n");
        m_strWaitingMac = strMac;
        return true;
    }

    const bool bFree = m_strCurrentMac.empty() || m_strCurrentMac == strMac || DisconnectDevice(m_strCurrentMac);
    if (!bFree || !m_devices.Find(strMac))
    {
        m_bAllowAutoConnect = true;
        return false;
    }

    const bool bStarted = StartConnection(strMac);
    m_strCurrentMac = bStarted ? strMac : "";
    m_bAllowAutoConnect = !bStarted;
    return bStarted;
}

bool CBlueToothManager::StartConnection(const std::string& strMac)
{
    if (!m_adapter.Exists())
        return false;

    switch (m_adapter.Describe(strMac).value_or(DeviceInfo()).eState)
    {
    case BT_STATE_CONNECTED:
        ProcessConnected(strMac);
        return true;
    case BT_STATE_PAIRED:
        return ConnectPairedHeadset(strMac);
    default:
        const bool bPairing = m_adapter.StartPairing(strMac);
        m_devices.SetState(strMac, bPairing ? BT_STATE_PAIRING : BT_STATE_INIT);
        return bPairing;
    }
}

bool CBlueToothManager::ConnectPairedHeadset(const std::string& strMac)
{
    m_devices.SetState(strMac, m_adapter.SetProfile(strMac) ? BT_STATE_CONNECTING : BT_STATE_PAIRED);
    if (bt_pf_hs_connect() == 0)
        return true;

    CU_ERROR("Connect paired hs device error\n");
    m_devices.SetState(strMac, BT_STATE_PAIRED);
    return false;
}

bool CBlueToothManager::DisconnectDevice(const std::string& strMac)
{
    if (!m_devices.Find(strMac))
    {
        CU_INFO("Disconnect device[%s], not in the list\n", strMac.c_str());
        return true;
    }
    if (!m_adapter.IsDeviceConnected(strMac))
    {
        CU_WARN("Disconnect device[%s], no need disconnect\n", strMac.c_str());
        m_devices.SetState(strMac, BT_STATE_DISCONNECT);
        return true;
    }
    if (bt_pf_hs_disconnect() != 0)
    {
        CU_ERROR("Disconnect paired hs device[%s] error\n", strMac.c_str());
        return false;
    }
    m_adapter.ClearProfile(strMac);
    return true;
}

void CBlueToothManager::AnswerPin(const std::string& strMac, const std::string& strPin)
{
    if (!m_adapter.Exists() || strMac.empty())
        return;

    const bool bPairing = m_adapter.AnswerPin(strPin) && !strPin.empty();
    m_devices.SetState(strMac, bPairing ? BT_STATE_ANSWER_PIN : BT_STATE_INIT);
}

void CBlueToothManager::ProcessConnected(const std::string& strMac)
{
    m_devices.SetState(strMac, BT_STATE_CONNECTED);
    if (ServeWaitingRequest())
        return;

    UpdateUI();
    m_iAutoConnectIndex = NO_POSITION;
    AddStatus(PS_BLUETOOTH_CONNECTED);
    KvaMsgHandler_NotifyApp(false, BT_GUI_REOPEN_AUDIO, 0, 0);
    NotifyHeadset(true);
}

bool CBlueToothManager::ServeWaitingRequest()
{
    const std::optional<std::string> strMac = std::exchange(m_strWaitingMac, std::nullopt);
    if (strMac)
        ConnectDevice(*strMac);
    return strMac.has_value();
}

bool CBlueToothManager::IsCurrentConnected() const
{
    const std::optional<DeviceInfo> current = m_devices.Find(m_strCurrentMac);
    return current && current->eState == BT_STATE_CONNECTED;
}

void CBlueToothManager::StartAutoConnectTimer()
{
    if (!m_autoConnectTimer.IsTimerRuning())
        m_autoConnectTimer.SetTimer(TIMER_PERIOD_MS, [this] { OnAutoConnectTimer(); });
}

void CBlueToothManager::OnAutoConnectTimer()
{
    if (!m_bAllowAutoConnect)
        return;
    if (IsInScan())
    {
        CU_INFO("Device is Scaning\n");
        return;
    }
    if (talkLogic_SessionExist(false))
    {
        CU_INFO("Talk exist, auto connect disable\n");
        return;
    }

    const int nPaired = static_cast<int>(m_devices.Paired().size());
    if (nPaired == 0 || IsCurrentConnected())
        return;

    m_iAutoConnectIndex = (m_iAutoConnectIndex + 1) % nPaired;
    AutoConnect(m_iAutoConnectIndex);
}

void CBlueToothManager::AutoConnect(int nPosition)
{
    int nCount = 0;
    for (const DeviceInfo& device : m_devices.Paired())
    {
        if (device.bAutoConnect && (nPosition == NO_POSITION || nPosition == nCount))
        {
            m_iAutoConnectIndex = nCount;
            ConnectDevice(device.szMac);
            return;
        }
        ++nCount;
    }
}

} // namespace NS_CU
