#include "../ContactCommands.h"
#include "NetworkPages.h"

#include <baseview/FormPage.h>
#include <contacts/ContactRemoteModel.h>
#include <contacts/DirectoryApi.h>
#include <contactsview/DirectoryUI.h>
#include <misc/ClickAction.h>

using namespace NS_DIRECTORY;

namespace
{

CContactRemoteModel& RemoteBook()
{
    return *CContactRemoteModel::GetInstance();
}

std::string RemoteSourceName(int nSlot)
{
    const std::string strName = RemoteBook().GetConfiguredItemName(nSlot);
    return strName.empty() ? Pages_Translate("Remote Phonebook") + ' ' + std::to_string(nSlot + 1) : strName;
}

/// One source, on a single list that follows the model's current page into the menus and back out of them.
class CRemoteBookPage : public std::enable_shared_from_this<CRemoteBookPage>
{
public:
    explicit CRemoteBookPage(int nSlot) : m_nSlot(nSlot), m_strAction(SourceAction(kRemoteSourcePattern, nSlot)) {}

    void Open();

private:
    using Offer = std::function<bool(const ListRow&)>;

    /// The list keeps this object alive through its commands.
    ListCommand Command(const char* pszLabel, void (CRemoteBookPage::*pRun)(const ListRow&), bool bNeedsRow,
                        Offer fnOffered = {});
    std::vector<ListRow> Rows(const std::string& strSearch);
    int ReadCurrentPage();
    void ReadHits(const std::string& strSearch);
    const ContactRemoteItemData* ItemOf(const ListRow& row) const;
    bool IsEntry(const ListRow& row) const;
    void ShowFromTop();

    void Enter(const ListRow& row);
    void GoBack();
    void Call(const ListRow& row);
    void AddToContacts(const ListRow& row);
    void AddToBlacklist(const ListRow& row);
    void AskServer(const ListRow&);
    void ChooseLink(const ListRow&);
    void Update(const ListRow&);

    const int m_nSlot;
    const std::string m_strAction;
    CListPage* m_pPage = nullptr;
    std::vector<ContactRemoteItemData> m_vecItem; ///< by the rows' `nId`
    bool m_bShowsHits = false;                    ///< otherwise a row's `nId` is its position on the model's page
};

void CRemoteBookPage::Open()
{
    const auto isEntry = [this](const ListRow& row) { return IsEntry(row); };
    const auto isListedEntry = [this](const ListRow& row) { return IsEntry(row) && !m_bShowsHits; };
    const auto isSearchSource = [this](const ListRow&) { return RemoteBook().IsSearchType(m_strAction); };
    const auto hasLinks = [](const ListRow&) { return !RemoteBook().GetHotKeyNames().empty(); };

    RemoteBook().LeaveOut();
    m_pPage = &DirectoryPage_Open({
        .fnRows = [self = shared_from_this()](const std::string& strSearch) { return self->Rows(strSearch); },
        .cmdOpen = Command("Enter", &CRemoteBookPage::Enter, true),
        .vecKeys = {Command("Search", &CRemoteBookPage::AskServer, false, isSearchSource),
                    Command(ChooseNumberLabel().c_str(), &CRemoteBookPage::Call, true, isEntry)},
        .vecOptions = {Command("Add to Contacts", &CRemoteBookPage::AddToContacts, true, isEntry),
                       Command("Add to Blacklist", &CRemoteBookPage::AddToBlacklist, true, isListedEntry),
                       Command("Links", &CRemoteBookPage::ChooseLink, false, hasLinks),
                       Command("Update", &CRemoteBookPage::Update, false)},
        .bSearch = true,
    });
    m_pPage->OnBack([this] { GoBack(); });
    m_pPage->OnClose([] { RemoteBook().LeaveOut(); });
    for (const unsigned uChange :
         {REMOTE_NOTIFY_SOURCES_RELOADED, REMOTE_NOTIFY_PAGE_LOADED, REMOTE_NOTIFY_RELOAD_STARTED})
        m_pPage->ReloadOn(uChange);
    m_pPage->Reload();
}

ListCommand CRemoteBookPage::Command(const char* pszLabel, void (CRemoteBookPage::*pRun)(const ListRow&),
                                     bool bNeedsRow, Offer fnOffered)
{
    return {pszLabel, [self = shared_from_this(), pRun](CListPage&, const ListRow& row) { (*self.*pRun)(row); },
            bNeedsRow, std::move(fnOffered)};
}

std::vector<ListRow> CRemoteBookPage::Rows(const std::string& strSearch)
{
    if (m_pPage == nullptr)
        return {};

    const int nResult = ReadCurrentPage();
    m_bShowsHits = !strSearch.empty();
    if (m_bShowsHits)
        ReadHits(strSearch);
    const std::string strTitle = RemoteBook().GetTitle();
    m_pPage->SetPageTitle(strTitle.empty() ? RemoteSourceName(m_nSlot) : strTitle);
    m_pPage->SetEmptyText(TextOfListResult(nResult));

    std::vector<ListRow> vecRows;
    for (const ContactRemoteItemData& item : m_vecItem)
    {
        const bool bMenu = item.nType == REMOTE_ITEM_MENU;
        vecRows.push_back({.strText = item.strName,
                           .strDetail = item.listNumber.empty() ? "" : item.listNumber.front(),
                           .strIcon = Directory_GetDefaultIcon(bMenu ? DIRECTORY_ICON_GROUP : DIRECTORY_ICON_CONTACT),
                           .nId = static_cast<int>(vecRows.size())});
    }
    return vecRows;
}

int CRemoteBookPage::ReadCurrentPage()
{
    ContactRemoteListData list;
    int nResult = RemoteBook().GetContactList(&list);
    // There is no current page at first, and none after a reload has taken the sub-page away.
    if (nResult == NET_LIST_NO_URL || nResult == NET_LIST_ERROR)
        nResult = RemoteBook().GetContactListByClickAction(&list, m_strAction);
    m_vecItem.assign(list.listItem.begin(), list.listItem.end());
    return nResult;
}

void CRemoteBookPage::ReadHits(const std::string& strSearch)
{
    RemoteSearchListData search;
    search.strKey = strSearch;
    RemoteBook().Search(&search, m_nSlot, false);
    m_vecItem.clear();
    for (const RemoteSearchItemData& hit : search.listResult)
        m_vecItem.push_back({hit.nType, hit.strName, {hit.vecNumber.begin(), hit.vecNumber.end()}, {}});
}

/// Null when the page has changed under a row that a command still holds.
const ContactRemoteItemData* CRemoteBookPage::ItemOf(const ListRow& row) const
{
    const auto uIndex = static_cast<size_t>(row.nId);
    return uIndex < m_vecItem.size() && m_vecItem[uIndex].strName == row.strText ? &m_vecItem[uIndex] : nullptr;
}

bool CRemoteBookPage::IsEntry(const ListRow& row) const
{
    return ItemOf(row) != nullptr && ItemOf(row)->nType == REMOTE_ITEM_UNIT;
}

void CRemoteBookPage::ShowFromTop()
{
    m_pPage->Reload();
    m_pPage->SelectRow(0);
}

void CRemoteBookPage::Enter(const ListRow& row)
{
    if (IsEntry(row))
    {
        std::vector<ListRow> vecNumbers;
        for (const std::string& strNumber : ItemOf(row)->listNumber)
            vecNumbers.push_back({.strText = strNumber, .nId = static_cast<int>(vecNumbers.size())});
        const auto fnCall = [row](CListPage&, const ListRow& number) { ChooseNumber(row.strText, {number.strText}); };
        DirectoryPage_Open({.fnRows = [vecNumbers](const std::string&) { return vecNumbers; },
                            .cmdOpen = {ChooseNumberLabel(), fnCall},
                            .strEmptyText = "This contact has no number"})
            .SetPageTitle(row.strText);
        return;
    }

    int nResult = NET_LIST_ERROR;
    if (RemoteBook().EnterContactByIndex(row.nId, &nResult) == REMOTE_ITEM_MENU)
        ShowFromTop();
    else
        Pages_ShowNote(TextOfListResult(nResult));
}

void CRemoteBookPage::GoBack()
{
    if (RemoteBook().LeaveBack(false))
        ShowFromTop();
    else
        m_pPage->Close();
}

void CRemoteBookPage::Call(const ListRow& row)
{
    if (const ContactRemoteItemData* pItem = ItemOf(row))
        ChooseNumber(row.strText, {pItem->listNumber.begin(), pItem->listNumber.end()});
}

void CRemoteBookPage::AddToContacts(const ListRow& row)
{
    if (m_bShowsHits)
        OpenNewContactForm({.m_strDisplayName = row.strText, .m_strMobileNumber = row.strDetail});
    else if (IsEntry(row))
        ReportCopiedContact(RemoteBook().Remote2Local(row.nId));
}

void CRemoteBookPage::AddToBlacklist(const ListRow& row)
{
    if (IsEntry(row))
        ReportCopiedContact(RemoteBook().Remote2Black(row.nId));
}

void CRemoteBookPage::AskServer(const ListRow&)
{
    const auto fnAsk = [strAction = m_strAction](CFormPage& form) {
        ContactRemoteListData unused;
        RemoteBook().GetSearchListByClickAction(&unused, strAction, form.Text("key"), true);
        return true;
    };
    Pages_OpenForm({.strTitle = "Search",
                    .fnFields = [] { return std::vector{TextField("key", "Search for", "")}; },
                    .fnSave = fnAsk,
                    .strSaveLabel = "Search"});
}

/// The dial pad is taken by the search, so a page's hot keys are offered as a list.
void CRemoteBookPage::ChooseLink(const ListRow&)
{
    std::vector<ListRow> vecLinks;
    for (const std::string& strName : RemoteBook().GetHotKeyNames())
        vecLinks.push_back({.strText = strName, .nId = static_cast<uint8_t>(strName.front())});
    const auto fnFollow = [](CListPage& links, const ListRow& link) {
        ContactRemoteListData unused;
        RemoteBook().GetContactListBySoftkey(&unused, link.nId);
        links.Close();
    };
    DirectoryPage_Open({.strTitle = "Links",
                        .fnRows = [vecLinks](const std::string&) { return vecLinks; },
                        .cmdOpen = {"Enter", fnFollow}});
}

void CRemoteBookPage::Update(const ListRow&)
{
    // Only a reload of everything retries a source that has failed.
    const std::string strSource = RemoteBook().GetConfiguredItemUrl(m_nSlot);
    const bool bAll = RemoteBook().MyFindStatusByUrl(strSource) == FILE_STATUS_FAILED;
    if (RemoteBook().Update(bAll) != FILE_STATUS_DOWNLOADING)
        Pages_ShowNote(TextOfListResult(NET_LIST_FAILED));
}

std::vector<ListRow> RowsOfRemoteSources()
{
    std::vector<ListRow> vecRows;
    for (int nSlot = 0; nSlot < RemoteBook().GetTotalConfigurableItemCount(); ++nSlot)
    {
        if (RemoteBook().IsItemConfigured(nSlot))
            vecRows.push_back(RowOfSource(RemoteSourceName(nSlot), SourceAction(kRemoteSourcePattern, nSlot)));
    }
    return vecRows;
}

bool OpenRemoteSources(const SubMenuData&)
{
    const std::string strTitle = RemoteBook().GetDisplayName();
    OpenSourceList(strTitle.empty() ? Pages_Translate("Remote Contacts") : strTitle, RowsOfRemoteSources)
        .ReloadOn(REMOTE_NOTIFY_SOURCES_RELOADED);
    return true;
}

bool OpenRemoteSource(const SubMenuData& request)
{
    const int nSlot = CommonAPI_ParseIdByClickAction(request.m_strAction, kRemoteSourcePattern);
    if (!RemoteBook().IsItemConfigured(nSlot))
        return false;
    std::make_shared<CRemoteBookPage>(nSlot)->Open();
    return true;
}

} // namespace

void RegisterRemoteContactPages()
{
    Pages_Register("remote_contact_list.xml", OpenRemoteSources);
    Pages_Register("remote_phonebook_*", OpenRemoteSource);
}

bool DM_EnterRemoteDir(int nGroup, bool bEnterGroup, bool)
{
    if (bEnterGroup && RemoteBook().IsItemConfigured(nGroup))
        return Pages_Open(SubMenuData(SourceAction(kRemoteSourcePattern, nGroup)));
    return Pages_Open(SubMenuData(kRemoteSourcesAction));
}
