#include "LocalCallLogPages.h"

#include "CallRows.h"

#include <contacts/ContactData.h>
#include <contactsview/DirectoryUI.h>
#include <history/CallLogModel.h>
#include <historyview/CallLogUI.h>
#include <misc/ClickAction.h>
#include <padlock/KeyGuard.h>

namespace
{

/// By CALL_LOG_LIST.
constexpr const char* CALL_LIST_TITLES[] = {"All Calls", "Missed Calls", "Placed Calls", "Received Calls",
                                            "Forwarded Calls"};

NS_CALLLOG::CCallLogModel& LocalCalls()
{
    return *NS_CALLLOG::CCallLogModel::GetInstance();
}

std::vector<ListRow> RowsOfCallList(const std::string& strList)
{
    CallLogSimpleListData calls;
    LocalCalls().GetLogListByClickAction(&calls, strList);

    std::vector<ListRow> vecRows;
    for (const CallLogSimpleData& call : calls.m_listData)
        vecRows.push_back(RowOfCall(call));
    return vecRows;
}

/// The row's position now, which a call logged since the page was filled has shifted; -1 when its entry is gone.
int FindCallOfRow(const std::string& strList, const ListRow& row, CallLogDetailData& call)
{
    for (int nIndex = 0; LocalCalls().GetLogDetailByClickAction(&call, strList, nIndex); ++nIndex)
    {
        if (call.m_nStartTime == row.nId && call.m_strNumber == row.strId)
            return nIndex;
    }
    return -1;
}

std::vector<ListCommand> CallRowOptions(const std::string& strList)
{
    const auto fnDetail = [strList](CListPage&, const ListRow& row) {
        if (CallLogDetailData call; FindCallOfRow(strList, row, call) >= 0)
            OpenCallDetail(call);
    };
    const auto fnDelete = [strList](CListPage&, const ListRow& row) {
        CallLogDetailData call;
        LocalCalls().RemoveLog(strList, FindCallOfRow(strList, row, call));
    };
    const auto fnDeleteAll = [strList](CListPage&, const ListRow&) {
        Pages_Confirm("Delete all calls of this list?",
                      [strList] { LocalCalls().RemoveAllLogsByClickAction(strList); });
    };
    return {
        {"Detail", fnDetail},
        {"Edit and Dial", [](CListPage&, const ListRow& row) { NS_CALLLOG::CCallLogModel::EnterTalkUI(row.strId); }},
        {"Add to Contacts", [](CListPage&, const ListRow& row) { DM_AddContact(row.strText, row.strId, false); }},
        {"Add to Blacklist", [](CListPage&, const ListRow& row) { DM_AddContact(row.strText, row.strId, true); }},
        {"Delete", fnDelete},
        {"Delete All", fnDeleteAll},
    };
}

/// `bOverChoice` says that the choice of lists lies below, so that Back leads there already.
bool OpenCallList(int nList, bool bOverChoice)
{
    if (nList < 0 || nList >= std::ssize(CALL_LIST_TITLES))
        return false;

    std::vector<ListCommand> vecKeys;
    const auto fnChooseList = [nList](CListPage& page, const ListRow&) {
        page.Close();
        CallLogUI_EnterLocal(nList, false, true);
    };
    if (!bOverChoice)
        vecKeys.push_back({"Lists", fnChooseList, false});

    const std::string strList = CallLogListAction(static_cast<CALL_LOG_LIST>(nList));
    Pages_OpenList({.strTitle = CALL_LIST_TITLES[nList],
                    .fnRows = [strList](const std::string&) { return RowsOfCallList(strList); },
                    .cmdOpen = {"Send", [](CListPage&, const ListRow& row) { CallBack(row.strId, row.strText); }},
                    .vecKeys = vecKeys,
                    .vecOptions = CallRowOptions(strList),
                    .strEmptyText = "No calls"})
        .ReloadOn(CONTACT_NOTIFY_CHANGED);
    return true;
}

std::vector<ListRow> RowsOfCallLists(const std::string&)
{
    std::vector<ListRow> vecRows;
    for (const char* pszTitle : CALL_LIST_TITLES)
    {
        const auto eList = static_cast<CALL_LOG_LIST>(vecRows.size());
        const bool bCountsNew = eList == CALL_LOG_MISSED || eList == CALL_LOG_FORWARDED;
        const int nNew = bCountsNew ? LocalCalls().GetLogCountByClickAction(CallLogListAction(eList)) : 0;
        vecRows.push_back({.strText = Pages_Translate(pszTitle),
                           .strDetail = nNew > 0 ? std::to_string(nNew) + " " + Pages_Translate("new") : "",
                           .nId = eList});
    }
    return vecRows;
}

bool OpenChoiceOfCallLists(int nFirstRow)
{
    Pages_OpenList({.strTitle = "Local CallLog",
                    .fnRows = RowsOfCallLists,
                    .cmdOpen = {"Enter", [](CListPage&, const ListRow& row) { OpenCallList(row.nId, true); }},
                    .nFirstRow = nFirstRow});
    return true;
}

} // namespace

void RegisterLocalCallLogPages()
{
    Pages_Register("call_log_*", [](const SubMenuData& request) {
        return OpenCallList(CommonAPI_ParseIdByClickAction(request.m_strAction, CALL_LOG_ACTION_PATTERN), false);
    });
}

bool CallLogUI_EnterLocal(int nIndex, bool bEnterList, bool)
{
    // A lock of the menu alone leaves the call log open. Any other asks for the PIN, also from a pop-up.
    if (!keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr))
        return false;
    return (bEnterList && OpenCallList(nIndex, false)) || OpenChoiceOfCallLists(nIndex);
}
