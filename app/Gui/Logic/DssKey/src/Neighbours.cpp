#include "Neighbours.h"

#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>
#include <contacts/DirectoryApi.h>
#include <lines/AccountManager.h>
#include <windowmgr/UIManager.h>

CAccount* FindAccount(int nAccountId)
{
    return CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
}

CBaseSession* GetFocusedSession()
{
    return CSessionManager::GetInstance()->GetFocusedSession();
}

void ShowCalls()
{
    UIManager_ReturnToIdle(false);
    CTalklogicManager::GetInstance()->UpdateWnd();
}

std::string FindContactName(const std::string& strNumber)
{
    if (strNumber.empty())
        return {};

    const std::string strName = Directory_GetContactNameByNumber(strNumber.c_str());
    if (strName.empty() && IsSettingOn(cfg::SearchNameFromRemoteSwitch))
        return Directory_GetRemoteContactNameByNumber(strNumber);
    return strName;
}

bool UsesDialogPickup(int nAccountId)
{
    return configParser_GetAccountInt(cfg::AccountDialogPickup, nAccountId) == 1;
}
