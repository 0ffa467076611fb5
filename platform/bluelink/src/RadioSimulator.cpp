/*
 * Lets a caller play the adapter and the headset: each function works on the shared radio state
 * under a RadioLock.
 */
#include "Radio.h"

namespace RadioSimulator
{

void PutDevice(const Device& device)
{
    const RadioLock radio;
    Radio::StoreDevice(device);
}

void PlugAdapter(bool bPlugged)
{
    const RadioLock radio;
    radio->bPlugged = bPlugged;
    radio->Report(bPlugged ? BT_ADAPTER_ADDED : BT_ADAPTER_REMOVED, radio->headset.strAddress);
    if (!bPlugged)
        radio->DropLinks();
}

void Report(BT_EVENT eEvent, const std::string& strAddress)
{
    const RadioLock radio;
    // Only the stored headset's own address clears it; the event is reported in either case.
    if (eEvent == BT_PF_HS_DISCONNECTED && strAddress == radio->headset.strAddress)
        radio->headset = {};
    radio->Report(eEvent, strAddress);
}

void SetFault(Fault eFault)
{
    RadioLock()->eFault = eFault;
}

Headset GetHeadset()
{
    return RadioLock()->headset;
}

} // namespace RadioSimulator
