#pragma once

#include <contacts/StoredContacts.h>
#include <workers/TaskAction.h>

namespace NS_DIRECTORY
{

/// Reads or writes the group file and the contact file on a worker, with lists of its own. It succeeds only when both
/// files take part.
class CContactLocalSaveAction final : public NS_TA::CTaskAction
{
public:
    CContactLocalSaveAction() : CTaskAction(NS_TA::TA_REQUEST_CONTACT_FILE) {}

    bool Exec() override { return IsRead() ? Load() : Save(); }

    void SetGroupFilePath(const std::string& strPath) { m_strGroupFilePath = strPath; }
    void SetItemFilePath(const std::string& strPath) { m_strItemFilePath = strPath; }
    /// Whether that file takes part.
    void SetGroupDirty(bool bDirty) { m_bGroupDirty = bDirty; }
    void SetItemDirty(bool bDirty) { m_bItemDirty = bDirty; }
    bool IsGroupDirty() const { return m_bGroupDirty; }
    bool IsItemDirty() const { return m_bItemDirty; }

    void SetGroupList(const StoredGroups& groups) { m_listGroups = groups; }
    void SetItemList(const StoredContacts& contacts) { m_listItems = contacts; }
    /// After a read: in order, without empty or repeated names. Contacts are checked against no group and no limit.
    const StoredGroups& GetGroupList() const { return m_listGroups; }
    const StoredContacts& GetItemList() const { return m_listItems; }

private:
    bool Load();
    bool LoadGroup();
    bool LoadItem();
    bool Save();
    bool SaveGroup();
    bool SaveItem();

    StoredContacts m_listItems;
    StoredGroups m_listGroups;
    std::string m_strGroupFilePath;
    std::string m_strItemFilePath;
    bool m_bGroupDirty = false;
    bool m_bItemDirty = false;
};

} // namespace NS_DIRECTORY

/// With one reference, the caller's.
NS_DIRECTORY::CContactLocalSaveAction* Directory_CreateLocalSaveAction();
