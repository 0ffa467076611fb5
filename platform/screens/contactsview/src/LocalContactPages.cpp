/*
 * Builds the pages of the local contacts: the groups, the contacts of one group, the favourites
 * and the commands that edit them. The pages ask the model for their rows and reload on
 * CONTACT_NOTIFY_CHANGED, so a command changes the model and leaves the page alone. A contact row
 * is known by its display name in `strId`, a group row by the group ID in `nId`. The edits made
 * here report through ReportContactEdit(), which tells the user of a refusal or a failed save.
 */
#include "LocalContactPages.h"

#include "ContactCommands.h"
#include "ContactForms.h"

#include <contacts/ContactGeneralModel.h>
#include <contacts/DirectoryApi.h>
#include <contactsview/DirectoryUI.h>
#include <misc/ClickAction.h>
#include <padlock/KeyGuard.h>

#include <algorithm>

namespace
{

/// The id of the row, among the groups, that leads to the favourites.
constexpr int FAVORITES_ROW = -2;

NS_DIRECTORY::CContactGeneralModel& LocalContacts()
{
    return *NS_DIRECTORY::CContactGeneralModel::GetInstance();
}

// The number in the action is one above the group ID: ID 3 gives "local_contact_4". Adding 1LL
// makes the sum a long long, so the largest int does not overflow.
std::string LocalGroupAction(int nGroupId)
{
    return "OpenSubPage(local_contact_" + std::to_string(nGroupId + 1LL) + ")";
}

bool IsUserGroupId(int nGroupId)
{
    // Relies on the groups that users add having IDs above the blacklist's, and the built-in ones
    // not.
    return nGroupId > GROUP_ID_BLACKLIST;
}

// OpenContactsOfGroup() takes an empty name as the sign that there is no such group.
std::string LocalGroupName(int nGroupId)
{
    ContactGroupData group;
    LocalContacts().GetGroupDataById(&group, nGroupId);
    return group.m_strDisplayName;
}

/// What the user has named is never translated.
std::string LocalGroupTitle(int nGroupId)
{
    return IsUserGroupId(nGroupId) ? LocalGroupName(nGroupId) : Pages_Translate(LocalGroupName(nGroupId));
}

// The order sets the precedence: the first number left is the one shown in the contact's row. With
// no office number, mobile 202 and other 203, the result is {202, 203} and the row shows 202.
std::vector<std::string> NumbersOfContact(const ContactGeneralItemData& contact)
{
    std::vector vecNumbers = {contact.m_strOfficeNumber, contact.m_strMobileNumber, contact.m_strOtherNumber};
    std::erase(vecNumbers, "");
    return vecNumbers;
}

std::vector<ListRow> RowsOfContacts(const PagedList<ContactGeneralItemData>& contacts)
{
    std::vector<ListRow> vecRows;
    for (const ContactGeneralItemData& contact : contacts.m_listData)
    {
        const std::vector<std::string> vecNumbers = NumbersOfContact(contact);
        vecRows.push_back({.strText = contact.m_strDisplayName,
                           .strDetail = vecNumbers.empty() ? "" : vecNumbers.front(),
                           .strIcon = Directory_GetDefaultIcon(DIRECTORY_ICON_CONTACT),
                           .strId = contact.m_strDisplayName});
    }
    return vecRows;
}

std::vector<ListRow> RowsOfGroup(int nGroupId, const std::string& strSearch)
{
    if (strSearch.empty())
    {
        ContactGeneralItemListData contacts;
        LocalContacts().GetContactListById(&contacts, nGroupId);
        return RowsOfContacts(contacts);
    }
    // The search is told the group by its click action, not by its ID.
    ContactGeneralSearchItemListData hits;
    LocalContacts().Search(&hits, LocalGroupAction(nGroupId), strSearch);
    return RowsOfContacts(hits);
}

// The parameter is there to fit `fnRows` and is ignored. Its default lets IsFavoriteRow() call
// this without a text.
std::vector<ListRow> RowsOfFavorites(const std::string& = {})
{
    ContactGeneralItemListData favorites;
    LocalContacts().GetFavorateList(&favorites);
    return RowsOfContacts(favorites);
}

bool IsFavoriteRow(const ListRow& row)
{
    // Fetches the favourites anew for each row it is asked about, so the answer follows the model
    // even when the row is out of date.
    return std::ranges::count(RowsOfFavorites(), row.strId, &ListRow::strId) > 0;
}

bool IsBlacklistedRow(const ListRow& row)
{
    return LocalContacts().GetContactGroupId(row.strId) == GROUP_ID_BLACKLIST;
}

// Loads the contact again, since the row holds only its first number and not the account to call
// from. If the contact has been deleted meanwhile, the key does nothing.
void CallContactRow(CListPage&, const ListRow& row)
{
    ContactGeneralItemData contact;
    if (LocalContacts().GetContactData(&contact, row.strId))
        ChooseNumber(contact.m_strDisplayName, NumbersOfContact(contact), contact.m_nLine);
}

/// A command that edits the contact of the row, and reports how that went.
ListCommand ContactEdit(const char* pszLabel, bool (*pfnEdit)(const std::string& strName),
                        std::function<bool(const ListRow&)> fnOffered)
{
    // `pfnEdit` is a plain function pointer, so the lambdas passed for it cannot capture anything
    // and work from the name alone.
    return {pszLabel, [pfnEdit](CListPage&, const ListRow& row) { ReportContactEdit(pfnEdit(row.strId)); }, true,
            std::move(fnOffered)};
}

void ConfirmContactEdit(const char* pszQuestion, std::function<bool()> fnEdit)
{
    // The edit runs only once the user has answered, after the caller has returned. `fnEdit` must
    // therefore hold copies of what it needs, not references.
    Pages_Confirm(pszQuestion, [fnEdit = std::move(fnEdit)] { ReportContactEdit(fnEdit()); });
}

std::vector<ListCommand> ContactRowOptions()
{
    using Name = const std::string&;
    const auto fnDelete = [](CListPage&, const ListRow& row) {
        ConfirmContactEdit("Delete the selected contact?", [row] { return LocalContacts().RemoveContact(row.strId); });
    };
    // The favourites commands form a pair with opposite conditions, and so do the blacklist
    // commands. A row is thus offered just one of each pair.
    return {
        {"Edit", [](CListPage&, const ListRow& row) { OpenEditContactForm(row.strId); }},
        {"Delete", fnDelete},
        ContactEdit(
            "Add to Favorites", [](Name name) { return LocalContacts().ToFavorateList({name}); },
            std::not_fn(IsFavoriteRow)),
        ContactEdit(
            "Remove from Favorites", [](Name name) { return LocalContacts().RemoveFavorateList({name}); },
            IsFavoriteRow),
        ContactEdit(
            "Move to Blacklist", [](Name name) { return LocalContacts().Local2Black(name); },
            std::not_fn(IsBlacklistedRow)),
        ContactEdit(
            "Move to Contacts", [](Name name) { return LocalContacts().Black2Local(name); }, IsBlacklistedRow),
    };
}

/// By name, because clearing "All Contacts" by its click action would take the blacklist with it.
bool RemoveListedContacts(int nGroupId)
{
    std::list<std::string> listNames;
    // The empty search text takes in the whole group, so contacts that a search on the page has
    // filtered out are deleted too.
    for (const ListRow& row : RowsOfGroup(nGroupId, ""))
        listNames.push_back(row.strId);
    return LocalContacts().RemoveContactList(listNames);
}

bool OpenContactsOfGroup(int nGroupId)
{
    // The ID may come from a click action and need not belong to a group. False tells the caller
    // that no page came up.
    if (LocalGroupName(nGroupId).empty())
        return false;

    const auto fnAdd = [=](CListPage&, const ListRow&) {
        // The name is looked up when the key is pressed, so a group renamed while the page is open
        // is filled in under its new name.
        OpenNewContactForm({.m_strGroupName = LocalGroupName(nGroupId)});
    };
    const auto fnDeleteAll = [=](CListPage&, const ListRow&) {
        ConfirmContactEdit("Delete all contacts of this list?", [=] { return RemoveListedContacts(nGroupId); });
    };
    std::vector<ListCommand> vecOptions = ContactRowOptions();
    // Added here and not in ContactRowOptions(), because the favourites page shares those options
    // and has no group to clear.
    vecOptions.push_back({"Delete All", fnDeleteAll});

    CListPage& page =
        DirectoryPage_Open({.fnRows = [=](const std::string& strSearch) { return RowsOfGroup(nGroupId, strSearch); },
                            .cmdOpen = {ChooseNumberLabel(), CallContactRow},
                            .vecKeys = {{"Add", fnAdd, false}},
                            .vecOptions = vecOptions,
                            .bSearch = true,
                            .strEmptyText = "No contacts"});
    page.SetPageTitle(LocalGroupTitle(nGroupId));
    page.ReloadOn(CONTACT_NOTIFY_CHANGED);
    return true;
}

void OpenFavoriteContacts()
{
    // The commands of the group pages work here unchanged, as they need only the contact's name in
    // `strId`.
    DirectoryPage_Open({.strTitle = "Favorites",
                        .fnRows = RowsOfFavorites,
                        .cmdOpen = {ChooseNumberLabel(), CallContactRow},
                        .vecOptions = ContactRowOptions(),
                        .strEmptyText = "No contacts"})
        .ReloadOn(CONTACT_NOTIFY_CHANGED);
}

std::vector<ListRow> RowsOfLocalGroups(const std::string&)
{
    ContactGroupSimpleListData groups;
    LocalContacts().GetGroupSimpleList(&groups);

    std::vector<ListRow> vecRows;
    const auto fnAddRow = [&vecRows](const std::string& strText, int nCount, int nId) {
        // The values are given by position and must follow the member order of ListRow: text,
        // detail, icon, mark, id.
        vecRows.push_back({strText, std::to_string(nCount), Directory_GetGroupGeneralImage(), ROW_MARK_NONE, nId});
    };
    for (const auto& [strName, nGroupId] : groups.m_listData)
    {
        // "All Contacts" needs the total count and a translated title. The other groups show the
        // name that the model lists and their own count.
        if (nGroupId == GROUP_ID_ALL_CONTACTS)
            fnAddRow(LocalGroupTitle(nGroupId), LocalContacts().GetCurrentContactCount(), nGroupId);
        else
            fnAddRow(strName, LocalContacts().MyGetContactCountByGroupId(nGroupId), nGroupId);
    }
    // The row comes last, and only while there are favourites.
    if (const int nFavorites = LocalContacts().GetCurrentFavorateCount(); nFavorites > 0)
        fnAddRow(Pages_Translate("Favorites"), nFavorites, FAVORITES_ROW);
    return vecRows;
}

bool OpenLocalGroups(int nFirstRow)
{
    const auto fnEnter = [](CListPage&, const ListRow& row) {
        // This id is no group ID and must be caught before OpenContactsOfGroup() gets it.
        if (row.nId == FAVORITES_ROW)
            OpenFavoriteContacts();
        else
            OpenContactsOfGroup(row.nId);
    };
    const auto fnDelete = [](CListPage&, const ListRow& row) {
        // Removal and editing go by the row's text. That works because both are offered only for
        // user groups, whose names are listed untranslated.
        ConfirmContactEdit("Delete the selected group?", [row] { return LocalContacts().RemoveGroup(row.strText); });
    };
    const auto fnIsUserGroup = [](const ListRow& row) { return IsUserGroupId(row.nId); };

    DirectoryPage_Open({.strTitle = "Local Group",
                        .fnRows = RowsOfLocalGroups,
                        .cmdOpen = {"Enter", fnEnter},
                        .vecKeys = {{"Add Group", [](CListPage&, const ListRow&) { OpenGroupForm(""); }, false}},
                        .vecOptions = {{"Edit", [](CListPage&, const ListRow& row) { OpenGroupForm(row.strText); },
                                        true, fnIsUserGroup},
                                       {"Delete", fnDelete, true, fnIsUserGroup}},
                        .nFirstRow = nFirstRow})
        .ReloadOn(CONTACT_NOTIFY_CHANGED);
    return true;
}

/// A lock of the menu alone leaves the directory open. Any other asks for the PIN.
bool AreFunctionKeysUnlocked()
{
    return keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr);
}

} // namespace

void RegisterLocalContactPages()
{
    Pages_Register("local_contact_*", [](const SubMenuData& request) {
        // The group is worked out from the requested action, so one registration serves all
        // groups.
        return OpenContactsOfGroup(CommonAPI_ParseIdByClickAction(request.m_strAction, LOCAL_CONTACT_ACTION_PATTERN));
    });
}

bool DM_EnterLocalDir(int nGroup, bool bEnterGroup, bool)
{
    if (!AreFunctionKeysUnlocked())
        return false;

    // `nGroup` is a position, not an ID, and is turned into one by way of the group's name.
    const int nGroupId = Directory_GetGIdByGName(Directory_GetGroupNameByIndex(nGroup));
    // If no group was asked for, or the ID is negative, the list of groups opens instead, with
    // `nGroup` as its first row.
    return bEnterGroup && nGroupId >= 0 ? OpenContactsOfGroup(nGroupId) : OpenLocalGroups(nGroup);
}

bool DM_EnterLocalBlacklist(bool)
{
    // The lock is checked first, and if it holds, the group is not even looked up.
    return AreFunctionKeysUnlocked() && OpenContactsOfGroup(GROUP_ID_BLACKLIST);
}
