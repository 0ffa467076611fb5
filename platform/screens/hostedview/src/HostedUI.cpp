#include <hostedview/HostedUI.h>

#include "HostedPages.h"

#include <baseview/ListPage.h>
#include <holdbay/CallParkApi.h>
#include <hostedfeatures/CallControlApi.h>
#include <hostedrequests/XSIServer.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/LineState.h>

namespace
{

using LinePageOpener = void (*)(int nLineID);

constexpr std::pair<const char*, LinePageOpener> HOSTED_PAGES[] = {
    {"hosted_caller_id", OpenCallerIdForm},         {"hosted_anonymous_rejection", OpenAnonymousRejectionForm},
    {"hosted_remote_office", OpenRemoteOfficeForm}, {"hosted_simultaneous_ring", OpenSimultaneousRingForm},
    {"hosted_anywhere", OpenAnywhereList},          {"hosted_mobility", OpenMobilityForm},
    {"hosted_night_forward", OpenNightForwardForm},
};

std::vector<ListRow> HostedAccountRows()
{
    std::vector<ListRow> vecRows;
    for (int nLineID = 0; nLineID < USER_ACCOUNT_COUNT; ++nLineID)
    {
        if (BWCallControl_IsAccountXSIEnable(nLineID))
            vecRows.push_back({.strText = Pages_Translate("Account") + ' ' + std::to_string(nLineID + 1),
                               .strDetail = XSIServer::OfAccount(nLineID).strUserId,
                               .nId = nLineID});
    }
    return vecRows;
}

/// Asks for the account only when there is a choice.
void OpenForAnAccount(LinePageOpener fnOpen)
{
    const std::vector<ListRow> vecAccounts = HostedAccountRows();
    if (vecAccounts.size() == 1)
    {
        fnOpen(vecAccounts.front().nId);
        return;
    }
    Pages_OpenList({
        .fnRows = [](const std::string&) { return HostedAccountRows(); },
        .cmdOpen = {"Enter", [fnOpen](CListPage&, const ListRow& row) { fnOpen(row.nId); }},
        .strEmptyText = "No account has a hosted server",
    });
}

int ShowRetrieveFailure(msgObject& msg)
{
    Pages_ShowNote(msg.ExtraText());
    return 1;
}

} // namespace

void HostedUI_RegisterPages()
{
    for (const auto& page : HOSTED_PAGES)
    {
        Pages_Register(page.first, [fnOpen = page.second](const SubMenuData&) {
            OpenForAnAccount(fnOpen);
            return true;
        });
    }
    KvaMsgHandler_RegisterMsgHandle(CALLPARK_NOTIFY_RETRIEVE_FAILED, CALLPARK_NOTIFY_RETRIEVE_FAILED,
                                    ShowRetrieveFailure);
}
