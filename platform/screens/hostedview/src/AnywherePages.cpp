#include "HostedPages.h"
#include "ServerForm.h"

#include <baseview/ListPage.h>
#include <reachme/AnyWhereApi.h>

namespace
{

/// The caption is the field's id too.
constexpr std::pair<const char*, bool SAYWLocation::*> LOCATION_SWITCHES[] = {
    {"Location", &SAYWLocation::bActive},
    {"Diversion Inhibitor", &SAYWLocation::bUseDiversionInhibitor},
    {"Confirm Answer", &SAYWLocation::bAnswerConfirmationRequired},
    {"Call Control", &SAYWLocation::bCallControl},
};

std::vector<FormField> LocationFields(const SAYWLocation& location)
{
    std::vector vecFields = {
        HostedNumberField("number", "Number", location.strPhoneNumber).Required(),
        TextField("description", "Description", location.strDescription),
        HostedNumberField("alternate", "Alternate Number", location.strOutboundAlternateNumber),
    };
    for (const auto& [pszCaption, pFlag] : LOCATION_SWITCHES)
        vecFields.push_back(SwitchField(pszCaption, pszCaption, location.*pFlag));
    return vecFields;
}

/// An empty `strKnownNumber` stands for a new location.
bool SendLocation(CFormPage& form, const std::string& strKnownNumber)
{
    if (!CheckHostedNumber(form, "number") || !CheckHostedNumber(form, "alternate"))
        return false;
    if (form.IsChanged("number") && AnyWhere_CheckNumberExit(form.Text("number").c_str()))
        return form.Refuse("The number is already in the list", "number");

    SAYWLocation location = {.strPhoneNumber = form.Text("number"),
                             .strDescription = form.Text("description"),
                             .strOutboundAlternateNumber = form.Text("alternate")};
    for (const auto& [pszCaption, pFlag] : LOCATION_SWITCHES)
        location.*pFlag = form.Bool(pszCaption);

    if (strKnownNumber.empty())
        AnyWhere_RequestAddLocation(location);
    else
        AnyWhere_RequestModifyLocation(strKnownNumber, location);
    return true;
}

void AddLocation(CListPage&, const ListRow&)
{
    OpenServerForm({
        .strTitle = "New Location",
        .fnFields = [] { return LocationFields({.bActive = true}); },
        .fnSend = [](CFormPage& form) { return SendLocation(form, ""); },
        .uSavedNotification = ANYWHERE_NOTIFY_ADDED,
        .uFailureNotification = ANYWHERE_NOTIFY_FAILED,
        .pfnErrorCode = &msgObject::SignedLParam,
        .fnCancel = AnyWhere_CancelLatestRequest,
    });
}

std::vector<FormField> QueriedLocationFields()
{
    SAYWLocation location;
    return AnyWhere_GetLocationDetailQueryResult(location) ? LocationFields(location) : std::vector<FormField>();
}

void EditLocation(CListPage&, const ListRow& row)
{
    OpenServerForm({
        .strTitle = "Location",
        .fnQuery = [strNumber = row.strId] { AnyWhere_RequestLocationDetail(strNumber); },
        .uReadNotification = ANYWHERE_NOTIFY_DETAIL_READ,
        .fnFields = QueriedLocationFields,
        .fnSend = [strNumber = row.strId](CFormPage& form) { return SendLocation(form, strNumber); },
        .uSavedNotification = ANYWHERE_NOTIFY_MODIFIED,
        .uFailureNotification = ANYWHERE_NOTIFY_FAILED,
        .pfnErrorCode = &msgObject::SignedLParam,
        .fnCancel = AnyWhere_CancelLatestRequest,
    });
}

void DeleteLocation(CListPage& page, const ListRow& row)
{
    Pages_Confirm("Delete this location?",
                  page.WhileOpen([strNumber = row.strId] { AnyWhere_RequestDeleteLocation(strNumber); }));
}

void DeleteAllLocations(CListPage& page, const ListRow&)
{
    Pages_Confirm("Delete all locations?", page.WhileOpen(AnyWhere_RequestDeleteAllLocation));
}

std::vector<ListRow> LocationRows(const std::string&)
{
    SAYWLocationArray locations;
    AnyWhere_GetAllLocationsQueryResultList(locations);

    std::vector<ListRow> vecRows;
    for (const SAYWLocation& location : locations)
        vecRows.push_back({.strText = location.strPhoneNumber,
                           .strDetail = location.strDescription,
                           .eMark = location.bActive ? ROW_MARK_ON : ROW_MARK_OFF,
                           .strId = location.strPhoneNumber});
    return vecRows;
}

void ShowLocations(CListPage& page, const std::string& strEmptyText)
{
    page.SetEmptyText(strEmptyText);
    page.Reload();
}

void RefreshLocations(CListPage& page)
{
    AnyWhere_RequestAllLocationList();
    ShowLocations(page, "Loading...");
}

/// The forms report their own failures.
void OnLocationsFailure(CListPage& page, const msgObject& msg)
{
    const std::string strReason = DescribeRequestError(msg.SignedLParam());
    if (msg.wParam == ANYWHERE_ACTION_LIST)
    {
        ShowLocations(page, strReason);
    }
    else if (msg.wParam == ANYWHERE_ACTION_DELETE)
    {
        // The rest of a batch may have gone through.
        AnyWhere_CancelAllRequest();
        RefreshLocations(page);
        Pages_ShowNote(Pages_Translate("Delete failed") + ": " + strReason);
    }
}

} // namespace

void OpenAnywhereList(int nLineID)
{
    AnyWhere_SetLineID(nLineID);
    AnyWhere_RequestAllLocationList();

    CListPage& page = Pages_OpenList({
        .strTitle = "Anywhere",
        .fnRows = LocationRows,
        .cmdOpen = {"Edit", EditLocation},
        .vecKeys = {{"Add", AddLocation, false}},
        .vecOptions = {{"Delete", DeleteLocation}, {"Delete All", DeleteAllLocations}},
        .strEmptyText = "Loading...",
    });
    page.Listen(ANYWHERE_NOTIFY_LIST_READ, [&page](msgObject&) { ShowLocations(page, "No entries"); });
    page.Listen(ANYWHERE_NOTIFY_FAILED, [&page](msgObject& msg) { OnLocationsFailure(page, msg); });
    for (const unsigned uChanged : {ANYWHERE_NOTIFY_ADDED, ANYWHERE_NOTIFY_MODIFIED, ANYWHERE_NOTIFY_DELETED})
        page.Listen(uChanged, [&page](msgObject&) { RefreshLocations(page); });
    page.OnClose(AnyWhere_CancelAllRequest);
}
