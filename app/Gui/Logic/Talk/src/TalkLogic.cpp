// The functions by which other libraries act on calls.

#include <callcore/TalkLogic.h>

#include "common/SipAddress.h"
#include "lookup/ImageFromSIPHelper.h"
#include "routine/RoutineSupport.h"

#include <callcore/MulticastPage.h>
#include <callcore/RingingRoutine.h>
#include <callcore/TalkRoutine.h>
#include <callcore/URLRecordHelper.h>

#include <kva/DeviceFiles.h>
#include <lines/AccountManager.h>
#include <windowmgr/UIManager.h>

namespace
{

/// Lets the voice service take in the new call before the channel is switched.
constexpr int KEY_CALL_SETTLE_MS = 100;

bool RefreshIf(bool bChanged)
{
    if (bChanged)
        TalkManager().UpdateWnd();
    return bChanged;
}

int FindCallReturnAccount()
{
    const std::string strUser = configParser_GetConfigString(cfg::CallReturnUser);
    const std::string strServer = configParser_GetConfigString(cfg::CallReturnServer);
    CAccountManager* pAccounts = CAccountManager::GetInstance();
    for (int iAccountID = 0; iAccountID < pAccounts->GetAccountNum(true); ++iAccountID)
    {
        const CAccount* pAccount = pAccounts->GetAccountByAccountId(iAccountID);
        if (pAccount != nullptr && pAccount->GetUserName() == strUser && pAccount->GetServerName() == strServer)
            return iAccountID;
    }
    return DEFAULT_ACCOUNT_ID;
}

bool IsHookKey(int iKey)
{
    return iKey == PHONE_KEY_ON_HOOK || iKey == PHONE_KEY_OFF_HOOK;
}

bool GoesOffHook(int iKey)
{
    if (iKey == PHONE_KEY_WIRELESS_OPEN)
        return true;
    const bool bSelectsDevice = iKey == PHONE_KEY_HANDFREE || (IsHookKey(iKey) && !voice_IsCallCenterMode());
    return bSelectsDevice && (voice_GetHandsetStatus() || voice_GetHandfreeStatus());
}

/// The files whose device paths begin with `prefix` and end with `ending`, in the folder that `prefix` names, and what
/// a save of one of them that was cut short left beside it.
void RemoveFilesNamedAfter(std::string_view prefix, std::string_view ending)
{
    const std::string strFolder = DeviceFiles::FolderOf(prefix);
    const std::string strPattern = std::string(prefix.substr(strFolder.size() + 1)) + '*' + std::string(ending);
    for (const std::string& strName : DeviceFiles::List(strFolder, DeviceFiles::Kind::Files, strPattern.c_str()))
        DeviceFiles::Remove(strFolder + '/' + strName);
    DeviceFiles::RemoveLeftoversOfNames(strFolder, strPattern.c_str());
}

} // namespace

bool talkLogic_CallOut(const std::string& strNumber, const std::string& strName, int iAccountID,
                       const CallOut_Param* pParam)
{
    TALK_INFO("talk_CallOut [%s][%s][%d]\n", MaskForLog(strNumber).c_str(), MaskForLog(strName).c_str(), iAccountID);
    return RefreshIf(TalkManager().EnterCallOut(strNumber, strName, iAccountID, false, pParam));
}

bool talkLogic_CallOut(CDssKeyBindSession* pKey)
{
    if (!TalkManager().CallOutByDsskey(pKey, false, ""))
        return false;

    kvaSleep(KEY_CALL_SETTLE_MS);
    voice_SwitchChannel(CHANNEL_AUTO);
    TalkManager().UpdateWnd();
    return true;
}

void talkLogic_CallReturn()
{
    const std::string strNumber = configParser_GetConfigString(cfg::CallReturnNumber);
    TALK_INFO("call return number = %s\n", MaskForLog(strNumber).c_str());
    if (!strNumber.empty())
        talkLogic_CallOut(strNumber, "", FindCallReturnAccount());
}

bool talkLogic_CallOutBySCALine(int iAccountID, int iIndex)
{
    return RefreshIf(TalkManager().CallOutBySCALine(iAccountID, iIndex));
}

void talkLogic_EnterDialUI(const std::string& strNumber, int iAccountID, TALK_CALLOUT_TYPE eType)
{
    const std::optional<SipAddress> uri = SipAddress::ParseURI(strNumber);
    TalkManager().EnterDialUI(uri ? uri->strUser : strNumber, iAccountID, eType);
    TalkManager().UpdateWnd();
}

void talkLogic_EnterDialUI(CDssKeyBindSession* pKey)
{
    if (pKey == nullptr)
        return;

    TalkManager().EnterDialUI(pKey, "");
    TalkManager().UpdateWnd();
}

void talkLogic_EnterPredialUI(int iKey, int /*iAccountID*/)
{
    TalkManager().EnterPredialUI(DEFAULT_ACCOUNT_ID, iKey);
    TalkManager().UpdateWnd();
}

void talkLogic_EnterRetrieveParkUI(const std::string& strParkCode, int iAccountID)
{
    TalkManager().EnterRetrieveParkUI(strParkCode, iAccountID);
    RefreshIf(strParkCode.empty());
}

bool talkLogic_UIEvent(int iSessionID, TALK_ACTION_TYPE eAction, uintptr_t wParam, intptr_t lParam, void* pData)
{
    DataUI2Logic action = {eAction, wParam, lParam, pData};
    return TalkManager().ProcessAction(iSessionID, &action);
}

bool talkLogic_OnKeyPress(int iKey)
{
    if (Sessions().HasVisibleSession())
    {
        if ((IsHookKey(iKey) || iKey == PHONE_KEY_HANDFREE) && !UIManager_IsInTalk())
            TalkManager().ExitOtherModule();
        return false;
    }

    if (!GoesOffHook(iKey))
        return false;
    talkLogic_EnterDialUI("");
    return true;
}

bool talkLogic_AcceptIncomingCall()
{
    auto* pRinging = RoutineOf<CRingingRoutine>(Sessions().GetFocusedSession());
    if (pRinging != nullptr)
        pRinging->AnswerIncomingCall(true, AV_DEFAULT);
    return pRinging != nullptr;
}

void talkLogic_ExitFocusSession()
{
    if (CBaseSession* pFocused = Sessions().GetFocusedSession())
    {
        pFocused->ExitSession(true, true);
        TalkManager().UpdateWnd();
    }
}

void talkLogic_AttendedTransfer(const std::string& strNumber)
{
    auto* pTalk = RoutineOf<CTalkRoutine>(Sessions().GetFocusedSession());
    if (pTalk != nullptr && !strNumber.empty())
        pTalk->EstablishAttendedSession(strNumber);
}

void talkLogic_BlindTransfer(const std::string& strNumber)
{
    auto* pTalk = RoutineOf<CTalkRoutine>(Sessions().GetFocusedSession());
    if (pTalk == nullptr || strNumber.empty())
        return;

    Sessions().HoldAllSession(nullptr);
    pTalk->BlindTransfer(strNumber);
    TalkManager().UpdateWnd();
}

void talkLogic_SwitchFocusSession(bool bNext)
{
    std::vector<int> vecIDs;
    const auto uFocused = static_cast<size_t>(Sessions().GetAllSessionID(vecIDs));
    if (vecIDs.size() < 2)
        return;

    const int iChosenID = vecIDs[(uFocused + (bNext ? 1 : vecIDs.size() - 1)) % vecIDs.size()];
    const bool bEndedOne = Sessions().ProcessBeforeSwitchSession();
    RefreshIf(Sessions().SetFocusSessionByID(iChosenID) || bEndedOne);
}

bool talkLogic_SetFocusSessionByID(int iSessionID)
{
    if (VisibleSessionCount() < 2 || Sessions().IsFocusedSession(iSessionID))
    {
        TALK_WARN("Not need set focus session !\n");
        return false;
    }
    return RefreshIf(Sessions().ProcessBeforeSwitchSession() || Sessions().SetFocusSessionByID(iSessionID));
}

void talkLogic_RefreshScreen()
{
    TalkManager().UpdateWnd();
}

bool talkLogic_CallPagingOut(const std::string& strLabel, const std::string& strAddress, CDssKeyBindSession* pKey)
{
    return CMulticastPage::GetInstance()->CallPageOut(strLabel, strAddress, pKey);
}

bool talkLogic_PagingTalkSwitch(int iCallID, bool bStart)
{
    return CMulticastPage::GetInstance()->PagingTalkSwitch(iCallID, bStart);
}

bool talkLogic_RestartWaitPaging()
{
    return CMulticastPage::GetInstance()->RestartWaitPage();
}

void talkLogic_RemoveFilesOfEarlierRun()
{
    RemoveFilesNamedAfter(CALLER_PICTURE_PATH_PREFIX, "");
    RemoveFilesNamedAfter(URL_RECORD_REPLY_FILE_PREFIX, URL_RECORD_REPLY_FILE_EXTENSION);
}
