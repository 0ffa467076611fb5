#pragma once

#include <contacts/StoredContacts.h>
#include <workers/TaskActionCallbackBase.h>

#include <atomic>
#include <map>
#include <memory>
#include <set>

namespace NS_DIRECTORY
{

class CContactGeneralSearchHelper;
class CContactLocalSaveAction;
class CRIdGenerator;

/// The local contacts and their groups.
///
/// Every edit writes its file at once and notifies CONTACT_NOTIFY_CHANGED. If the write fails, the old file stays whole
/// and the list stays marked (MyGetContactDirty(), MyGetGroupDirty()) until a later write succeeds. A refused edit
/// changes nothing and records its reason with CommonUnits_SetErrorId(). While the files are being reloaded, all edits
/// and searches are refused with CONTACT_ERR_SYNCING.
///
/// GUI thread only, but for Search() and SearchWithMutlNumber(). Searches never read the lists themselves: they work on
/// an immutable copy, which each change replaces. The ring and photo of a hit are as they were at that time.
class CContactGeneralModel final : public NS_TA::CTaskActionCallbackBase
{
public:
    using ItemData = StoredContact;
    using GroupData = StoredGroup;
    using NameList = std::list<std::string>;

    /// The first call reads the files.
    static CContactGeneralModel* GetInstance();
    /// Writes nothing.
    static void ReleaseInstance();

    // Limits. A setter gives the previous value and leaves what is stored alone.

    /// With the two fixed groups.
    int GetMaxGroupCount() const { return m_nMaxGroupCount; }
    /// Without the blacklist.
    int GetMaxContactCount() const { return m_nMaxContactCount; }
    int GetMaxBlackCount() const { return m_nMaxBlackCount; }
    int SetMaxGroupCount(int nCount) { return std::exchange(m_nMaxGroupCount, nCount); }
    int SetMaxContactCount(int nCount) { return std::exchange(m_nMaxContactCount, nCount); }
    int SetMaxBlackCount(int nCount) { return std::exchange(m_nMaxBlackCount, nCount); }
    int GetCurrentGroupCount() const { return static_cast<int>(m_listGroupData.size()); }
    int GetCurrentContactCount() const;
    int GetCurrentBlackCount() const;
    int GetCurrentFavorateCount() const;

    // Editing contacts. Removals and operations on a list of names match case; the others do not.

    /// These four give -1 when refused. Any other result, 0 included, is a success: roughly the place in the group.
    int AddContactById(int nGroupId, const ContactGeneralItemData& data);
    int AddContact(const ContactGeneralItemData& data);
    int AddBlackContact(const ContactGeneralItemData& data);
    /// A name that differs only in case is no new name, and is not stored.
    int UpdateContactData(const std::string& strOldName, const ContactGeneralItemData& data);

    bool RemoveContact(const std::string& strName);
    /// In all lists of names, those that match nobody are ignored.
    bool RemoveContactList(const NameList& listNames);
    /// For "All Contacts" this removes the blacklisted contacts too.
    bool RemoveAllContactsByClickAction(const std::string& strAction);

    /// False, without an error, when the contact is in that group already.
    bool SetContactGroupId(const std::string& strName, int nGroupId);
    bool Local2Black(const std::string& strName);
    /// The contact ends up in no user group.
    bool Black2Local(const std::string& strName);
    /// Both give 0, -1 during a reload, or a CONTACT_ERROR. Either all of the contacts move, or none.
    int IsListCanMove(const NameList& listNames, const std::string& strGroup) const;
    int MoveListToGroup(const NameList& listNames, const std::string& strGroup);

    bool ToFavorateList(const NameList& listNames);
    bool RemoveFavorateList(const NameList& listNames);
    bool RemoveAllFavorates();

    // Editing groups. Their names are matched exactly.

    /// Both give the group's position, or -1.
    int AddGroup(const ContactGroupData& data);
    /// A fixed group can be renamed too, until the files are next read.
    int UpdateGroupData(const std::string& strOldName, const ContactGroupData& data);
    /// The contacts stay, in no user group.
    bool RemoveGroup(const std::string& strName);
    /// False when there was no user group.
    bool RemoveAllGroup();

    // Looking up groups. What is not found is -1, "" or false.

    int GetGroupIdByGroupName(const std::string& strName) const { return MyGName2Id(strName); }
    int GetGIdByGName(const std::string& strName) const { return MyGName2Id(strName); }
    bool IsGroupExist(const std::string& strName) const { return MyFindGroupByDisplayName(strName) != nullptr; }
    std::string GetGroupNameByIndex(int nPosition) const;
    bool GetGroupDataById(ContactGroupData* pData, int nGroupId) const;
    bool IsBlacklistIndex(int nPosition) const { return nPosition == GetCurrentGroupCount() - 1; }
    /// For "All Contacts" this counts the blacklisted contacts too.
    int MyGetContactCountByGroupId(int nGroupId) const;

    // Pages. False, with the record untouched, for null, an unknown group or a page that does not exist.

    /// Without the blacklist.
    bool GetGroupSimpleList(ContactGroupSimpleListData* pPage) const;
    bool GetGroupList(ContactGroupListData* pPage, bool bWithBlacklist) const;
    /// The rows of these three carry the contact icon in place of the photo: edit what GetContactData() gives.
    bool GetContactListById(ContactGeneralItemListData* pPage, int nGroupId) const;
    bool GetContactList(ContactGeneralItemListData* pPage, const std::string& strGroup) const;
    bool GetContactListByClickAction(ContactGeneralItemListData* pPage, const std::string& strAction) const;
    bool GetFavorateList(ContactGeneralItemListData* pPage) const;

    // Looking up contacts. Numbers match byte for byte, and the first contact by name wins. The server is not compared.

    std::string GetContactNameByPhoneNumber(const char* pNumber) const;
    /// The contact's own ring while its file exists, or else the group's.
    std::string GetContactRingByNumber(const char* pNumber, const char* pServer) const;
    /// As stored, whether or not the file exists.
    std::string GetContactImageByNumber(const char* pNumber, const char* pServer) const;
    bool GetContactDataByNumber(ContactGeneralItemData* pData, const char* pNumber) const;
    bool IsBlackContactNumber(const char* pNumber) const;
    bool IsContactExist(const std::string& strName) const { return MyFindContact(strName) != nullptr; }
    int GetContactGroupId(const std::string& strName) const;
    bool GetContactData(ContactGeneralItemData* pData, const std::string& strName) const;
    /// Despite its name, the name of the contact's group.
    std::string GetGroupRingByContact(const std::string& strName) const;

    // Searching. A key of keypad digits matches numbers and names spelt on the keypad; any other key matches names.

    /// Any thread may call these two. They append whole contacts. An empty key only forgets the last search.
    bool Search(ContactGeneralSearchItemListData* pPage, const std::string& strAction, const std::string& strKey);
    bool SearchWithMutlNumber(ContactGeneralSearchItemListData* pPage, const std::string& strAction,
                              const std::string& strKey);
    /// The receiver gets a CLocalContactSearchAction. A request that a newer one overtakes goes unanswered.
    bool SearchAsync(const std::string& strAction, const std::string& strKey, int nIndexFrom, int nCount,
                     NS_TA::CTaskActionCallbackBase* pReceiver);
    /// Only the window is taken from `pPage`.
    bool SearchWithMutlNumberAsync(ContactGeneralSearchItemListData* pPage, const std::string& strGroup,
                                   const std::string& strKey, NS_TA::CTaskActionCallbackBase* pReceiver);

    static bool CallOut(const std::string& strNumber, const std::string& strName, int nAccountId);

    // Files.

    /// False unless the file was read and all of it was taken.
    bool ReloadGroupXml();
    bool ReloadContactXml();
    /// Reads both files on a worker, and replaces the lists if both can be read. False if it could not be started.
    bool ReloadGroupAndItemByHttp();
    bool IsReloadGroupAndItemByHttp() const { return m_bReloading; }
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

    /// Write a list that is marked as changed. False if that fails.
    bool SaveGroupToXml();
    bool SaveContactToXml();
    /// False for another timer than the save timer.
    bool OnTimeoutSaveGroup(uintptr_t uTimerId);
    bool OnTimeoutSaveContact(uintptr_t uTimerId);
    /// Tells whoever watches the marker file which of the files have changed.
    static void SetContactUpdateMark(int nBits);
    bool ExportContactAndGroup(const std::string& strPath) const;

    bool MyGetContactDirty() const { return m_bContactDirty; }
    bool MyGetGroupDirty() const { return m_bGroupDirty; }

private:
    friend class CXPortBase;

    CContactGeneralModel();
    ~CContactGeneralModel() override;

    bool MyInit();
    bool MyLoadGroupFromXmlFile(const std::string& strFileName);
    bool MyLoadContactFromXmlFile(const std::string& strFileName);
    void MyLoadGroupFromTaskAction(const CContactLocalSaveAction& action);
    void MyLoadContactFromTaskAction(const CContactLocalSaveAction& action);
    static bool CreateContactGroupList(const std::string& strPath);
    /// Adds the fixed groups that are missing, tells whether one was, and sets the id generator behind all groups.
    bool MyCreateDefaultGroup(int nHighestId = GROUP_ID_BLACKLIST);
    void MyClearContactList();
    void MyClearGroupList();
    void MySetContactDirty(bool bDirty);
    void MySetGroupDirty(bool bDirty);
    void OnSaved(int nMarkBit);
    /// Hands the list, as it now is, to the searches and to the blacklist check. Every change of the list ends here.
    void PublishContacts();

    bool RefuseWhileReloading() const;
    /// Whether one more contact fits that group's side of the list; records the error if not.
    bool CheckRoomIn(int nGroupId) const;
    bool CheckRoomForMove(const ItemData& contact, int nGroupId) const;
    /// Without `bNameCalls` the call log is left as it is; whoever inserts that way names the calls afterwards.
    int MyInsertContact(ItemData contact, bool bMarkDirty, bool bNameCalls = true);
    int MyInsertContactNoCheckGroup(const ItemData& contact, bool bMarkDirty, bool bNameCalls = true);
    /// Takes in what a file holds, as if one by one in the file's order. False if any was refused.
    bool MyInsertLoadedContacts(const StoredContacts& contacts);
    void MyAppendSorted(const StoredContacts& contacts, const std::vector<size_t>& vecOrder,
                        std::vector<bool>& vecTaken);
    int RenameContact(StoredContacts::iterator itContact, const ItemData& renamed);
    void ChangeContact(ItemData& contact, ItemData changed);
    /// The first contact of each name, in list order.
    std::vector<size_t> PositionsOf(NameList listNames) const;
    void RemoveContactsAt(const std::vector<size_t>& vecPositions);
    /// Gives the contacts that value, and saves if any had another.
    template <class Value>
    void SetForAll(const NameList& listNames, Value ItemData::*pMember, Value value);

    int MyAddGroup(const ContactGroupData& data, int nGroupId);
    int MyInsertGroup(const GroupData& group, bool bMarkDirty);
    int FindPlaceForUserGroup(const std::string& strName) const;
    void MyUpdateAllContactGroupId(int nFromGroup, int nToGroup);

    const ItemData* MyFindContact(const std::string& strName) const;
    const ItemData* MyFindContactByNumber(const char* pNumber) const;
    const GroupData* MyFindGroupById(int nGroupId) const;
    const GroupData* MyFindGroupByDisplayName(const std::string& strName) const;
    int MyGName2Id(const std::string& strName) const;
    std::string MyGId2Name(int nGroupId) const;

    bool SearchNow(ContactGeneralSearchItemListData* pPage, const std::string& strAction, const std::string& strKey,
                   bool bMutlNumber);
    bool StartSearch(int nGroupId, const std::string& strKey, int nIndexFrom, int nCount, bool bMutlNumber,
                     NS_TA::CTaskActionCallbackBase* pReceiver);

    StoredGroups m_listGroupData;
    StoredContacts m_listItemData;
    /// The numbers of the blacklisted contacts: each incoming call is checked against them before it is answered.
    std::set<std::string, std::less<>> m_setBlackNumbers;
    const std::unique_ptr<CRIdGenerator> m_pIdGenerator;
    const std::unique_ptr<CContactGeneralSearchHelper> m_pSearchHelper;
    /// Shared by the asynchronous requests, so that each can narrow the result of the one before.
    const std::shared_ptr<CContactGeneralSearchHelper> m_pAsyncSearchHelper;

    int m_nMaxGroupCount;
    int m_nMaxContactCount;
    int m_nMaxBlackCount;
    bool m_bGroupDirty = false;
    bool m_bContactDirty = false;

    /// The reloads under way, by the number they were started under.
    std::map<unsigned, NS_TA::chReferObjectT<CContactLocalSaveAction>> m_mapReloads;
    unsigned m_uLastReloadStarted = 0;
    unsigned m_uLastReloadApplied = 0;
    std::atomic<bool> m_bReloading = false;
};

} // namespace NS_DIRECTORY
