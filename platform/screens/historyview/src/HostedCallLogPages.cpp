#include "HostedCallLogPages.h"

#include "CallRows.h"

#include <contactsview/DirectoryUI.h>
#include <history/BSCallLogModel.h>
#include <historyview/CallLogUI.h>
#include <misc/ClickAction.h>

namespace
{

using NS_CALLLOG::CBSCallLogModel;

CBSCallLogModel& HostedCalls()
{
    return *CBSCallLogModel::GetInstance();
}

std::string HostedListAction(int nSource)
{
    return "OpenSubPage(broadsoft_calllog_" + std::to_string(nSource + 1LL) + ")";
}

const char* TextOfHostedResult(int nResult)
{
    switch (nResult)
    {
    case NS_DIRECTORY::NET_LIST_OK:
        return "No calls";
    case NS_DIRECTORY::NET_LIST_DOWNLOADING:
        return "Loading...";
    case NS_DIRECTORY::NET_LIST_NO_NETWORK:
        return "Network unavailable";
    case NS_DIRECTORY::NET_LIST_NO_HOSTED_SOURCE:
        return "No address is configured";
    default:
        return "Download failed";
    }
}

/// Of the current list, ready to be shown and dialled.
std::vector<CallLogDetailData> ReadHostedCalls()
{
    std::vector<CallLogDetailData> vecCalls;
    for (CallLogDetailData call; HostedCalls().GetLogDetailByIndex(&call, static_cast<int>(vecCalls.size()));)
    {
        call.m_nStartTime = CBSCallLogModel::TransformTime2Time_t(call.m_strTime.c_str(), true);
        if (HostedCalls().IsAddCountryCode() && !call.m_strCountryCode.empty() && !call.m_strNumber.starts_with('+'))
            call.m_strNumber = '+' + call.m_strCountryCode + call.m_strNumber;
        if (call.m_strDisplayName.empty())
            call.m_strDisplayName = call.m_strNumber;
        vecCalls.push_back(call);
    }
    return vecCalls;
}

/// The calls on one page. They are kept here because asking the model for a failed list downloads it again, and a page
/// asks for its rows often.
struct HostedListView
{
    std::string strAction;
    std::vector<CallLogDetailData> vecCalls{};

    void Fetch(CListPage& page, bool bAfresh)
    {
        CallLogSimpleListData lines;
        const int nResult = HostedCalls().GetLogListByClickAction(&lines, strAction, {}, bAfresh);
        vecCalls = nResult == NS_DIRECTORY::NET_LIST_OK ? ReadHostedCalls() : std::vector<CallLogDetailData>();
        page.SetEmptyText(TextOfHostedResult(nResult));
        page.Reload();
    }

    void OnDownloadOver(CListPage& page, intptr_t nOutcome)
    {
        if (nOutcome == HOSTED_LOAD_OK)
            Fetch(page, false);
        else
            page.SetEmptyText(nOutcome == HOSTED_LOAD_UNAUTHORIZED ? "Authentication failed" : "Download failed");
    }

    std::vector<ListRow> Rows() const
    {
        std::vector<ListRow> vecRows;
        for (const CallLogDetailData& call : vecCalls)
        {
            vecRows.push_back(RowOfCall({call.m_strDisplayName, call.m_nStartTime, call.m_strNumber, call.m_eType}));
            vecRows.back().nId = static_cast<int>(vecRows.size()) - 1;
        }
        return vecRows;
    }
};

bool OpenHostedCallList(const SubMenuData& request)
{
    const int nSource = CommonAPI_ParseIdByClickAction(request.m_strAction, HOSTED_LOG_ACTION_PATTERN);
    if (!HostedCalls().IsItemConfigured(nSource))
        return false;

    const auto pView = std::make_shared<HostedListView>(HostedListView{HostedListAction(nSource)});
    const auto fnDetail = [pView](CListPage&, const ListRow& row) {
        if (row.nId < std::ssize(pView->vecCalls))
            OpenCallDetail(pView->vecCalls[row.nId]);
    };
    const auto fnAdd = [](CListPage&, const ListRow& row) { DM_AddContact(row.strText, row.strId, false); };
    const auto fnBlock = [](CListPage&, const ListRow& row) { DM_AddContact(row.strText, row.strId, true); };
    CListPage& page = Pages_OpenList(
        {.strTitle = HostedCalls().GetConfiguredItemName(nSource),
         .fnRows = [pView](const std::string&) { return pView->Rows(); },
         .cmdOpen = {"Send", [](CListPage&, const ListRow& row) { CallBack(row.strId, row.strText); }},
         .vecKeys = {{"Update", [pView](CListPage& list, const ListRow&) { pView->Fetch(list, true); }, false}},
         .vecOptions = {{"Detail", fnDetail}, {"Add to Contacts", fnAdd}, {"Add to Blacklist", fnBlock}}});

    page.Listen(HOSTED_LOG_NOTIFY_LOADED, [pView, &page](msgObject& msg) { pView->OnDownloadOver(page, msg.lParam); });
    page.Listen(HOSTED_LOG_NOTIFY_SOURCES_CHANGED, [pView, &page](msgObject&) { pView->Fetch(page, true); });
    page.OnClose([] { HostedCalls().CancelDownload(); });
    pView->Fetch(page, true);
    return true;
}

std::vector<ListRow> RowsOfHostedLists(const std::string&)
{
    std::vector<ListRow> vecRows;
    for (int nSource = 0; nSource < HostedCalls().GetTotalConfigurableItemCount(); ++nSource)
    {
        if (HostedCalls().IsItemConfigured(nSource))
            vecRows.push_back({.strText = Pages_Translate(HostedCalls().GetConfiguredItemName(nSource)),
                               .strId = HostedListAction(nSource)});
    }
    return vecRows;
}

bool OpenChoiceOfHostedLists(const SubMenuData& request)
{
    const std::string strTitle = HostedCalls().GetBSCallLogDisplayName();
    Pages_OpenList({.strTitle = strTitle.empty() ? "Network CallLog" : strTitle,
                    .fnRows = RowsOfHostedLists,
                    .cmdOpen = {"Enter", [](CListPage&, const ListRow& row) { Pages_Open(SubMenuData(row.strId)); }},
                    .strEmptyText = "No address is configured",
                    .nFirstRow = request.m_nReserved1})
        .ReloadOn(HOSTED_LOG_NOTIFY_SOURCES_CHANGED);
    return true;
}

} // namespace

void RegisterHostedCallLogPages()
{
    Pages_Register("broadsoft_calllog_list.xml", OpenChoiceOfHostedLists);
    Pages_Register("broadsoft_calllog_*", OpenHostedCallList);
}

bool CallLogUI_EnterBroadSoft(int nIndex, bool bEnterList, bool)
{
    if (!HostedCalls().IsBroadSoftCallLogConfigured())
        return false;
    if (bEnterList && HostedCalls().IsItemConfigured(nIndex))
        return Pages_Open(SubMenuData(HostedListAction(nIndex)));

    SubMenuData request("OpenCallLogPage(broadsoft_calllog_list.xml)");
    request.m_nReserved1 = nIndex;
    return Pages_Open(request);
}
