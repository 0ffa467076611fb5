/*
 * Forms the plain-function front of the key library: calls from the screens and messages from the
 * dispatcher are passed to the key manager, the expansion port helper, the pickup menu or the BLF
 * list. Little is decided here beyond the keypad lock, index ranges and what to answer when a key
 * or panel is absent. dsskey_Init has to run first, because it loads the panels and registers the
 * message handlers. What goes through the manager belongs to the GUI thread; the module count and
 * type may be read from any thread.
 */
#include <keypanel/DssKeyApi.h>

#include "KeyLog.h"
#include "Neighbours.h"
#include "blflist/AutoBLFList.h"
#include "blflist/PickupMenu.h"
#include "panel/KeyFile.h"

#include <expport/ExpPort.h>
#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyManager.h>
#include <keypanel/EXPHelper.h>
#include <keypanelview/DssKeyUI.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <padlock/KeyGuard.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <sharedline/SharedLineApi.h>

namespace
{

constexpr int MEMORY_KEY_COUNT = 18;
constexpr int KEY_SCREEN_LOG_MODULE = 55;

// These are registered one at a time, so ids that lie between them do not reach ProcessMessage
// through this list.
constexpr unsigned MANAGER_MESSAGES[] = {
    BROAD_MSG_CONFIG_CHANGE, ACCOUNT_STATUS_CHANGED, SYS_MSG_CABLE_OUT,  SYS_MSG_CABLE_IN,         DSSKEY_MSG_ACCEPTED,
    PHONE_MSG_EXP_KEY,       EXP_MSG_MODULE_IN,      EXP_MSG_MODULE_OUT, PHONE_MSG_ENUM_EXTENSION,
};

CDssKeyManager& Manager()
{
    return *GetDsskeyManagerInstance();
}

/// Before the line keys are loaded, a panel without keys answers for them.
const CDssKeyModule& LineKeys()
{
    // It is never deleted, so the reference handed out stays valid even while the program's
    // statics are being destroyed.
    static const auto* const s_pEmpty = new CDssKeyModule;
    const CDssKeyModule* pModule = Manager().GetDssKeyModule(DMT_LINEKEY);
    return pModule != nullptr ? *pModule : *s_pEmpty;
}

/// A locked keypad asks for its code.
bool AreKeysAllowed()
{
    return keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr);
}

void SetLight(DSSKEYINFO keyInfo, int nLight)
{
    if (CDssKey* pKey = Manager().GetDsskeyAction(keyInfo))
        pKey->LightCtrl(nLight, false);
    else
        KEY_WARN("[Dsskey] Null dsskey pointer.\n");
}

int dsskey_ProcessSIPMSG(msgObject& msg)
{
    return Manager().OnSIPMSG(msg);
}

// The timer's id travels in wParam; the answer is 1 when the manager took the timer and 0
// otherwise.
int dsskey_ProcessTimer(msgObject& msg)
{
    return Manager().OnTimer(msg.wParam);
}

int dsskey_ManagerMSG(msgObject& msg)
{
    return Manager().ProcessMessage(msg);
}

/// The expansion port's threads, Bluetooth's and the headset's report keys and modules, and the drawing thread is asked
/// by this process alone; a program that may write to its queues must not pass for them.
void KeepPortMessagesInProcess()
{
    msgKeepInProcess(PHONE_MSG_EXP_KEY, PHONE_MSG_EXP_KEY);
    msgKeepInProcess(EXP_MSG_MODULE_IN, EXP_MSG_MODULE_OUT);
    msgKeepInProcess(EXP_MSG_DRAW, EXP_MSG_DRAW);
}

} // namespace

// The order matters: the port's messages are confined to the process before InitEXP starts the
// threads that post them, and the handlers are registered last, so that a dispatched message finds
// the panels already loaded.
void dsskey_Init()
{
    KeepPortMessagesInProcess();
    GetEXPHelperInstance()->InitEXP();
    Manager().Init();
    CPickupMenu::GetInstance()->Init();

    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_FIRST, SIP_EVENT_LAST, dsskey_ProcessSIPMSG);
    KvaMsgHandler_RegisterMsgHandle(TM_TIMER, TM_TIMER, dsskey_ProcessTimer);
    for (const unsigned uMessage : MANAGER_MESSAGES)
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, dsskey_ManagerMSG);
}

// The port's threads end first, so they no longer post keys or modules while the panels are being
// destroyed.
void dsskey_Final()
{
    GetEXPHelperInstance()->FinalEXP();
    Manager().Final();
}

// False means either that the keypad is locked, in which case the manager never sees the click, or
// that the click was not handled.
bool dsskey_OnDssKeyClick(DSSKEYINFO keyInfo)
{
    return AreKeysAllowed() && Manager().OnDsskeyClick(keyInfo);
}

bool dsskey_OnDssKeyLongClick(DSSKEYINFO keyInfo)
{
    app_log(KEY_SCREEN_LOG_MODULE, APP_LOG_INFO, "dsskey_OnDssKeyLongClick: dsskeyId=%d\n", keyInfo.KeyIndex());
    const auto* pLineKey = dynamic_cast<const CDssKeyLine*>(Manager().GetDsskeyAction(keyInfo));
    // This comes before the test for a call, so the status of a shared line can be shown during
    // one. The cast gives null for an absent key and for a key of another class, and both go on to
    // the steps below.
    if (pLineKey != nullptr && bsSCA_ShowSCAStatus(pLineKey->GetRealBindAccount()))
        return true;
    if (talkLogic_SessionExist())
        return false;

    dsskeyUI_EnterDssKeyConfigPage(keyInfo.ModuleType(), keyInfo.KeyIndex(), NO_EXP_INDEX);
    return true;
}

// The manager keeps ownership. The pointer should not be stored, since loading or modifying a
// panel replaces its key objects.
CDssKey* dsskey_GetDsskeyAction(int nPackedKey)
{
    return Manager().GetDsskeyAction(nPackedKey);
}

bool dsskey_GetDsskeyValue(void* pKey, std::string& strNumber)
{
    // The pointer must have been a CDssKey* when it became void*; a pointer to a derived class has
    // to be converted to the base first. Null is treated as DT_UNSET and so answers false, leaving
    // strNumber as it was.
    const auto* pDssKey = static_cast<const CDssKey*>(pKey);
    switch (pDssKey != nullptr ? pDssKey->GetDsskeyType() : DT_UNSET)
    {
    case DT_BLF:
    case DT_BLF_LIST:
    case DT_TRANSFER:
    case DT_SPEED_DIAL:
    case DT_MEET_ME:
        strNumber = pDssKey->GetValue();
        return true;
    default:
        return false;
    }
}

void dsskey_UpdateStatus(DSSKEYINFO keyInfo, int nStatus)
{
    if (CDssKey* pKey = Manager().GetDsskeyAction(keyInfo))
        pKey->UpdateStatus(nStatus);
    else
        KEY_WARN("Update exp [%d] key [%d] failed\n", keyInfo.ExpIndex(), keyInfo.KeyIndex());
}

void dsskey_LightCtrl(int nKeyIndex, int nLight)
{
    // An index that overflows its field would name a key of another panel.
    const bool bFits = nKeyIndex >= 0 && nKeyIndex < DSSKEYINFO::MAX_KEYS_PER_PANEL;
    // The constructor adds the index to the packed value: line key 64 would give 0xFFFFC0 + 64 =
    // 0x1000000, which reads back as memory key 0. The default DSSKEYINFO names no panel, so a bad
    // index ends in SetLight's warning.
    SetLight(bFits ? DSSKEYINFO(DMT_LINEKEY, nKeyIndex, NO_EXP_INDEX) : DSSKEYINFO(), nLight);
}

void dsskey_UpdateFWDLight()
{
    Manager().UpdateFWDLight();
}

void dsskey_UpDataCustomFWDLight()
{
    Manager().UpdateFWDLight();
}

void dsskey_UpdateDNDLight()
{
    Manager().UpdateDNDLight();
}

bool dsskey_UpdateStatusByDNDOrFWDChanged(int nAccountId)
{
    Manager().UpdateLinekeyLable(nAccountId);
    return true;
}

void dsskey_ProcessCallParkNotif(int nAccountId, bool bParked)
{
    Manager().ProcessCallParkNotif(nAccountId, bParked);
}

bool dsskey_GetDataForUI(DSSKEY_MODULE_TYPE eType, int nKeyIndex, DssKeyLogicData& data, int nExpIndex)
{
    return Manager().GetDataForUI(eType, nKeyIndex, data, nExpIndex);
}

bool dsskey_GetDataForUI(DSSKEY_MODULE_TYPE eType, int nFirst, int nCount, std::list<DssKeyLogicData>& listData,
                         int nExpIndex)
{
    return Manager().GetDataForUI(eType, nFirst, nCount, listData, nExpIndex);
}

int dsskey_QueryDsskeyLocalPage(int nKeyId, int* pLockType)
{
    return LineKeys().QueryDsskeyLocalPage(nKeyId, pLockType);
}

int dsskey_QueryIsFloatDssKey(int nPosition, int* pLockType)
{
    return LineKeys().QueryIsFloatDssKey(nPosition, pLockType);
}

int dsskey_QueryLockDssKey(int nKeyId, int* pLockType)
{
    return LineKeys().QueryLockDssKey(nKeyId, pLockType);
}

// 0 is ambiguous: it stands for an empty panel as well as for a panel whose only key with a
// function is the first. -1 means that there are records but none has a function.
int dsskey_GetMaxVaildDsskeyIndex()
{
    return LineKeys().GetMaxVaildDsskeyIndex();
}

// 0 until the line keys have been loaded, so a caller that divides by it has to check first.
int dsskey_GetPerPageCount()
{
    return LineKeys().GetPerPageCount();
}

void dsskey_SetPerPageCount(DSSKEY_MODULE_TYPE eType, int nCount)
{
    Manager().SetPerPageCount(eType, nCount);
}

// A fixed number, which does not depend on how many records the key file gave the panel.
int GetLineKeyNum()
{
    return KeyFile::LOCKABLE_KEY_COUNT;
}

int GetMemKeyNum()
{
    return MEMORY_KEY_COUNT;
}

bool dsskey_IsNeedUpdateBlfList()
{
    return CAutoBLFList::GetInstance()->IsNeedUpdate();
}

// The answer is 1 whatever the rearranging did.
int dsskey_QueryBlfList()
{
    CAutoBLFList::GetInstance()->Rearrange();
    return 1;
}

bool dsskey_GetPickupMenuList(ZVList<std::string>& listLines)
{
    CPickupMenu::GetInstance()->GetMenuList(listLines);
    return true;
}

bool dsskey_GetPickupMenuItem(key_status& status, int nIndex)
{
    return CPickupMenu::GetInstance()->GetKeyStatusByIndex(status, nIndex);
}

bool dsskey_BeNeedShowPickupMenu()
{
    return CPickupMenu::GetInstance()->BeNeedShowPickupMenu();
}

bool dsskey_CancelPickupMenuShow(int)
{
    CPickupMenu::GetInstance()->CancelPickupMenuShow();
    return true;
}

int dsskey_EHSCtrl(int nExpIndex, int nCommand)
{
    return exp_ehs_control(GetEXPHelperInstance()->GetEXPHandle(), nExpIndex, nCommand);
}

// The count and the type are separate atomics that the scan thread may change between two calls,
// so a pair read one after the other need not belong together.
int dsskey_GetEXPNum()
{
    return GetEXPHelperInstance()->GetEXPModuleNum();
}

DSSKEY_MODULE_TYPE dsskey_GetEXPType()
{
    return GetEXPHelperInstance()->GetCurrentEXPType();
}

// Compares with the model that is attached now: a key packed for DMT_EXP39 answers false while the
// type is DMT_EXP40.
bool dsskey_IsEXPKey(int nPackedKey)
{
    return DSSKEYINFO(nPackedKey).ModuleType() == dsskey_GetEXPType();
}

void dsskey_OnEXPKeyPress(int nPackedKey)
{
    if (AreKeysAllowed())
        GetEXPHelperInstance()->On_EXPKeyPress(nPackedKey);
}

void dsskey_OnEXPKeyRelease(DSSKEYINFO keyInfo)
{
    if (AreKeysAllowed())
        GetEXPHelperInstance()->On_EXPKeyRelease(keyInfo);
}

void dsskey_EXPLightCtrl(int nExpIndex, int nKeyIndex, int nLight)
{
    // Checked before packing, because the fields would wrap silently: key 64 of module 0 would
    // read back as key 0 of module 1, and module 16 as module 0.
    if (nExpIndex < 0 || nExpIndex >= DSSKEYINFO::MAX_EXP_MODULES || nKeyIndex < 0 ||
        nKeyIndex >= DSSKEYINFO::KEYS_PER_EXP_MODULE)
    {
        KEY_WARN("[Dsskey] Invalid exp index[%d] or key index[%d]\n", nExpIndex, nKeyIndex);
        return;
    }
    // With DMT_EXP39, module 1 and key 5 this packs to 0x27000045. While the type is DMT_NONE no
    // panel matches, and only the warning results.
    SetLight({dsskey_GetEXPType(), nKeyIndex, nExpIndex}, nLight);
}
