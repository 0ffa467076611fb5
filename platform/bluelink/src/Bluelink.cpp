#include "Radio.h"

#include <misc/CharField.h>

using RadioSimulator::Device;
using RadioSimulator::Fault;

namespace
{
constexpr char ADAPTER_ADDRESS[] = "02:00:5E:10:00:B1";
}

int bt_init(const BT_CONFIG* pConfig)
{
    if (pConfig == nullptr)
        return BT_FAILED;

    RadioLock()->config = *pConfig;
    return BT_OK;
}

void* bt_create_singleton(int nAdapter)
{
    const RadioLock radio;
    if (nAdapter != 0 || !radio->bPlugged)
        return nullptr;

    radio->bCreated = true;
    return radio->Instance();
}

void bt_destroy(void* pInstance)
{
    const RadioLock radio;
    if (pInstance != radio->Instance())
        return;

    radio->bCreated = false;
    radio->bPowered = false;
    radio->DropLinks();
}

int bt_power(void* pInstance, int nOn)
{
    const RadioLock radio;
    if (!radio->IsOpen(pInstance))
        return BT_FAILED;

    radio->bPowered = nOn != 0;
    if (!radio->bPowered)
        radio->DropLinks();
    return BT_OK;
}

int bt_set_name(void* pInstance, const char* pszName)
{
    const RadioLock radio;
    if (!radio->IsOpen(pInstance) || pszName == nullptr)
        return BT_FAILED;

    radio->strName = pszName;
    return BT_OK;
}

int bt_get_property(void* pInstance, BT_ADAPTER_PROPERTY* pProperty)
{
    const RadioLock radio;
    if (!radio->IsOpen(pInstance))
        return BT_FAILED;

    CopyToField(pProperty->address, ADAPTER_ADDRESS);
    CopyToField(pProperty->name, radio->strName);
    return BT_OK;
}

int bt_scan_device(void* pInstance)
{
    const RadioLock radio;
    if (!radio->IsOpen(pInstance) || !radio->bPowered)
        return BT_FAILED;

    for (Device& device : Radio::Devices())
    {
        if (!device.bInRange)
            continue;
        device.bKnown = true;
        Radio::StoreDevice(device);
        radio->Report(BT_FOUND_DEV, device.strAddress);
    }
    return BT_OK;
}

int bt_scan_device_stop(void* pInstance)
{
    const RadioLock radio;
    return radio->IsOpen(pInstance) && radio->eFault != Fault::StopScan ? BT_OK : BT_FAILED;
}

int bt_iterate_devices(void* pInstance, int nCursor, int* pNext, BT_DEVICE_PROPERTY* pProperty)
{
    const RadioLock radio;
    if (!radio->IsOpen(pInstance) || nCursor < 0 || (nCursor > 0 && radio->eFault == Fault::ListPastFirstDevice))
        return BT_FAILED;

    std::vector<Device> known = Radio::Devices();
    std::erase_if(known, [](const Device& device) { return !device.bKnown; });

    const auto nIndex = static_cast<size_t>(nCursor);
    *pProperty = nIndex < known.size() ? radio->PropertyOf(known[nIndex]) : BT_DEVICE_PROPERTY{};
    *pNext = nIndex + 1 < known.size() ? nCursor + 1 : 0;
    return BT_OK;
}

int bt_dev_get_type(void* pInstance, const char* pszAddress)
{
    const std::optional<Device> device = RadioLock()->FindKnown(pInstance, pszAddress);
    return device ? device->nType : BT_DEVICE_UNKNOWN;
}

int bt_dev_get_property(void* pInstance, const char* pszAddress, BT_DEVICE_PROPERTY* pProperty)
{
    const RadioLock radio;
    const std::optional<Device> device = radio->FindKnown(pInstance, pszAddress);
    if (!device)
        return BT_FAILED;

    *pProperty = radio->PropertyOf(*device);
    return BT_OK;
}

int bt_remove_device(void* pInstance, const char* pszAddress)
{
    const RadioLock radio;
    std::optional<Device> device = radio->FindKnown(pInstance, pszAddress);
    if (!device)
        return BT_FAILED;

    device->bKnown = false;
    device->bPaired = false;
    Radio::StoreDevice(*device);
    return BT_OK;
}

int bt_create_paired_device(void* pInstance, const char* pszAddress)
{
    const RadioLock radio;
    const std::optional<Device> device = radio->FindKnown(pInstance, pszAddress);
    if (!device || !device->bInRange)
        return BT_FAILED;

    radio->strPairingWith = device->strAddress;
    if (device->strPin.empty())
        radio->FinishPairing(true);
    else
        radio->Report(BT_REQ_PIN, device->strAddress);
    return BT_OK;
}

int bt_answer_pin(void* pInstance, const char* pszPin)
{
    const RadioLock radio;
    const std::optional<Device> device = radio->FindKnown(pInstance, radio->strPairingWith.c_str());
    if (!device || pszPin == nullptr)
        return BT_FAILED;

    radio->FinishPairing(device->strPin == pszPin);
    return BT_OK;
}

int bt_answer_authorize(void* pInstance, int /*nAllow*/)
{
    return RadioLock()->IsOpen(pInstance) ? BT_OK : BT_FAILED;
}
