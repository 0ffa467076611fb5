#pragma once

#include <kva/Locks.h>
#include <sundry/Bluetooth.h>

#include <functional>
#include <optional>
#include <vector>

namespace NS_CU
{

bool IsPairedState(BT_STATE eState);

/// The known headsets in the user's order, each address once, and which of them the last scan found. Only the
/// Bluetooth thread changes it; every operation locks and only copies leave it, so any thread may read.
class CDeviceList
{
public:
    std::optional<DeviceInfo> Find(const std::string& strMac) const;
    std::vector<DeviceInfo> All() const;
    std::vector<DeviceInfo> Paired() const;
    /// A device appears once for each time that the scan reported it.
    std::vector<DeviceInfo> Scanned() const;
    bool Any(const std::function<bool(const DeviceInfo&)>& matches) const;

    /// These three do nothing for an address that is not listed; the last then answers false.
    void SetState(const std::string& strMac, BT_STATE eState);
    void SetName(const std::string& strMac, const std::string& strName);
    bool SetAutoConnect(const std::string& strMac, bool bOn);

    /// Takes the name, type and state that the stack reports, appending the device if it is new.
    void Update(const DeviceInfo& reported);
    /// Notes a scan result, appending the device if it is new.
    void AddScanned(const std::string& strMac);
    void ClearScanned();

    void EraseIf(const std::function<bool(const DeviceInfo&)>& matches);
    /// Drops what scans have found but the stack could not put a class to.
    void EraseUnidentified();
    void Erase(const std::string& strMac);
    void Clear();

    /// Only paired devices count as neighbours. False if nothing moved.
    bool Move(const std::string& strMac, bool bUp);

    /// Appends the devices of bluetoothconfig.xml that are not listed yet.
    void LoadConfig();
    /// An empty list is not written: the list is also empty while Bluetooth is off.
    void SaveListToFile() const;

private:
    struct Entry : DeviceInfo
    {
        /// It came from the file, so it was paired, and the stack has not yet said whether it still is.
        bool bUnconfirmed = false;
    };
    using Entries = std::vector<Entry>;

    Entries::iterator Locate(const std::string& strMac);
    Entry& LocateOrAppend(const std::string& strMac);
    void DropScannedWithoutEntry();

    mutable chCriticalSection m_csDeviceList;
    Entries m_devices;
    std::vector<std::string> m_scanned;
};

} // namespace NS_CU
