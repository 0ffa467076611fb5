#include "Radio.h"

using RadioSimulator::Device;

namespace
{

bool Offers(const std::optional<Device>& device, int nServiceClass)
{
    if (!device || device->nType != BT_DEVICE_HEADSET)
        return false;
    return nServiceClass == BT_HEADSET_SVCLASS_ID || (nServiceClass == BT_HANDSFREE_SVCLASS_ID && device->bHandsFree);
}

int TellCall(const std::string& strCall)
{
    const RadioLock radio;
    if (radio->headset.strAddress.empty())
        return BT_FAILED;

    radio->headset.strCall = strCall;
    return BT_OK;
}

} // namespace

int bt_dev_search_service(void* pInstance, const char* pszAddress, int nServiceClass)
{
    return Offers(RadioLock()->FindKnown(pInstance, pszAddress), nServiceClass);
}

int bt_dev_is_set_profile(void* pInstance, const char* pszAddress, int nServiceClass)
{
    const RadioLock radio;
    return Offers(radio->FindKnown(pInstance, pszAddress), nServiceClass) && radio->strProfileOf == pszAddress;
}

int bt_dev_set_profile(void* pInstance, const char* pszAddress, int nServiceClass)
{
    const RadioLock radio;
    if (!Offers(radio->FindKnown(pInstance, pszAddress), nServiceClass))
        return BT_FAILED;

    radio->strProfileOf = pszAddress;
    return BT_OK;
}

int bt_dev_unset_profile(void* pInstance, const char* pszAddress, int nServiceClass)
{
    const RadioLock radio;
    if (!Offers(radio->FindKnown(pInstance, pszAddress), nServiceClass) || radio->strProfileOf != pszAddress)
        return BT_FAILED;

    radio->strProfileOf.clear();
    return BT_OK;
}

int bt_pf_hs_connect()
{
    const RadioLock radio;
    const std::optional<Device> device = Radio::FindDevice(radio->strProfileOf);
    if (!device || !device->bPaired || !device->bInRange || !radio->headset.strAddress.empty())
        return BT_FAILED;

    radio->headset.strAddress = device->strAddress;
    radio->Report(BT_PF_HS_CONNECTED, device->strAddress);
    return BT_OK;
}

int bt_pf_hs_disconnect()
{
    const RadioLock radio;
    if (radio->headset.strAddress.empty() || radio->eFault == RadioSimulator::Fault::Disconnect)
        return BT_FAILED;

    radio->Report(BT_PF_HS_DISCONNECTED, std::exchange(radio->headset, {}).strAddress);
    return BT_OK;
}

int bt_pf_hs_get_property(BT_HS_PROPERTY* pProperty)
{
    const RadioLock radio;
    if (radio->strProfileOf.empty())
        return BT_FAILED;

    pProperty->connected = radio->headset.strAddress == radio->strProfileOf;
    return BT_OK;
}

int bt_pf_hs_ring(int nOn)
{
    const RadioLock radio;
    if (radio->headset.strAddress.empty())
        return BT_FAILED;

    radio->headset.bRinging = nOn != 0;
    return BT_OK;
}

int bt_pf_hs_call_in(const char* pszNumber)
{
    return TellCall(std::string("in ") + pszNumber);
}

int bt_pf_hs_call_out(const char* pszNumber)
{
    return TellCall(std::string("out ") + pszNumber);
}

int bt_pf_hs_call_ans()
{
    return TellCall("answered");
}

int bt_pf_hs_call_end()
{
    return TellCall("");
}
