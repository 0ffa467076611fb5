// Scans, and keeping the device list in step with the stack and the user.

#include "SundryLog.h"
#include "bluetooth/BlueToothManager.h"

#include <set>

namespace NS_CU
{

void CBlueToothManager::StartScan()
{
    if (!m_adapter.Exists())
    {
        CU_INFO("Dongle error\n");
        UpdateUI(BT_RESULT_NO_ADAPTER);
        return;
    }
    if (IsInScan())
    {
        CU_INFO("A scan is already running\n");
        return;
    }

    m_devices.ClearScanned();
    if (!m_adapter.StartScan())
        return;

    m_bAllowAutoConnect = false;
    m_scanTimer.SetTimer(TIMER_PERIOD_MS, [this] {
        StopScan();
        UpdateUI();
    });
}

void CBlueToothManager::StopScan()
{
    if (!IsInScan())
        return;

    m_scanTimer.KillTimer();
    const bool bStopped = m_adapter.StopScan();
    if (bStopped)
        UpdateScanedDeviceInfo();
    // A scan that ends badly must not keep the headsets from connecting.
    m_bAllowAutoConnect = bStopped || m_bEnable;
}

void CBlueToothManager::OnDeviceFound(const std::string& strMac)
{
    if (!m_adapter.Exists() || strMac.empty())
        return;

    // The class may still turn up before the scan ends.
    const int nType = m_adapter.GetType(strMac);
    if (nType == BT_DEVICE_UNKNOWN)
        CU_INFO("Found device[%s], but it is unkown type\n", strMac.c_str());

    if (nType == BT_DEVICE_UNKNOWN || nType == BT_DEVICE_HEADSET)
        m_devices.AddScanned(strMac);
    else
        CU_INFO("Found device[%s], but its type %d is no headset\n", strMac.c_str(), nType);
}

void CBlueToothManager::UpdateScanedDeviceInfo()
{
    for (DeviceInfo& listed : m_devices.Scanned())
    {
        listed.eType = m_adapter.GetType(listed.szMac);
        if (listed.eType == BT_DEVICE_UNKNOWN)
        {
            m_adapter.Forget(listed.szMac);
            m_devices.Erase(listed.szMac);
            continue;
        }

        DeviceInfo reported = m_adapter.Describe(listed.szMac).value_or(listed);
        // The list knows more about a paired device than the stack's bare "paired".
        if (reported.eState == BT_STATE_PAIRED && IsPairedState(listed.eState))
            reported.eState = listed.eState;
        m_devices.Update(reported);
    }
    m_devices.EraseUnidentified();
}

void CBlueToothManager::GetDeviceFromDrive()
{
    if (!m_adapter.Exists())
        return;

    std::vector<BT_DEVICE_PROPERTY> known;
    const bool bComplete = m_adapter.ListDevices(known);

    std::set<std::string> headsets;
    for (const BT_DEVICE_PROPERTY& property : known)
    {
        const DeviceInfo reported = m_adapter.Describe(property);
        if (reported.eType == BT_DEVICE_UNKNOWN)
            m_adapter.Forget(reported.szMac);
        if (reported.eType != BT_DEVICE_HEADSET)
            continue;

        headsets.insert(reported.szMac);
        m_devices.Update(reported);
    }
    if (headsets.empty())
        CU_INFO("List from driver is empty\n");

    // A device that is missing from half a list may well still be there.
    if (bComplete)
        m_devices.EraseIf([&headsets](const DeviceInfo& device) { return !headsets.contains(device.szMac); });
    SaveSoon();
}

void CBlueToothManager::DeleteDevices(const std::optional<std::string>& strMac)
{
    for (const DeviceInfo& device : m_devices.All())
    {
        if (strMac && *strMac != device.szMac)
            continue;

        DisconnectDevice(device.szMac);
        m_adapter.Forget(device.szMac);
        m_devices.Erase(device.szMac);
    }
    SaveSoon();
    UpdateUI();
}

void CBlueToothManager::AdjustDevicePos(const std::string& strMac, bool bUp)
{
    if (!m_devices.Move(strMac, bUp))
        return;

    SaveSoon();
    UpdateUI();
    if (!IsCurrentConnected())
        AutoConnect(NO_POSITION);
}

void CBlueToothManager::SetAutoConnect(const std::string& strMac, bool bOn)
{
    if (!m_devices.SetAutoConnect(strMac, bOn))
        return;

    SaveSoon();
    if (bOn)
        StartAutoConnectTimer();
    else if (!m_devices.Any(&DeviceInfo::bAutoConnect))
        m_autoConnectTimer.KillTimer();
}

void CBlueToothManager::SaveSoon()
{
    m_saveTimer.SetSingleShot(TIMER_PERIOD_MS, [this] { m_devices.SaveListToFile(); });
}

} // namespace NS_CU
