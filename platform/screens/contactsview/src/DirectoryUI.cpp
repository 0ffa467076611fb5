/*
 * Shows the front page of the directories and registers the contact pages at start-up.
 * RowsOfSources() matches the configured shortcuts against DIRECTORY_SOURCES, and each row carries
 * only its index in that table. On "Enter", DM_EnterSources() uses the index to call the function
 * that opens the source.
 */
#include <contactsview/DirectoryUI.h>

#include "ContactCommands.h"
#include "LocalContactPages.h"
#include "network/NetworkPages.h"

#include <contacts/DirectoryApi.h>
#include <historyview/CallLogUI.h>

#include <algorithm>

namespace
{

struct DirectorySource
{
    const char* pszId;
    const char* pszTitle;
    // The front page passes 0 and false, so a directory opens with its choice of groups and not
    // inside one of them.
    bool (*pfnEnter)(int nIndex, bool bEnter, bool bFromIdle);
};

// The order here does not show on the page, where rows follow the shortcut list. It only gives the
// row ids: "history" is entry 1, so its row has id 1.
constexpr DirectorySource DIRECTORY_SOURCES[] = {
    {"localdirectory", "Local Directory", DM_EnterLocalDir},
    {"history", "History", CallLogUI_EnterLocal},
    {DIR_SOURCE_HOSTED_CALL_LOG, "Network CallLog", CallLogUI_EnterBroadSoft},
    {DIR_SOURCE_REMOTE, "Remote Contacts", DM_EnterRemoteDir},
    {DIR_SOURCE_LDAP, "LDAP", DM_EnterLDAPDir},
    {DIR_SOURCE_HOSTED, "Network Directory", DM_EnterBroadSoftUI},
};

/// A source that the phone has no page for is left out.
std::vector<ListRow> RowsOfSources(const std::string&)
{
    DirShortcutListData sources;
    Directory_GetShortcutList(&sources);

    std::vector<ListRow> vecRows;
    for (const DirShortcutData& source : sources.m_listData)
    {
        // The id is compared by content, as one side is a std::string.
        const auto pKnown = std::ranges::find(DIRECTORY_SOURCES, source.m_strIdName, &DirectorySource::pszId);
        if (pKnown != std::end(DIRECTORY_SOURCES))
            vecRows.push_back({.strText = Pages_Translate(pKnown->pszTitle),
                               .strIcon = Directory_GetGroupGeneralImage(),
                               .nId = static_cast<int>(pKnown - DIRECTORY_SOURCES)});
    }
    return vecRows;
}

} // namespace

void DM_InitData()
{
    RegisterLocalContactPages();
    RegisterRemoteContactPages();
    RegisterHostedContactPages();
    RegisterLdapPage();
}

bool DM_EnterSources(bool bFromIdle)
{
    // Captured by value, because the page outlives this call.
    const auto fnEnter = [=](CListPage&, const ListRow& row) {
        DIRECTORY_SOURCES[row.nId].pfnEnter(0, false, bFromIdle);
    };
    DirectoryPage_Open({.strTitle = "Directory", .fnRows = RowsOfSources, .cmdOpen = {"Enter", fnEnter}})
        .ReloadOn(CONTACT_NOTIFY_SOURCES_CHANGED);
    return true;
}
