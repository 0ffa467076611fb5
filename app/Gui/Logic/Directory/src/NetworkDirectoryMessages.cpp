#include "NetworkDirectoryMessages.h"

#include "ContactsLog.h"
#include "DirectoryShortcut.h"

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactRemoteModel.h>
#include <kvamsg/KvaMsgHandler.h>
#include <navtree/MenuTitleManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>

namespace NS_DIRECTORY
{
namespace
{

/// The lParam of ST_REMOTE_PHONEBOOK.
enum REMOTE_CHANGE : int
{
    REMOTE_CHANGE_SOURCES = 0,
    REMOTE_CHANGE_INTERVAL = 1,
};

void SetMenuTitle(const char* pszAction, const std::string& strName, const char* pszDefault)
{
    NS_MENU::CMenuTitleManager::GetInstance()->SetTitle(pszAction, strName.empty() ? pszDefault : strName);
}

} // namespace

int OnRemotePhoneBookChanged(int nDetail)
{
    CContactRemoteModel* pModel = CContactRemoteModel::GetInstance();
    if (nDetail == REMOTE_CHANGE_INTERVAL)
    {
        CONTACTS_INFO("remote update change\n");
        pModel->ProcessAutoUpdate();
    }
    if (nDetail != REMOTE_CHANGE_SOURCES)
        return 0;

    CONTACTS_INFO("Begin to reload romote config file!\n");
    const int nResult = pModel->ReloadConfigure();
    SetMenuTitle(kRemoteSourcesAction, pModel->GetDisplayName(), "Remote DIR");
    KvaMsgHandler_NotifyApp(false, REMOTE_NOTIFY_SOURCES_RELOADED, 0, 0);
    ReloadDirectorySources();
    return nResult;
}

int OnHostedDirectoryChanged(int nSection)
{
    // The custom directories that were chosen belong to the old server or user.
    if (nSection == ST_BS_CALLLOG)
    {
        CONTACTS_INFO("Begin to reload broadsoft config file!\n");
        configParser_SetConfigString(cfg::BsftCustomListUse, "");
    }

    CContactBroadSoftModel* pModel = CContactBroadSoftModel::GetInstance();
    const int nResult = pModel->ReloadConfigure();
    SetMenuTitle(kHostedSourcesAction, pModel->GetDisplayName(), "BroadSoft PhoneBook");
    if (nResult != 0)
        KvaMsgHandler_NotifyApp(false, HOSTED_NOTIFY_RELOAD_REFUSED, 0, 0);
    return nResult;
}

} // namespace NS_DIRECTORY
