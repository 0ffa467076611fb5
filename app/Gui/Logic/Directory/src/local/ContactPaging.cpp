// The pages of groups and contacts that the screens list.
#include <contacts/ContactGeneralModel.h>

#include "local/ContactRecords.h"

#include <contacts/DirectoryApi.h>
#include <misc/ClickAction.h>

namespace NS_DIRECTORY
{
namespace
{

/// Numbers the records that are listed, and appends those in the window that give a row. Whether a page exists is
/// judged by the whole list, so one just behind the listed records is empty and not refused.
template <class Row, class Record, class IsListed, class ToRow>
bool FillPage(PagedList<Row>* pPage, const std::vector<Record>& records, IsListed fnListed, ToRow fnToRow)
{
    const std::optional<PageWindow> window = pPage != nullptr ? pPage->WindowIn(records.size()) : std::nullopt;
    if (!window)
        return false;

    int nListed = 0;
    for (const Record& record : records)
    {
        if (!fnListed(record) || !window->Contains(nListed++))
            continue;
        if (std::optional<Row> row = fnToRow(record))
            pPage->m_listData.push_back(std::move(*row));
    }
    pPage->m_nTotalCount = nListed;
    return true;
}

} // namespace

bool CContactGeneralModel::GetGroupSimpleList(ContactGroupSimpleListData* pPage) const
{
    return FillPage(
        pPage, m_listGroupData, [](const GroupData& group) { return group.m_nId != GROUP_ID_BLACKLIST; },
        [](const GroupData& group) {
            return ContactGroupSimpleData{group.m_strDisplayName, group.m_nId};
        });
}

bool CContactGeneralModel::GetGroupList(ContactGroupListData* pPage, bool bWithBlacklist) const
{
    return FillPage(
        pPage, m_listGroupData,
        [=](const GroupData& group) { return bWithBlacklist || group.m_nId != GROUP_ID_BLACKLIST; }, MyGD2CGD);
}

bool CContactGeneralModel::GetContactListById(ContactGeneralItemListData* pPage, int nGroupId) const
{
    if (nGroupId < 0 || MyFindGroupById(nGroupId) == nullptr)
        return false;

    const auto fnToRow = [this, strIcon = Directory_GetDefaultIcon(DIRECTORY_ICON_CONTACT)](const ItemData& contact) {
        std::optional<ContactGeneralItemData> row = MyID2CGID(contact, m_listGroupData);
        if (row)
            row->m_strPhoto = strIcon;
        return row;
    };
    return FillPage(
        pPage, m_listItemData, [=](const ItemData& contact) { return contact.IsListedIn(nGroupId); }, fnToRow);
}

bool CContactGeneralModel::GetContactList(ContactGeneralItemListData* pPage, const std::string& strGroup) const
{
    return GetContactListById(pPage, MyGName2Id(strGroup));
}

bool CContactGeneralModel::GetContactListByClickAction(ContactGeneralItemListData* pPage,
                                                       const std::string& strAction) const
{
    return GetContactListById(pPage, CommonAPI_ParseIdByClickAction(strAction, LOCAL_CONTACT_ACTION_PATTERN));
}

bool CContactGeneralModel::GetFavorateList(ContactGeneralItemListData* pPage) const
{
    return FillPage(
        pPage, m_listItemData, [](const ItemData& contact) { return contact.m_bFavorate; },
        [this](const ItemData& contact) { return MyID2CGID(contact, m_listGroupData); });
}

} // namespace NS_DIRECTORY
