#include <keypanel/DssKeyManager.h>

#include "../KeyLog.h"
#include "../Neighbours.h"
#include "../blflist/AutoBLFList.h"
#include "../blflist/BLFListProcessor.h"
#include "../keys/CallCenterKeys.h"

#include <audiopath/Voice.h>
#include <keyfilter/InputHook.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/EXPHelper.h>
#include <keypanel/KeyMirror.h>
#include <keypanelview/DssKeyUI.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <kva/RegistryDocuments.h>
#include <lines/Account.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

namespace
{

// The reply to PHONE_MSG_ENUM_EXTENSION is the sum of the module count and these.
constexpr int REPLY_TYPE_FACTOR = 16;
constexpr int REPLY_HAS_HEADSET_ADAPTER = 0x400;

void ApplyPageTipSetting()
{
    dsskey_SwitchPageTip(IsSettingOn(cfg::EnablePageTips));
}

/// A save that a power cut stopped leaves its temporary file beside a key file or its ini copy, which nothing else
/// would remove. Those of every module are looked for, plugged in or not.
void RemoveLeftoversOfKeyFiles()
{
    for (const DSSKEY_MODULE_TYPE eType : {DMT_LINEKEY, DMT_MEMKEY})
        DeviceFiles::RemoveLeftovers(CDssKeyManager::GetConfigFilePath(eType, NO_EXP_INDEX));
    regDocumentManager::RemoveLeftovers(GetMirrorFile(DMT_LINEKEY, NO_EXP_INDEX));
    for (int nExpIndex = 0; nExpIndex < DSSKEYINFO::MAX_EXP_MODULES; ++nExpIndex)
    {
        DeviceFiles::RemoveLeftovers(CDssKeyManager::GetConfigFilePath(DMT_EXP39, nExpIndex));
        regDocumentManager::RemoveLeftovers(GetMirrorFile(DMT_EXP39, nExpIndex));
    }
}

bool ReplyWithModules(msgObject& msg)
{
    KEY_INFO("TalkLogic: PHONE_MSG_ENUM_EXTENSION \n");
    const int nModules = dsskey_GetEXPType() * REPLY_TYPE_FACTOR + dsskey_GetEXPNum();
    const int nAdapterIndex = voice_GetEHSIndex();
    KEY_INFO("EXPNum:%d, EHS index:%d\n", nModules, nAdapterIndex);
    msg.ReplyMessage(nAdapterIndex == -1 ? nModules : nModules + REPLY_HAS_HEADSET_ADAPTER);
    return true;
}

} // namespace

void CDssKeyManager::Init()
{
    RemoveLeftoversOfKeyFiles();
    InitModuleKeys();
    QueryBLFStatus();
    RegisterAcdMSGHandler();
    CopyXMLConfigToINI(DMT_LINEKEY, NO_EXP_INDEX);
    CAutoBLFList::GetInstance()->Init();
    BLFList_RegisterMSGHandler();

    // The other processes read the ini copy again.
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, 0);
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY_EDITED, 0);
    ApplyPageTipSetting();
}

bool CDssKeyManager::ProcessMessage(msgObject& msg)
{
    const auto eModuleType = static_cast<DSSKEY_MODULE_TYPE>(msg.SignedLParam());
    switch (msg.message)
    {
    case BROAD_MSG_CONFIG_CHANGE:
        return OnConfigChange(msg);
    case ACCOUNT_STATUS_CHANGED:
        return OnLineStateChange(msg);
    case SYS_MSG_CABLE_IN:
        m_bNetworkUp = true;
        QueryBLFStatus();
        return true;
    case SYS_MSG_CABLE_OUT:
        m_bNetworkUp = false;
        ReSetRemoteStatus();
        return true;
    case EXP_MSG_MODULE_IN:
        GetEXPHelperInstance()->OnExpInsert(msg.SignedWParam(), eModuleType);
        return true;
    case EXP_MSG_MODULE_OUT:
        GetEXPHelperInstance()->OnExpRemove(eModuleType);
        return true;
    case PHONE_MSG_EXP_KEY:
        KEY_INFO("Desktop: PHONE_MSG_EXP_KEY [0x%x][%d]\n", msg.SignedWParam(), msg.SignedLParam());
        inputHook_SendKey(msg.SignedWParam(), msg.lParam == 0);
        return true;
    case PHONE_MSG_ENUM_EXTENSION:
        return ReplyWithModules(msg);
    case DSSKEY_MSG_ACCEPTED:
        return true;
    default:
        return false;
    }
}

bool CDssKeyManager::OnSIPMSG(msgObject& msg)
{
    switch (msg.message)
    {
    case PHONE_MSG_BLF_STATUS_UPDATE:
        ProcessRemoteStatus(msg);
        return true;
    case PHONE_MSG_GET_ModraSN:
        msgPostMsgToThread(msgGetThreadByName(SIP_SERVER_THREAD_NAME), SIP_REQ_EXP_COUNT, 0, 0);
        return true;
    case PHONE_MSG_BLF_LIST_UPDATE:
        return OnBlfListUpdate(msg);
    default:
        return true;
    }
}

bool CDssKeyManager::OnConfigChange(const msgObject& msg)
{
    KEY_DEBUG("CDssKeyManager::OnConfigChange msg.wParam=%d lParam=%d\n", msg.SignedWParam(), msg.SignedLParam());
    switch (msg.SignedWParam())
    {
    case ST_DSSKEY:
    case ST_EXP_KEY:
        if (!OnKeysEdited(msg))
            return false;
        UpdateDNDLight();
        UpdateFWDLight();
        return true;
    case ST_ACD_AUTO_AVAILABLE:
        // An ACD key reads these settings each time it shows a status.
    case ST_BLACKLIST_VISIBLE:
        return true;
    case ST_PAGE_TIPS:
        ApplyPageTipSetting();
        return true;
    case ST_AUTO_BLF_LIST:
        if (IsSettingOn(cfg::AutoBlfListEnable))
            QueryBLFStatus();
        CAutoBLFList::GetInstance()->UnboundBLFlist(true);
        CAutoBLFList::GetInstance()->UpdateBlfListDsskey();
        return true;
    default:
        return false;
    }
}

bool CDssKeyManager::OnKeysEdited(const msgObject& msg)
{
    const bool bOwnKeys = msg.SignedWParam() == ST_DSSKEY;
    const int nPanel = msg.SignedLParam();
    if (bOwnKeys && nPanel == DSSKEY_ALL_PANELS)
    {
        InitModuleKeys();
        return true;
    }
    if (msg.GetExtraData() == nullptr)
    {
        KEY_WARN("pKeys == NULL\n");
        return false;
    }

    if (!bOwnKeys && nPanel >= 0 && nPanel < DSSKEYINFO::MAX_EXP_MODULES)
        UpdateKeysInfo(dsskey_GetEXPType(), msg.ExtraText(), nPanel);
    else if (bOwnKeys && (nPanel == DMT_LINEKEY || nPanel == DMT_MEMKEY))
        UpdateKeysInfo(static_cast<DSSKEY_MODULE_TYPE>(nPanel), msg.ExtraText(), NO_EXP_INDEX);
    else
        return false;
    return true;
}

/// Each byte is a key index plus 1, so that the list can end in a zero.
void CDssKeyManager::UpdateKeysInfo(DSSKEY_MODULE_TYPE eType, const std::string& strKeys, int nExpIndex)
{
    KEY_INFO("CDssKeyManager: UpdateKeysInfo [%s]\n", strKeys.c_str());
    CDssKeyModule* pModule = GetDssKeyModule(eType, nExpIndex);
    if (pModule == nullptr)
    {
        KEY_WARN("Not found DssKeyModule: %d\n", eType);
        return;
    }

    for (const char cKeyNumber : strKeys)
        pModule->ReloadDssKeyAttrib(static_cast<uint8_t>(cKeyNumber) - 1);
}

bool CDssKeyManager::OnLineStateChange(const msgObject& msg)
{
    const int nAccountId = msg.SignedWParam();
    const int nPreviousState = msg.SignedLParam();
    KEY_INFO(" msg.wParam=%d msg.lParam=%d\n", nAccountId, nPreviousState);
    const CAccount* pAccount = FindAccount(nAccountId);
    if (pAccount == nullptr)
        return false;

    // The keys do not show which account is the default.
    if (pAccount->IsAccountUsable() && IsRegisteredState(nPreviousState) &&
        pAccount->GetAccountState() != nPreviousState)
        return false;

    if (!pAccount->IsAccountUsable())
        ResetBlfListByLineId(nAccountId);
    if (m_bNetworkUp)
        QueryBLFStatus();
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->OnLineStateChange(nAccountId);
    return true;
}

bool CDssKeyManager::OnTimer(uintptr_t uTimerId)
{
    if (GetEXPHelperInstance()->OnTimer(uTimerId))
        return true;
    if (uTimerId == m_timerShortStatus.Id() || uTimerId == m_timerLongStatus.Id())
    {
        UpdateRemoteStatus();
        return true;
    }

    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->OnTimer(uTimerId);
    return !m_mapModule.empty();
}
