#include <callcore/PreTranRoutine.h>

#include "RoutineSupport.h"

#include <KVALib/_chTrace.h>
#include <callcore/TalkRoutine.h>
#include <keypanel/DssKeyApi.h>

CSingleSession* CPreTranRoutine::GetSponsor() const
{
    return m_pCallSession->GetSponsorSession(SPONSOR_TRAN);
}

void CPreTranRoutine::AfterRoutineCreate(void* pParam)
{
    KVA_CHECK(m_pCallSession->GetSponsorSession(SPONSOR_TRAN) != NULL);
    StoreNumber(pParam);
    if (CheckBLA())
        SetMSGTone(TONE_ANY);
}

void CPreTranRoutine::RefreshRoutine()
{
    if (GetSponsor() == nullptr)
        SwitchTo(RS_DIALING, m_strNumber.data());
}

void* CPreTranRoutine::GetDataToUI()
{
    DataDial* pData = FillRecord(DIAL_TYPE_TRANSFER);
    AddTransferToTarget(pData->listTransferTargets);
    return pData;
}

void CPreTranRoutine::AddTransferToTarget(std::list<CCallInfo*>& listTargets) const
{
    listTargets.clear();
    for (CBaseSession* pSession : Sessions().GetSessionList())
    {
        CCallInfo* pCall = Sessions().IsAllowTranTo(pSession, GetSponsor()) ? pSession->GetCallInfoAsSub() : nullptr;
        if (pCall != nullptr)
            listTargets.push_back(pCall);
    }
}

bool CPreTranRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    switch (pAction->eAction)
    {
    case TALK_ACTION_TRANSFER:
        return ProcessTranAction(static_cast<int>(pAction->wParam), static_cast<const char*>(pAction->pData));
    case TALK_ACTION_REDIAL:
        return Decline(bRefresh);
    default:
        return CDialRoutine::OnActionEvent(pAction, bRefresh);
    }
}

bool CPreTranRoutine::ProcessTranAction(int iCallID, const char* pszNumber)
{
    if (iCallID == 0)
        return BlindTransfer(pszNumber != nullptr && *pszNumber != '\0' ? pszNumber : m_strNumber);

    auto* pTarget = dynamic_cast<CSingleSession*>(Sessions().GetSessionByCallID(iCallID));
    CSingleSession* pSponsor = GetSponsor();
    if (pTarget == nullptr || pSponsor == nullptr || pTarget == pSponsor || pTarget == m_pCallSession)
        return false;

    m_pCallSession->SetSponsorSession(SPONSOR_TRAN, nullptr);
    pTarget->SetSponsorSession(SPONSOR_TRAN, pSponsor);
    Close();
    pSponsor->TranCurrentSession();
    return true;
}

bool CPreTranRoutine::BlindTransfer(const std::string& strNumber)
{
    CTalkRoutine* pCall = RoutineOf<CTalkRoutine>(GetSponsor());
    if (strNumber.empty() || pCall == nullptr)
        return false;

    pCall->BlindTransfer(strNumber);
    Close();
    return true;
}

bool CPreTranRoutine::ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount)
{
    if (pAccount != nullptr && pAccount == GetBindAccount() && !strNumber.empty())
    {
        m_strNumber = strNumber;
        CallOut(m_strNumber);
    }
    return false;
}

bool CPreTranRoutine::DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int)
{
    return CallOut(strNumber, strName);
}

bool CPreTranRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus() || pKey->GetDsskeyType() == DT_PAGING)
        return false;

    if (IsTransferKey(pKey->GetDsskeyType()))
    {
        TransferViaDSSkey(pKey);
        return true;
    }
    if (!IsNumberKey(pKey->GetDsskeyType()))
        return CDialRoutine::ProcessNoBindDsskey(pKey, bRefresh);

    if (const std::string strNumber = CallOutNumberOf(pKey); !strNumber.empty())
    {
        m_strNumber = strNumber;
        CallOut(m_strNumber);
    }
    return true;
}

void CPreTranRoutine::TransferViaDSSkey(CDssKey* pKey)
{
    const int iMode = configParser_GetConfigInt(cfg::TransferModeViaDsskey);
    TALK_INFO("[CPreTranRoutine::TransferViaDSSkey[%d] !\n", iMode);
    if (iMode < TRANSFER_KEY_NEW_CALL || iMode > TRANSFER_KEY_BLIND)
        return;

    if (m_strNumber.empty())
        dsskey_GetDsskeyValue(pKey, m_strNumber);

    if (iMode == TRANSFER_KEY_BLIND)
    {
        kvaSleep(BLIND_TRANSFER_KEY_PAUSE_MS);
        BlindTransfer(m_strNumber);
    }
    else
    {
        CallOut(m_strNumber);
    }
}

bool CPreTranRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    const bool bHangsUp = (iKey == PHONE_KEY_ON_HOOK || iKey == PHONE_KEY_HANDFREE) && IsChannelKeyToExit(iKey);
    if (!bHangsUp)
        return CDialRoutine::ProcessChannelKey(iKey, bRefresh);

    if (ReadInput() && IsSettingOn(cfg::OnhookBlindTranSwitch))
        BlindTransfer(m_strNumber);
    else
        Close();
    RestoreChannelOfOtherCalls();
    return true;
}
