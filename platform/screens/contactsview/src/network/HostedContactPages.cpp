#include "../ContactCommands.h"
#include "HostedContactForms.h"
#include "NetworkPages.h"

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/DirectoryApi.h>
#include <contactsview/DirectoryUI.h>
#include <misc/ClickAction.h>

#include <algorithm>
#include <optional>

using namespace NS_DIRECTORY;

namespace
{

CContactBroadSoftModel& HostedDirectory()
{
    return *CContactBroadSoftModel::GetInstance();
}

std::vector<std::string> NumbersOfHostedItem(const ContactBroadSoftItemData& item)
{
    std::vector vecNumbers = {item.strNumber, item.strExtension, item.strMobile};
    std::erase(vecNumbers, "");
    return vecNumbers;
}

ListRow RowOfHostedItem(const ContactBroadSoftItemData& item)
{
    const std::vector<std::string> vecNumbers = NumbersOfHostedItem(item);
    return {.strText = item.strName,
            .strDetail = vecNumbers.empty() ? "" : vecNumbers.front(),
            .strIcon = Directory_GetDefaultIcon(DIRECTORY_ICON_CONTACT),
            .nId = item.nType,
            .strId = item.strName + '\n' + item.strNumber + '\n' + item.strUserId};
}

/// One source, or the server's answer to a search of it.
class CHostedListPage : public std::enable_shared_from_this<CHostedListPage>
{
public:
    explicit CHostedListPage(int nIndex, std::optional<ContactBroadSoftItemData> criteria = {})
        : m_nIndex(nIndex), m_strAction(SourceAction(kHostedSourcePattern, nIndex)), m_criteria(std::move(criteria))
    {
    }

    void Open();

private:
    using ItemCommand = std::function<void(const ContactBroadSoftItemData&)>;

    ListCommand OnItem(const std::string& strLabel, ItemCommand fnRun, std::function<bool(int nType)> fnOffered = {});
    std::vector<ListCommand> Options();
    int Request(ContactBroadSoftListData& list, bool bNewSearch);
    std::string ListUrl() const;
    std::vector<ListRow> Rows(const std::string& strSearch);
    int ReadList(ContactBroadSoftListData& list);
    void Update();
    void Delete(const std::string& strName) const;

    const int m_nIndex;
    const std::string m_strAction;
    std::optional<ContactBroadSoftItemData> m_criteria;
    std::string m_strSearchUrl;
    std::string m_strLastSearch;
    bool m_bLoginRefused = false;
    CListPage* m_pPage = nullptr;
    std::list<ContactBroadSoftItemData> m_listItem;
};

void CHostedListPage::Open()
{
    ContactBroadSoftListData unused;
    Request(unused, m_criteria.has_value());
    m_strSearchUrl = HostedDirectory().GetCurrentUrl();

    const auto fnCall = [](const auto& item) { ChooseNumber(item.strName, NumbersOfHostedItem(item)); };
    const auto fnAdd = [this](CListPage&, const ListRow&) { OpenPersonalEntryForm(m_strAction, {}); };
    ListSpec spec{
        .fnRows = [self = shared_from_this()](const std::string& strSearch) { return self->Rows(strSearch); },
        .cmdOpen = OnItem(ChooseNumberLabel(), fnCall),
        .vecOptions = Options(),
        .bSearch = !m_criteria,
    };
    if (!m_criteria && HostedDirectory().IsPersonalV2(m_strAction))
        spec.vecKeys.push_back({"Add", fnAdd, false});

    m_pPage = &DirectoryPage_Open(std::move(spec));
    m_pPage->SetPageTitle(m_criteria ? Pages_Translate("Search Results")
                                     : HostedDirectory().GetConfiguredItemName(m_nIndex));
    m_pPage->Listen(HOSTED_NOTIFY_LIST_LOADED,
                    [this](msgObject& msg) { m_bLoginRefused = msg.lParam == HOSTED_LOAD_UNAUTHORIZED; });
    m_pPage->ReloadOn(HOSTED_NOTIFY_LIST_LOADED);
    m_pPage->ReloadOn(HOSTED_NOTIFY_EDIT_COMPLETED);
    m_pPage->Reload();
}

/// A command on the row's entry, if that is still listed. `fnOffered` takes the entry's BroadSoftItemType.
ListCommand CHostedListPage::OnItem(const std::string& strLabel, ItemCommand fnRun, std::function<bool(int)> fnOffered)
{
    const auto fnOnRow = [this, fnRun = std::move(fnRun)](CListPage&, const ListRow& row) {
        const auto isRow = [&](const auto& item) { return RowOfHostedItem(item).strId == row.strId; };
        if (const auto it = std::find_if(m_listItem.begin(), m_listItem.end(), isRow); it != m_listItem.end())
            fnRun(ContactBroadSoftItemData(*it));
    };
    return {strLabel, fnOnRow, true, [=](const ListRow& row) { return !fnOffered || fnOffered(row.nId); }};
}

std::vector<ListCommand> CHostedListPage::Options()
{
    using Item = const ContactBroadSoftItemData&;
    std::vector<ListCommand> vecOptions = {
        OnItem("Detail", OpenHostedDetail),
        OnItem(
            "Add to Contacts", [](Item item) { ReportCopiedContact(HostedDirectory().BroadSoft2Local(item.strName)); },
            [](int nType) { return nType != BST_ITEM_CUSTOM; }),
        OnItem(
            "Add to Blacklist", [](Item item) { ReportCopiedContact(HostedDirectory().BroadSoft2Black(item.strName)); },
            [](int nType) { return nType == BST_ITEM_GROUP || nType == BST_ITEM_PERSONAL; }),
    };
    if (m_criteria)
        return vecOptions;

    if (HostedDirectory().IsPersonalV2(m_strAction))
    {
        vecOptions.push_back(OnItem("Edit", [this](Item item) { OpenPersonalEntryForm(m_strAction, item); }));
        vecOptions.push_back(OnItem("Delete", [this](Item item) { Delete(item.strName); }));
    }
    const auto fnSearch = [this](CListPage&, const ListRow&) {
        OpenHostedSearchForm(m_strAction, [nIndex = m_nIndex](Item criteria) {
            std::make_shared<CHostedListPage>(nIndex, criteria)->Open();
        });
    };
    const auto canSearch = [this](const ListRow&) {
        return ListUrl() != kHostedAllContacts && HostedDirectory().GetListStatus(ListUrl()) == FILE_STATUS_LOADED;
    };
    vecOptions.push_back({"Search Server", fnSearch, false, canSearch});
    vecOptions.push_back({"Update", [this](CListPage&, const ListRow&) { Update(); }, false});
    return vecOptions;
}

int CHostedListPage::Request(ContactBroadSoftListData& list, bool bNewSearch)
{
    ContactBroadSoftItemData criteria = m_criteria.value_or(ContactBroadSoftItemData());
    return HostedDirectory().GetContactListByClickAction(&list, m_strAction, criteria, bNewSearch,
                                                         m_criteria.has_value());
}

std::string CHostedListPage::ListUrl() const
{
    return m_criteria ? m_strSearchUrl : HostedDirectory().GetCofigUrl(m_strAction);
}

/// Asking for a list that has failed would download it again, and its next failure would bring us back here.
int CHostedListPage::ReadList(ContactBroadSoftListData& list)
{
    const FileDownloadStatus eStatus = HostedDirectory().GetListStatus(ListUrl());
    if (eStatus == FILE_STATUS_FAILED)
        return NET_LIST_FAILED;

    // "All Contact" lists what there is, however its sources stand.
    const int nResult = Request(list, false);
    if (nResult == NET_LIST_OK && eStatus == FILE_STATUS_DOWNLOADING)
        return NET_LIST_DOWNLOADING;
    return nResult == NET_LIST_OK && eStatus == FILE_STATUS_NONE ? NET_LIST_FAILED : nResult;
}

std::vector<ListRow> CHostedListPage::Rows(const std::string& strSearch)
{
    if (m_pPage == nullptr)
        return {};

    ContactBroadSoftListData list;
    const int nResult = ReadList(list);
    // Unless the user has just typed, it is the list that has changed, and the hits that the model keeps are stale.
    if (std::exchange(m_strLastSearch, strSearch) == strSearch)
        HostedDirectory().Search(&list, ListUrl(), "");
    if (!strSearch.empty())
    {
        list.Reset();
        HostedDirectory().SearchLocal(&list, m_strAction, strSearch);
    }
    m_listItem = std::move(list.listItem);
    m_pPage->SetEmptyText(nResult == NET_LIST_FAILED && m_bLoginRefused ? "Wrong user name or password"
                                                                        : TextOfListResult(nResult));

    std::vector<ListRow> vecRows;
    std::transform(m_listItem.begin(), m_listItem.end(), std::back_inserter(vecRows), RowOfHostedItem);
    return vecRows;
}

void CHostedListPage::Update()
{
    if (!IsNetworkConnected())
        Pages_ShowNote(TextOfListResult(NET_LIST_NO_NETWORK));
    else if (!HostedDirectory().MyRemoveListByUrl(ListUrl()))
        HostedDirectory().Update();
}

void CHostedListPage::Delete(const std::string& strName) const
{
    Pages_Confirm("Delete the selected contact?", [strAction = m_strAction, strName] {
        std::list names = {strName};
        if (!HostedDirectory().DeleteContactsInPersonal(names, strAction))
            Pages_ShowNote(IsNetworkConnected() ? "Delete failed" : "Network unavailable");
    });
}

std::vector<ListRow> RowsOfHostedSources()
{
    std::vector<ListRow> vecRows;
    for (int nIndex = 0; nIndex < HostedDirectory().GetTotalConfigurableItemCount(); ++nIndex)
    {
        if (HostedDirectory().IsItemConfigured(nIndex))
            vecRows.push_back(RowOfSource(HostedDirectory().GetConfiguredItemName(nIndex),
                                          SourceAction(kHostedSourcePattern, nIndex)));
    }
    return vecRows;
}

bool OpenHostedSources(const SubMenuData&)
{
    // The custom directories join the sources when the server has named them.
    OpenSourceList(Pages_Translate("Network Directory"), RowsOfHostedSources).ReloadOn(HOSTED_NOTIFY_LIST_LOADED);
    return true;
}

bool OpenHostedSource(const SubMenuData& request)
{
    const int nIndex = CommonAPI_ParseIdByClickAction(request.m_strAction, kHostedSourcePattern);
    if (!HostedDirectory().IsItemConfigured(nIndex))
        return false;
    std::make_shared<CHostedListPage>(nIndex)->Open();
    return true;
}

} // namespace

void RegisterHostedContactPages()
{
    Pages_Register("broadsoft_contact_list.xml", OpenHostedSources);
    Pages_Register("broadsoft_phonebook_*", OpenHostedSource);
}

/// The group counts only the sources that have a name, as the key that holds it does.
bool DM_EnterBroadSoftUI(int nGroup, bool bEnterGroup, bool)
{
    const std::vector<ListRow> vecSources = RowsOfHostedSources();
    if (bEnterGroup && static_cast<size_t>(nGroup) < vecSources.size())
        return Pages_Open(SubMenuData(vecSources[nGroup].strId));
    return Pages_Open(SubMenuData(kHostedSourcesAction));
}
