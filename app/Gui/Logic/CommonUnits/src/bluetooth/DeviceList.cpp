#include "bluetooth/DeviceList.h"

#include "SundryLog.h"

#include <bluelink/Bluelink.h>
#include <misc/CharField.h>

#include <algorithm>

namespace NS_CU
{
namespace
{

bool IsPaired(const DeviceInfo& device)
{
    return IsPairedState(device.eState);
}

auto HasAddress(const std::string& strMac)
{
    return [&strMac](const DeviceInfo& device) { return strMac == device.szMac; };
}

const char* NameOf(BT_STATE eState)
{
    constexpr const char* NAMES[] = {"BT_STATE_INIT",      "BT_STATE_PAIRING",   "BT_STATE_ANSWER_PIN",
                                     "BT_STATE_PAIRED",    "BT_STATE_CONNECTED", "BT_STATE_CONNECTING",
                                     "BT_STATE_DISCONNECT"};
    return NAMES[eState];
}

} // namespace

bool IsPairedState(BT_STATE eState)
{
    return eState >= BT_STATE_PAIRED;
}

std::optional<DeviceInfo> CDeviceList::Find(const std::string& strMac) const
{
    const chAutoLock lock(m_csDeviceList);
    const auto itDevice = std::ranges::find_if(m_devices, HasAddress(strMac));
    return itDevice != m_devices.end() ? std::optional<DeviceInfo>(*itDevice) : std::nullopt;
}

std::vector<DeviceInfo> CDeviceList::All() const
{
    const chAutoLock lock(m_csDeviceList);
    return {m_devices.begin(), m_devices.end()};
}

std::vector<DeviceInfo> CDeviceList::Paired() const
{
    std::vector<DeviceInfo> devices = All();
    std::erase_if(devices, std::not_fn(IsPaired));
    return devices;
}

std::vector<DeviceInfo> CDeviceList::Scanned() const
{
    const chAutoLock lock(m_csDeviceList);
    std::vector<DeviceInfo> devices;
    for (const std::string& strMac : m_scanned)
    {
        if (const std::optional<DeviceInfo> device = Find(strMac))
            devices.push_back(*device);
    }
    return devices;
}

bool CDeviceList::Any(const std::function<bool(const DeviceInfo&)>& matches) const
{
    const chAutoLock lock(m_csDeviceList);
    return std::ranges::any_of(m_devices, matches);
}

void CDeviceList::SetState(const std::string& strMac, BT_STATE eState)
{
    const chAutoLock lock(m_csDeviceList);
    const auto itDevice = Locate(strMac);
    if (itDevice == m_devices.end())
        return;

    CU_INFO("Device[%s] %s -> %s\n", strMac.c_str(), NameOf(itDevice->eState), NameOf(eState));
    itDevice->eState = eState;
    itDevice->bUnconfirmed = false;
}

void CDeviceList::SetName(const std::string& strMac, const std::string& strName)
{
    const chAutoLock lock(m_csDeviceList);
    if (const auto itDevice = Locate(strMac); itDevice != m_devices.end())
        itDevice->strName = strName;
}

bool CDeviceList::SetAutoConnect(const std::string& strMac, bool bOn)
{
    const chAutoLock lock(m_csDeviceList);
    const auto itDevice = Locate(strMac);
    if (itDevice == m_devices.end())
        return false;

    itDevice->bAutoConnect = bOn;
    return true;
}

void CDeviceList::Update(const DeviceInfo& reported)
{
    const chAutoLock lock(m_csDeviceList);
    Entry& entry = LocateOrAppend(reported.szMac);
    entry.strName = reported.strName;
    entry.eType = reported.eType;
    SetState(reported.szMac, reported.eState);
}

void CDeviceList::AddScanned(const std::string& strMac)
{
    const chAutoLock lock(m_csDeviceList);
    m_scanned.emplace_back(LocateOrAppend(strMac).szMac);
}

void CDeviceList::ClearScanned()
{
    const chAutoLock lock(m_csDeviceList);
    m_scanned.clear();
}

void CDeviceList::EraseIf(const std::function<bool(const DeviceInfo&)>& matches)
{
    const chAutoLock lock(m_csDeviceList);
    std::erase_if(m_devices, matches);
    DropScannedWithoutEntry();
}

void CDeviceList::EraseUnidentified()
{
    const chAutoLock lock(m_csDeviceList);
    std::erase_if(m_devices,
                  [](const Entry& entry) { return entry.eType == BT_DEVICE_UNKNOWN && !entry.bUnconfirmed; });
    DropScannedWithoutEntry();
}

void CDeviceList::Erase(const std::string& strMac)
{
    EraseIf(HasAddress(strMac));
}

void CDeviceList::Clear()
{
    EraseIf([](const DeviceInfo&) { return true; });
}

bool CDeviceList::Move(const std::string& strMac, bool bUp)
{
    const chAutoLock lock(m_csDeviceList);
    const auto itDevice = Locate(strMac);
    if (itDevice == m_devices.end())
        return false;

    // Either way one entry is lifted to an earlier place: going down, it is the next paired one.
    auto itPlace = itDevice;
    const auto itLifted = bUp ? itDevice : std::find_if(itDevice + 1, m_devices.end(), IsPaired);
    while (bUp && itPlace != m_devices.begin())
    {
        if (IsPaired(*--itPlace))
            break;
    }
    if (itLifted == m_devices.end() || itLifted == itPlace)
        return false;

    std::rotate(itPlace, itLifted, itLifted + 1);
    return true;
}

CDeviceList::Entries::iterator CDeviceList::Locate(const std::string& strMac)
{
    return std::ranges::find_if(m_devices, HasAddress(strMac));
}

CDeviceList::Entry& CDeviceList::LocateOrAppend(const std::string& strMac)
{
    if (const auto itDevice = Locate(strMac); itDevice != m_devices.end())
        return *itDevice;

    CopyToField(m_devices.emplace_back().szMac, strMac);
    return m_devices.back();
}

void CDeviceList::DropScannedWithoutEntry()
{
    std::erase_if(m_scanned, [this](const std::string& strMac) { return Locate(strMac) == m_devices.end(); });
}

} // namespace NS_CU
