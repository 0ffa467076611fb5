// The model's life, and its files.
#include <contacts/ContactGeneralModel.h>

#include "ContactsLog.h"
#include "local/ContactFiles.h"
#include "local/ContactGeneralSearchHelper.h"
#include "local/ContactLocalSaveAction.h"
#include "local/ContactRecords.h"
#include "local/RIdGenerator.h"

#include <history/CallLogApi.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <kva/Timer.h>
#include <kvamsg/KvaMsgHandler.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

// One timer serves both lists: both timeout handlers answer to this id, and OnSaved stops it only
// once neither list is waiting to be saved.
constexpr uintptr_t CONTACT_SAVE_TIMER = 83179;
constexpr char UPDATE_MARK_FILE[] = "/tmp/contact_update_mark.ini";

// No lock guards this pointer, so the first GetInstance and ReleaseInstance must not run alongside
// other calls.
CContactGeneralModel* g_pGeneralModel = nullptr;

} // namespace

CContactGeneralModel* CContactGeneralModel::GetInstance()
{
    if (g_pGeneralModel == nullptr)
    {
        // Known before it loads, since loading calls other libraries, which may ask for it.
        g_pGeneralModel = new CContactGeneralModel;
        // The result is not passed on: callers get a model even when a file could not be read,
        // with at least the fixed groups tried.
        g_pGeneralModel->MyInit();
    }
    return g_pGeneralModel;
}

void CContactGeneralModel::ReleaseInstance()
{
    // The pointer is cleared as part of the release, so a second release deletes null, which does
    // nothing, and a later GetInstance loads the files afresh.
    delete std::exchange(g_pGeneralModel, nullptr);
}

// Sets up only helpers and limits. Reading the files is left to MyInit, which needs the instance
// to be registered already.
CContactGeneralModel::CContactGeneralModel()
    : m_pIdGenerator(std::make_unique<CRIdGenerator>()),
      m_pSearchHelper(std::make_unique<CContactGeneralSearchHelper>()),
      m_pAsyncSearchHelper(std::make_shared<CContactGeneralSearchHelper>()), m_nMaxGroupCount(DEFAULT_MAX_GROUPS),
      m_nMaxContactCount(DEFAULT_MAX_CONTACTS), m_nMaxBlackCount(DEFAULT_MAX_BLACKLISTED)
{
}

CContactGeneralModel::~CContactGeneralModel()
{
    // Stopped before the lists go, so that no timeout is left to reach a deleted model.
    timerKillThreadTimer(CONTACT_SAVE_TIMER);
    MyClearContactList();
}

bool CContactGeneralModel::MyInit()
{
    // A save that a power cut stopped leaves its temporary file, which nothing else would remove.
    for (const char* pszName : {GROUP_FILE_NAME, CONTACT_FILE_NAME})
        DeviceFiles::RemoveLeftovers(ContactDataPath(pszName));
    // Groups must come first, because a contact whose group is not found is moved to "All
    // Contacts". Two separate variables make sure that the contacts are loaded even when the
    // groups fail.
    const bool bGroups = MyLoadGroupFromXmlFile(GROUP_FILE_NAME);
    const bool bContacts = MyLoadContactFromXmlFile(CONTACT_FILE_NAME);
    return bGroups && bContacts;
}

bool CContactGeneralModel::ReloadGroupXml()
{
    MyClearGroupList();
    const bool bComplete = MyLoadGroupFromXmlFile(GROUP_FILE_NAME);
    // Neither clearing nor loading the groups publishes by itself, unless the load had to correct
    // something, so it is done here for the new names.
    PublishContacts();
    return bComplete;
}

bool CContactGeneralModel::ReloadContactXml()
{
    // Clearing already publishes the empty list. If the file then cannot be read, the list stays
    // empty.
    MyClearContactList();
    return MyLoadContactFromXmlFile(CONTACT_FILE_NAME);
}

bool CContactGeneralModel::MyLoadGroupFromXmlFile(const std::string& strFileName)
{
    const std::string strPath = ContactDataPath(strFileName);
    // A missing file is created with the default groups and then read like any other, so there is
    // one path for loading.
    if (!DeviceFiles::Exists(strPath))
        CreateContactGroupList(strPath);

    std::optional<StoredGroups> groups = ReadGroupFile(strPath);
    if (!groups)
    {
        CONTACTS_WARN("Local contact: cannot read %s\n", strPath.c_str());
        // These groups exist only in memory. The list is not marked dirty, so loading does not
        // write over the file that could not be read.
        MyCreateDefaultGroup();
        return false;
    }

    bool bCorrected = false;
    bool bComplete = true;
    int nHighestId = GROUP_ID_BLACKLIST;
    for (StoredGroup& group : *groups)
    {
        // Taken before the insertion, so that the id of a refused group counts too.
        nHighestId = std::max(nHighestId, group.m_nId);
        bCorrected |= RestoreFixedName(group);
        // The right side of &= is always evaluated, so a refused group does not keep those behind
        // it from being loaded. Passing false avoids a save for each group; corrections are saved
        // together after the loop.
        bComplete &= MyInsertGroup(group, false) != REFUSED;
    }
    bCorrected |= MyCreateDefaultGroup(nHighestId);
    if (bCorrected)
        MySetGroupDirty(true);
    return bComplete;
}

bool CContactGeneralModel::MyLoadContactFromXmlFile(const std::string& strFileName)
{
    const std::optional<StoredContacts> contacts = ReadContactFile(ContactDataPath(strFileName));
    if (!contacts)
    {
        CONTACTS_WARN("Local contact: cannot read %s\n", ContactDataPath(strFileName).c_str());
        return false;
    }

    // False means that some contacts were left out, for lack of room or because of a repeated
    // name. The others are loaded and published all the same.
    const bool bComplete = MyInsertLoadedContacts(*contacts);
    PublishContacts();
    return bComplete;
}

bool CContactGeneralModel::CreateContactGroupList(const std::string& strPath)
{
    return WriteGroupFile(strPath, {FixedGroup(GROUP_ID_ALL_CONTACTS),
                                    FixedGroup(GROUP_ID_BLACKLIST),
                                    {2, "Company"},
                                    {3, "Family"},
                                    {4, "Friend"}});
}

// Adds whichever fixed groups are missing and reports whether it did, leaving it to the caller to
// save. The id generator is set in either case.
bool CContactGeneralModel::MyCreateDefaultGroup(int nHighestId)
{
    bool bAdded = false;
    for (const int nGroupId : {GROUP_ID_ALL_CONTACTS, GROUP_ID_BLACKLIST})
    {
        if (MyFindGroupById(nGroupId) == nullptr)
        {
            MyInsertGroup(FixedGroup(nGroupId), false);
            bAdded = true;
        }
    }
    m_pIdGenerator->SetBegin(nHighestId);
    return bAdded;
}

void CContactGeneralModel::MyClearGroupList()
{
    m_listGroupData.clear();
    // The flag has to go with the list. If it stayed set, the next timeout or OnSaved would write
    // the emptied list over the file.
    m_bGroupDirty = false;
}

void CContactGeneralModel::MyClearContactList()
{
    m_listItemData.clear();
    m_bContactDirty = false;
    // Names in the call log come from the contacts, so they go too; loading contacts names the
    // calls again.
    CallLog_ResetLogContactName();
    PublishContacts();
}

void CContactGeneralModel::MySetContactDirty(bool bDirty)
{
    m_bContactDirty = bDirty;
    if (!bDirty)
        return;

    PublishContacts();
    // Saves at once. On success SaveContactToXml calls back with false, which returns early above,
    // so this does not recurse further. On failure the flag stays set for a later try, and the app
    // is notified either way.
    SaveContactToXml();
    KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_CHANGED, 0, 0);
}

void CContactGeneralModel::MySetGroupDirty(bool bDirty)
{
    m_bGroupDirty = bDirty;
    if (!bDirty)
        return;

    // Search results carry the names of the groups.
    PublishContacts();
    SaveGroupToXml();
    KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_CHANGED, 0, 0);
}

bool CContactGeneralModel::SaveGroupToXml()
{
    if (!m_bGroupDirty)
        return true;
    if (!WriteGroupFile(ContactDataPath(GROUP_FILE_NAME), m_listGroupData))
    {
        CONTACTS_WARN("Local contact: cannot write %s\n", GROUP_FILE_NAME);
        return false;
    }

    // Cleared before OnSaved, which would otherwise find the groups still dirty and save them
    // again without end.
    MySetGroupDirty(false);
    OnSaved(UPDATE_MARK_GROUPS);
    return true;
}

bool CContactGeneralModel::SaveContactToXml()
{
    if (!m_bContactDirty)
        return true;
    if (!WriteContactFile(ContactDataPath(CONTACT_FILE_NAME), m_listItemData))
    {
        CONTACTS_WARN("Local contact: cannot write %s\n", CONTACT_FILE_NAME);
        return false;
    }

    MySetContactDirty(false);
    OnSaved(UPDATE_MARK_CONTACTS);
    return true;
}

// Called after a successful write, when the saver has cleared its own flag, so at most the other
// list is still dirty. If contacts failed earlier and groups now succeed, the contacts are written
// next, and their own OnSaved finds nothing left and stops the timer. A failed retry does not come
// back here, which ends the chain.
void CContactGeneralModel::OnSaved(int nMarkBit)
{
    SetContactUpdateMark(nMarkBit);

    // A list whose last write failed gets another try, now that writing works again.
    if (m_bGroupDirty)
        SaveGroupToXml();
    else if (m_bContactDirty)
        SaveContactToXml();
    else
        timerKillThreadTimer(CONTACT_SAVE_TIMER);
}

bool CContactGeneralModel::OnTimeoutSaveGroup(uintptr_t uTimerId)
{
    if (uTimerId == CONTACT_SAVE_TIMER)
        SaveGroupToXml();
    // Tells whether the timer was this one, not whether the save worked.
    return uTimerId == CONTACT_SAVE_TIMER;
}

bool CContactGeneralModel::OnTimeoutSaveContact(uintptr_t uTimerId)
{
    if (uTimerId == CONTACT_SAVE_TIMER)
        SaveContactToXml();
    return uTimerId == CONTACT_SAVE_TIMER;
}

void CContactGeneralModel::SetContactUpdateMark(int nBits)
{
    const int nMarked = kvaGetRegistryInt(UPDATE_MARK_FILE, "update", "type");
    // The bits are added to those already in the file, so an earlier mark is kept: contacts (1)
    // followed by groups (2) gives 3.
    kvaSetRegistryInt(UPDATE_MARK_FILE, "update", "type", nMarked | nBits);
}

bool CContactGeneralModel::ExportContactAndGroup(const std::string& strPath) const
{
    // Written from memory, so changes that could not be saved yet are included. The dirty flags
    // and the update mark stay as they are.
    return WriteExportFile(strPath, m_listGroupData, m_listItemData);
}

} // namespace NS_DIRECTORY
