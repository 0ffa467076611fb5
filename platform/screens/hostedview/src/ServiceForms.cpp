#include "HostedPages.h"
#include "ServerForm.h"

#include <hostedfeatures/GroupNightForward.h>
#include <hostedfeatures/Mobility.h>

namespace
{

struct SwitchService
{
    const char* pszTitle;
    bool (*pfnQuery)(int nLineID);
    bool (*pfnGet)(int nLineID);
    bool (*pfnSet)(bool bOn, int nLineID);
    unsigned uReadNotification;
    unsigned uSavedNotification;
};

/// The caption is the field's id too.
constexpr std::pair<const char*, bool SMobility::*> MOBILITY_SWITCHES[] = {
    {"Click-to-Dial Calls", &SMobility::bAlertClickToDialCalls},
    {"Group Paging Calls", &SMobility::bAlertGroupPagingCalls},
    {"Diversion Inhibitor", &SMobility::bDiversionInhibitor},
    {"Confirm Answer", &SMobility::bRequireAnswerConfirmation},
    {"Call Control", &SMobility::bCallControl},
};

void OpenSwitchForm(const SwitchService& service, int nLineID)
{
    OpenServerForm({
        .strTitle = service.pszTitle,
        .fnQuery = [=] { service.pfnQuery(nLineID); },
        .uReadNotification = service.uReadNotification,
        .fnFields = [=] { return std::vector{SwitchField("on", "Service", service.pfnGet(nLineID))}; },
        .fnSend =
            [=](CFormPage& form) {
                service.pfnSet(form.Bool("on"), nLineID);
                return true;
            },
        .uSavedNotification = service.uSavedNotification,
        .uFailureNotification = CLID_NOTIFY_FAILED,
        .fnCancel = CLID_CancelRequest,
    });
}

std::vector<FormField> RemoteOfficeFields(int nLineID)
{
    SRemoteOffice state;
    RO_GetRemoteOfficeInfo(state, nLineID);
    return {SwitchField("on", "Service", state.bActive), HostedNumberField("number", "Number", state.strNumber)};
}

/// A service that is on needs somewhere to send the calls.
bool CheckTarget(CFormPage& form)
{
    if (form.Bool("on") && form.Text("number").empty())
        return form.Refuse("Enter a number", "number");
    return CheckHostedNumber(form, "number");
}

bool SendRemoteOffice(CFormPage& form, int nLineID)
{
    if (!CheckTarget(form))
        return false;
    RO_SetRemoteOffice(form.Bool("on"), form.Text("number").c_str(), nLineID);
    return true;
}

std::vector<FormField> MobilityFields(int nLineID)
{
    SMobility settings;
    CMobilityManager::GetInstance().GetMobilityInfo(settings, nLineID);
    std::vector vecFields = {
        SwitchField("on", "Service", settings.bActive),
        IndexField("phones", "Phones to Ring", settings.nPhonesToRing, {"Fixed", "Mobile", "Both"}),
        HostedNumberField("number", "Mobile Number", settings.strMobileNumber),
    };
    for (const auto& [pszCaption, pFlag] : MOBILITY_SWITCHES)
        vecFields.push_back(SwitchField(pszCaption, pszCaption, settings.*pFlag));
    return vecFields;
}

bool SendMobility(CFormPage& form, int nLineID)
{
    if (!CheckTarget(form))
        return false;

    SMobility settings = {form.Bool("on"), form.Int("phones"), form.Text("number")};
    for (const auto& [pszCaption, pFlag] : MOBILITY_SWITCHES)
        settings.*pFlag = form.Bool(pszCaption);
    CMobilityManager::GetInstance().SetMobility(settings, nLineID);
    return true;
}

std::vector<FormField> NightForwardFields(int nLineID)
{
    SGroupNightForward values;
    CGroupNightForwardManager::GetInstance().GetGroupNightForwardInfo(values, nLineID);
    return {InfoField("Mode", values.strMode), InfoField("Business Hours", values.strBusinessHoursName),
            InfoField("Holidays", values.strHolidayName)};
}

} // namespace

void OpenCallerIdForm(int nLineID)
{
    OpenSwitchForm({"Hide Number", CLID_QueryAnonymousCallState, CLID_GetAnonymousCallState, CLID_SetAnonymousCallState,
                    CLID_NOTIFY_BLOCKING_READ, CLID_NOTIFY_BLOCKING_SET},
                   nLineID);
}

void OpenAnonymousRejectionForm(int nLineID)
{
    OpenSwitchForm({"Reject Anonymous Calls", CLID_QueryAnonymousCallRejectionState,
                    CLID_GetAnonymousCallRejectionState, CLID_SetAnonymousCallRejectonState, CLID_NOTIFY_REJECTION_READ,
                    CLID_NOTIFY_REJECTION_SET},
                   nLineID);
}

void OpenRemoteOfficeForm(int nLineID)
{
    OpenServerForm({
        .strTitle = "Remote Office",
        .fnQuery = [=] { RO_QueryRemoteOffice(nLineID); },
        .uReadNotification = RO_NOTIFY_READ,
        .fnFields = [=] { return RemoteOfficeFields(nLineID); },
        .fnSend = [=](CFormPage& form) { return SendRemoteOffice(form, nLineID); },
        .uSavedNotification = RO_NOTIFY_SET,
        .uFailureNotification = RO_NOTIFY_FAILED,
        .fnCancel = RO_CancelRequest,
    });
}

void OpenMobilityForm(int nLineID)
{
    OpenServerForm({
        .strTitle = "Mobility",
        .fnQuery = [=] { CMobilityManager::GetInstance().QueryMobility(nLineID); },
        .uReadNotification = MBLT_NOTIFY_READ,
        .fnFields = [=] { return MobilityFields(nLineID); },
        .fnSend = [=](CFormPage& form) { return SendMobility(form, nLineID); },
        .uSavedNotification = MBLT_NOTIFY_SET,
        .uFailureNotification = MBLT_NOTIFY_FAILED,
        .fnCancel = [] { CMobilityManager::GetInstance().CancelRequest(); },
    });
}

/// Only to be read: setting this service sends the server no values.
void OpenNightForwardForm(int nLineID)
{
    OpenServerForm({
        .strTitle = "Night Forwarding",
        .fnQuery = [=] { CGroupNightForwardManager::GetInstance().QueryGroupNightForward(nLineID); },
        .uReadNotification = GNF_NOTIFY_READ,
        .fnFields = [=] { return NightForwardFields(nLineID); },
        .uFailureNotification = GNF_NOTIFY_FAILED,
        .fnCancel = [] { CGroupNightForwardManager::GetInstance().CancelRequest(); },
    });
}
