#include <homeview/IdleScreenController.h>

#include "IdleScreenModel.h"

#include <diversion/Dnd.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <lines/AccountManager.h>
#include <logsink/Log.h>
#include <misc/CharField.h>
#include <misc/Url.h>
#include <navtree/MenuController.h>
#include <prefs/SettingApi.h>
#include <protocol/SystemMessages.h>
#include <sundry/AutoPCodePaser.h>
#include <sundry/MediaLists.h>
#include <sundry/Status.h>

#include <algorithm>

namespace NS_IDLESCREEN
{
namespace
{

constexpr int LOG_MODULE_IDLE_SCREEN = 31;

/// The last account when the present one is not in the list.
const CAccount& FindNeighbour(const std::list<CAccount>& listAccounts, int nPresentId, bool bNext)
{
    const auto it = std::find_if(listAccounts.begin(), listAccounts.end(), [=](const CAccount& account) {
        return account.IsAccountUsable() && account.GetAccountId() == nPresentId;
    });
    if (it == listAccounts.end())
        return listAccounts.back();
    if (bNext)
        return std::next(it) == listAccounts.end() ? listAccounts.front() : *std::next(it);
    return it == listAccounts.begin() ? listAccounts.back() : *std::prev(it);
}

} // namespace

CIdleScreenController* CIdleScreenController::m_pController = nullptr;

CIdleScreenController::CIdleScreenController() = default;

CIdleScreenController::~CIdleScreenController() = default;

CIdleScreenController* CIdleScreenController::GetInstance()
{
    if (m_pController == nullptr)
    {
        m_pController = new CIdleScreenController;
        m_pController->MyInit();
    }
    return m_pController;
}

void CIdleScreenController::ReleaseInstance()
{
    delete std::exchange(m_pController, nullptr);
}

bool CIdleScreenController::MyInit()
{
    if (m_pModel == nullptr)
        m_pModel = std::make_unique<CIdleScreenModel>();
    return true;
}

bool CIdleScreenController::MyFinal()
{
    m_pModel.reset();
    return true;
}

bool CIdleScreenController::IsVpnOn() const
{
    return m_pModel != nullptr && m_pModel->IsVpnOpen();
}

void CIdleScreenController::SetVpn(bool bOn)
{
    if (m_pModel != nullptr)
        m_pModel->SetVpn(bOn);
}

int CIdleScreenController::GetCurrentLine() const
{
    return m_pModel != nullptr ? m_pModel->GetCurrentLine() : 0;
}

void CIdleScreenController::SetCurrentLine(int nLine)
{
    if (m_pModel != nullptr)
        m_pModel->SetCurrentLine(nLine);
}

bool CIdleScreenController::IsBroadSoftContactUsed() const
{
    return m_pModel != nullptr && m_pModel->IsBroadSoftContactUsed();
}

void CIdleScreenController::SetBroadSoftContactUsed(bool bUsed)
{
    if (m_pModel != nullptr)
        m_pModel->SetBroadSoftContactUsed(bUsed);
}

bool CIdleScreenController::IsCallLogUsed() const
{
    return m_pModel != nullptr && m_pModel->IsCallLogUsed();
}

void CIdleScreenController::SetCallLogUsed(bool bUsed)
{
    if (m_pModel != nullptr)
        m_pModel->SetCallLogUsed(bUsed);
}

bool CIdleScreenController::IsContactAndCallLogOpen() const
{
    return m_pModel != nullptr && m_pModel->IsContactAndCallLogOpen();
}

void CIdleScreenController::SetContactAndCallLog(bool bOpen)
{
    if (m_pModel != nullptr)
        m_pModel->SetContactAndCallLog(bOpen);
}

bool CIdleScreenController::IsHotDeskingOpen() const
{
    return m_pModel != nullptr && m_pModel->IsHotDeskingOpen();
}

void CIdleScreenController::SetHotDesking(bool bOpen)
{
    if (m_pModel != nullptr)
        m_pModel->SetHotDesking(bOpen);
}

bool CIdleScreenController::GetAccountList(std::list<CAccount>& listAccounts) const
{
    CAccountManager::GetInstance()->GetAccountList(listAccounts, true);
    return true;
}

bool CIdleScreenController::SetDefaultAccount(int nAccountId)
{
    return CAccountManager::GetInstance()->SetDefaultAccount(nAccountId);
}

CAccount* CIdleScreenController::GetDefaultAccount() const
{
    return CAccountManager::GetInstance()->GetDefaultAccount();
}

int CIdleScreenController::GetDefaultAccountID() const
{
    const CAccount* pAccount = GetDefaultAccount();
    return pAccount != nullptr ? pAccount->GetAccountId() : INVALID_ACCOUNT_ID;
}

std::string CIdleScreenController::GetDefaultAccountLabel() const
{
    const CAccount* pAccount = GetDefaultAccount();
    return pAccount != nullptr ? pAccount->GetLabel() : std::string();
}

bool CIdleScreenController::SwitchDefaultAccount(bool bNext)
{
    std::list<CAccount> listAccounts;
    if (!CAccountManager::GetInstance()->GetValidAccountList(listAccounts) || listAccounts.size() <= 1)
        return false;

    const int nPresentId = GetDefaultAccountID();
    const CAccount& candidate = FindNeighbour(listAccounts, nPresentId, bNext);
    return candidate.GetAccountId() != nPresentId && candidate.IsAccountEnable() &&
           SetDefaultAccount(candidate.GetAccountId());
}

void CIdleScreenController::ProcessShortcutKey(ShortcutKeyType eType, int)
{
    if (eType == SHORTCUT_DND)
        dnd_OnProgrammableKeyPress();
    else if (eType == SHORTCUT_SWITCH_ACCOUNT || eType == SHORTCUT_NEXT_ACCOUNT)
        SwitchCurrentAccount(1);
    else if (eType == SHORTCUT_PREVIOUS_ACCOUNT)
        SwitchCurrentAccount(-1);
}

bool CIdleScreenController::GetVoiceMailList(VoiceMailInfoListData* pList) const
{
    return Setting_GetVoiceMailList(pList);
}

std::string CIdleScreenController::GetCurrentWallpaper() const
{
    const std::string strPath = Setting_GetCurrentWallpaper();
    return !strPath.empty() && pathFileExist(strPath.c_str()) ? strPath : CommonUnits_GetDefaultWallpaper();
}

bool CIdleScreenController::EnterMainMenu() const
{
    return NS_MENU::CMenuController::GetInstance()->DoAction("OpenMenu(menu_list.xml)");
}

void CIdleScreenController::LaunchAutoProvision()
{
    const msgThreadHandle provisioning = msgGetThreadByName(PROVISION_THREAD_NAME);
    if (!GetParserInstance()->IsEnterByCfgCode())
    {
        app_log(LOG_MODULE_IDLE_SCREEN, APP_LOG_INFO, "auto provision not by code\n");
        msgPostMsgToThread(provisioning, AUTOP_MSG_START, 0, 0);
    }
    else if (const autop_info* pServer = GetParserInstance()->GetMatchedAutopData())
    {
        app_log(LOG_MODULE_IDLE_SCREEN, APP_LOG_INFO, "auto provision by code, address = %s\n",
                UrlForLog(FieldText(pServer->server_address)).c_str());
        msgPostMsgToThreadEx(provisioning, AUTOP_MSG_START, AUTOP_START_BY_CODE, 0, sizeof(*pServer), pServer);
    }
}

bool CIdleScreenController::GetTopStateList(TopPhoneStateList* pList) const
{
    return CommonUnits_GetTopStateList(pList);
}

void CIdleScreenController::PopupStatus(int nStatusId)
{
    CommonUnits_PopupStatus(nStatusId);
}

void CIdleScreenController::ClickStatus(int nStatusId)
{
    CommonUnits_ClickStatus(nStatusId);
}

void CIdleScreenController::ClearPopupFlag(int nStatusId)
{
    CommonUnits_ClearPopupFlag(nStatusId);
}

} // namespace NS_IDLESCREEN
