// Reading both files again on a worker, after somebody else has replaced them.
#include <contacts/ContactGeneralModel.h>

#include "ContactsLog.h"
#include "local/ContactFiles.h"
#include "local/ContactLocalSaveAction.h"
#include "local/ContactRecords.h"

#include <kvamsg/KvaMsgHandler.h>

#include <algorithm>

namespace NS_DIRECTORY
{

// Only queues the read; the lists change later, in OnTaskActionCallback(). False means that no
// action was accepted, so nothing is recorded and the model isn't marked as reloading.
bool CContactGeneralModel::ReloadGroupAndItemByHttp()
{
    const auto action = NS_TA::chReferObjectT<CContactLocalSaveAction>::Adopt(Directory_CreateLocalSaveAction());
    action->SetSync(false);
    action->SetRead(true);
    action->SetCallback(this);
    action->SetGroupDirty(true);
    action->SetItemDirty(true);
    action->SetGroupFilePath(ContactDataPath(GROUP_FILE_NAME));
    action->SetItemFilePath(ContactDataPath(CONTACT_FILE_NAME));
    if (!TaskAction_ExecAction(action.data()))
        return false;

    // The map's reference keeps the action for the callback to find, and the rising number records
    // the order in which reloads were started.
    m_mapReloads.emplace(++m_uLastReloadStarted, action);
    m_bReloading = true;
    KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_RELOAD, 0, CONTACT_RELOAD_STARTED);
    return true;
}

void CContactGeneralModel::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    CONTACTS_INFO("CContactGeneralModel::OnTaskActionCallback begin\n");
    const auto itReload =
        std::ranges::find_if(m_mapReloads, [pAction](const auto& reload) { return reload.second.data() == pAction; });
    if (itReload == m_mapReloads.end())
        return;

    // Copied out rather than bound by reference, so that the action outlives the erased map entry
    // while its lists are still read below.
    const auto [uReload, action] = *itReload;
    m_mapReloads.erase(itReload);
    if (action->IsOperationSucceed())
    {
        // Reloads run side by side, and one that was overtaken may have read older files.
        if (uReload > m_uLastReloadApplied)
        {
            // If reloads 1 and 2 both run and 2 comes back first, 2 is applied; 1 then fails the
            // test 1 > 2 and its lists are dropped.
            m_uLastReloadApplied = uReload;
            // Groups go first, because PublishContacts() looks up each contact's group in
            // m_listGroupData.
            MyLoadGroupFromTaskAction(*action.data());
            MyLoadContactFromTaskAction(*action.data());
        }
        KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_CHANGED, 0, 0);
    }
    // Stays true while another reload is out, so edits and searches are refused until the last one
    // has returned.
    m_bReloading = !m_mapReloads.empty();
    KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_RELOAD, 0, CONTACT_RELOAD_FINISHED);
}

void CContactGeneralModel::MyLoadGroupFromTaskAction(const CContactLocalSaveAction& action)
{
    MyClearGroupList();
    m_listGroupData = action.GetGroupList();

    // Starts at the blacklist's id, so an empty group list still gives a usable highest id.
    int nHighestId = GROUP_ID_BLACKLIST;
    for (GroupData& group : m_listGroupData)
    {
        RestoreFixedName(group);
        nHighestId = std::max(nHighestId, group.m_nId);
    }
    MyCreateDefaultGroup(nHighestId);
}

void CContactGeneralModel::MyLoadContactFromTaskAction(const CContactLocalSaveAction& action)
{
    MyClearContactList();
    m_listItemData = action.GetItemList();
    PublishContacts();

    // These point into m_listItemData and hold only until that list changes, so they are used at
    // once and not kept.
    std::vector<const StoredContact*> contacts;
    for (const ItemData& contact : m_listItemData)
        contacts.push_back(&contact);
    NameLoggedCallsOf(contacts);
}

// Methods that edit or search call this first and give up when it is true; the error is already
// set for the screens by then.
bool CContactGeneralModel::RefuseWhileReloading() const
{
    if (!m_bReloading)
        return false;

    CommonUnits_SetErrorId(CONTACT_ERR_SYNCING);
    return true;
}

} // namespace NS_DIRECTORY
