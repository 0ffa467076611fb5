#include "NetworkPages.h"

#include "../ContactCommands.h"

#include <contacts/DirectoryApi.h>
#include <contacts/DownloadStatus.h>

std::string SourceAction(const char* pszPattern, int nIndex)
{
    std::string strName = pszPattern;
    strName.pop_back();
    return "OpenSubPage(" + strName + std::to_string(nIndex + 1LL) + ")";
}

ListRow RowOfSource(const std::string& strName, const std::string& strAction)
{
    return {.strText = strName, .strIcon = Directory_GetGroupGeneralImage(), .strId = strAction};
}

CListPage& OpenSourceList(const std::string& strTitle, std::function<std::vector<ListRow>()> fnSources)
{
    CListPage& page = DirectoryPage_Open(
        {.fnRows = [fnSources = std::move(fnSources)](const std::string&) { return fnSources(); },
         .cmdOpen = {"Enter", [](CListPage&, const ListRow& row) { Pages_Open(SubMenuData(row.strId)); }},
         .strEmptyText = "No directory is configured"});
    page.SetPageTitle(strTitle);
    return page;
}

const char* TextOfListResult(int nResult)
{
    using namespace NS_DIRECTORY;
    switch (nResult)
    {
    case NET_LIST_OK:
        return "No contacts";
    case NET_LIST_DOWNLOADING:
        return "Loading...";
    case NET_LIST_NO_FILE:
    case NET_LIST_NO_URL:
    case NET_LIST_NO_REMOTE_SOURCE:
    case NET_LIST_NO_HOSTED_SOURCE:
        return "No address is configured";
    case NET_LIST_CANCELLED:
        return "Download cancelled";
    case NET_LIST_TOO_DEEP:
        return "Too many menu levels";
    default:
        return IsNetworkConnected() ? "Download failed" : "Network unavailable";
    }
}

void ReportCopiedContact(int nPosition)
{
    if (ReportContactEdit(nPosition >= 0))
        Pages_ShowNote("Contact saved");
}
