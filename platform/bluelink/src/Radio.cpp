#include "Radio.h"

#include <kva/DeviceFiles.h>
#include <kva/RegistryDocuments.h>
#include <misc/CharField.h>

using RadioSimulator::Device;
using RadioSimulator::kDevicesFile;

namespace
{

// Created with the library, and so still there when the stack's users close their adapter at exit.
Radio g_radio;
std::mutex g_mutex;

constexpr std::pair<const char*, std::string Device::*> TEXT_ITEMS[] = {
    {"name", &Device::strName},
    {"pin", &Device::strPin},
};

constexpr std::pair<const char*, bool Device::*> FLAG_ITEMS[] = {
    {"handsfree", &Device::bHandsFree},
    {"inrange", &Device::bInRange},
    {"paired", &Device::bPaired},
    {"known", &Device::bKnown},
};

constexpr char TYPE_ITEM[] = "type";

Device ReadDevice(const iniDocument& file, const std::string& strAddress)
{
    Device device;
    device.strAddress = strAddress;
    device.nType = file.GetIntValue(strAddress, TYPE_ITEM, device.nType);
    for (const auto& [pszKey, pText] : TEXT_ITEMS)
        device.*pText = file.GetTextValue(strAddress, pszKey, device.*pText);
    for (const auto& [pszKey, pFlag] : FLAG_ITEMS)
        device.*pFlag = file.GetIntValue(strAddress, pszKey, device.*pFlag) != 0;
    device.bKnown |= device.bPaired;
    return device;
}

} // namespace

RadioLock::RadioLock() : m_radio(g_radio), m_guard(g_mutex) {}

std::vector<Device> Radio::Devices()
{
    const auto pFile = regDocumentManager::Snapshot(kDevicesFile);
    std::vector<Device> devices;
    for (const iniDocument::Section& section : pFile->Sections())
    {
        if (!section.strName.empty())
            devices.push_back(ReadDevice(*pFile, section.strName));
    }
    return devices;
}

std::optional<Device> Radio::FindDevice(const std::string& strAddress)
{
    for (const Device& device : Devices())
    {
        if (device.strAddress == strAddress)
            return device;
    }
    return std::nullopt;
}

void Radio::StoreDevice(const Device& device)
{
    DeviceFiles::MakeFolders(DeviceFiles::FolderOf(kDevicesFile));
    regDocumentManager::Update(kDevicesFile, [&device](iniDocument& file) {
        bool bChanged = file.SetIntValue(device.strAddress, TYPE_ITEM, device.nType);
        for (const auto& [pszKey, pText] : TEXT_ITEMS)
            bChanged |= file.SetTextValue(device.strAddress, pszKey, device.*pText);
        for (const auto& [pszKey, pFlag] : FLAG_ITEMS)
            bChanged |= file.SetIntValue(device.strAddress, pszKey, device.*pFlag);
        return bChanged;
    });
}

std::optional<Device> Radio::FindKnown(const void* pInstance, const char* pszAddress) const
{
    if (!IsOpen(pInstance) || pszAddress == nullptr)
        return std::nullopt;

    const std::optional<Device> device = FindDevice(pszAddress);
    return device && device->bKnown ? device : std::nullopt;
}

BT_DEVICE_PROPERTY Radio::PropertyOf(const Device& device) const
{
    BT_DEVICE_PROPERTY property{};
    CopyToField(property.address, device.strAddress);
    CopyToField(property.name, device.strName);
    property.paired = device.bPaired;
    property.connected = device.strAddress == headset.strAddress;
    return property;
}

void Radio::Report(BT_EVENT eEvent, const std::string& strAddress)
{
    BT_MSG msg{};
    msg.bt_instance = Instance();
    msg.event = eEvent;
    if (const std::optional<Device> device = FindDevice(strAddress))
        msg.device = PropertyOf(*device);
    if (config.callback != nullptr)
        config.callback(&msg);
}

void Radio::FinishPairing(bool bPaired)
{
    std::optional<Device> device = FindDevice(std::exchange(strPairingWith, {}));
    if (!device)
        return;

    device->bPaired = bPaired;
    StoreDevice(*device);
    Report(BT_DEV_PAIR_CHANGED, device->strAddress);
}

void Radio::DropLinks()
{
    strPairingWith.clear();
    strProfileOf.clear();
    headset = {};
}
