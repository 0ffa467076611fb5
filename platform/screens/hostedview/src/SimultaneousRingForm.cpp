#include "HostedPages.h"
#include "ServerForm.h"

#include <hostedfeatures/CallControlApi.h>

#include <algorithm>

namespace
{

/// A longer list from the server is shown whole.
constexpr size_t RING_SLOTS = 10;

std::string NumberId(size_t uSlot)
{
    return "number" + std::to_string(uSlot);
}

std::string ConfirmId(size_t uSlot)
{
    return "confirm" + std::to_string(uSlot);
}

SSimultaneousRing SettingsWithFreeSlots(int nLineID)
{
    SSimultaneousRing settings;
    SRP_GetSimultaneousRingInfo(settings, nLineID);
    settings.vecLocations.resize(std::max(settings.vecLocations.size(), RING_SLOTS));
    return settings;
}

/// A free slot appears once the one before it is in use.
std::vector<FormField> RingFields(int nLineID)
{
    const SSimultaneousRing settings = SettingsWithFreeSlots(nLineID);
    std::vector vecFields = {SwitchField("on", "Service", settings.bActive),
                             SwitchField("busy", "Ring During Calls", !settings.bDoNotRingIfOnCall)};
    for (size_t uSlot = 0; uSlot < settings.vecLocations.size(); ++uSlot)
    {
        const auto isUsed = [uSlot](const CFormPage& form) { return !form.Text(NumberId(uSlot)).empty(); };
        const auto isOffered = [=](const CFormPage& form) {
            return uSlot == 0 || isUsed(form) || !form.Text(NumberId(uSlot - 1)).empty() ||
                   form.IsChanged(NumberId(uSlot));
        };
        const auto& [bConfirm, strAddress] = settings.vecLocations[uSlot];
        const std::string strPlace = ' ' + std::to_string(uSlot + 1);
        vecFields.push_back(
            HostedNumberField(NumberId(uSlot), Pages_Translate("Number") + strPlace, strAddress).ShownIf(isOffered));
        vecFields.push_back(
            SwitchField(ConfirmId(uSlot), Pages_Translate("Confirm Answer") + strPlace, bConfirm).ShownIf(isUsed));
    }
    return vecFields;
}

bool SendRing(CFormPage& form, int nLineID)
{
    SSimultaneousRing settings = {form.Bool("on"), !form.Bool("busy")};
    auto& vecLocations = settings.vecLocations;
    const size_t uSlots = SettingsWithFreeSlots(nLineID).vecLocations.size();
    for (size_t uSlot = 0; uSlot < uSlots; ++uSlot)
    {
        const std::string strNumber = form.Text(NumberId(uSlot));
        const auto isSame = [&](const SSimRingLocation& other) { return other.strAddress == strNumber; };
        if (!CheckHostedNumber(form, NumberId(uSlot)))
            return false;
        if (std::any_of(vecLocations.begin(), vecLocations.end(), isSame))
            return form.Refuse("The number is already in the list", NumberId(uSlot));
        if (!strNumber.empty())
            vecLocations.push_back({form.Bool(ConfirmId(uSlot)), strNumber});
    }
    if (settings.bActive && vecLocations.empty())
        return form.Refuse("Enter a number", NumberId(0));

    SRP_SetSimultaneousRing(settings, nLineID);
    return true;
}

} // namespace

void OpenSimultaneousRingForm(int nLineID)
{
    OpenServerForm({
        .strTitle = "Simultaneous Ring",
        .fnQuery = [=] { SRP_QuerySimultaneousRing(nLineID); },
        .uReadNotification = SRP_NOTIFY_READ,
        .fnFields = [=] { return RingFields(nLineID); },
        .fnSend = [=](CFormPage& form) { return SendRing(form, nLineID); },
        .uSavedNotification = SRP_NOTIFY_SET,
        .uFailureNotification = SRP_NOTIFY_FAILED,
        .fnCancel = SRP_CancelRequest,
    });
}
