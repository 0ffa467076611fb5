#include <prefs/AnonymousCallController.h>

#include "Page.h"

#include <lines/AccountManager.h>
#include <misc/CharField.h>
#include <misc/ClickAction.h>
#include <sundry/FeatureCode.h>

namespace NS_SETTING
{
namespace
{

void SendCode(int nLineId, const CodeInfo& codes, bool bOn)
{
    const std::string strCode(FieldText(bOn ? codes.m_szOnCode : codes.m_szOffCode));
    CFeatureCode::GetInstance()->SendCodeToServer(nLineId, strCode);
}

} // namespace

class CAnonymousCallModel
{
    using Code = std::string_view;

public:
    bool IsAnonymousOn(int nLine) const { return IsAccountSwitchOn(cfg::AccountAnonymousCallSwitch, nLine); }
    bool GetAnonymousSendCode(int nLine) const { return IsAccountSwitchOn(cfg::AccountSendAnonymous, nLine); }
    std::string GetAnonymousOnCode(int nLine) const { return Text(cfg::AccountAnonymousCallOnCode, nLine); }
    std::string GetAnonymousOffCode(int nLine) const { return Text(cfg::AccountAnonymousCallOffCode, nLine); }
    bool IsRejectionOn(int nLine) const { return IsAccountSwitchOn(cfg::AccountRejectAnonymousCallSwitch, nLine); }
    bool GetRejectSendCode(int nLine) const { return IsAccountSwitchOn(cfg::AccountSendAnonymousRejection, nLine); }
    std::string GetRejectionOnCode(int nLine) const { return Text(cfg::AccountRejectAnonymousRejectOnCode, nLine); }
    std::string GetRejectionOffCode(int nLine) const { return Text(cfg::AccountRejectAnonymousRejectOffCode, nLine); }

    void SetAnonymousStatus(int nLine, bool bOn) { Store(cfg::AccountAnonymousCallSwitch, nLine, bOn); }
    void SetAnonymousSendCode(int nLine, bool bOn) { Store(cfg::AccountSendAnonymous, nLine, bOn); }
    void SetAnonymousOnCode(int nLine, Code code) { Store(cfg::AccountAnonymousCallOnCode, nLine, code); }
    void SetAnonymousOffCode(int nLine, Code code) { Store(cfg::AccountAnonymousCallOffCode, nLine, code); }
    void SetRejectionStatus(int nLine, bool bOn) { Store(cfg::AccountRejectAnonymousCallSwitch, nLine, bOn); }
    void SetRejectSendCode(int nLine, bool bOn) { Store(cfg::AccountSendAnonymousRejection, nLine, bOn); }
    void SetRejectionOnCode(int nLine, Code code) { Store(cfg::AccountRejectAnonymousRejectOnCode, nLine, code); }
    void SetRejectionOffCode(int nLine, Code code) { Store(cfg::AccountRejectAnonymousRejectOffCode, nLine, code); }

private:
    static std::string Text(const char* pszKey, int nLine) { return configParser_GetAccountString(pszKey, nLine); }
    static void Store(const char* pszKey, int nLine, bool bOn) { configParser_SetAccountInt(pszKey, nLine, bOn); }
    static void Store(const char* pszKey, int nLine, Code code) { configParser_SetAccountString(pszKey, nLine, code); }
};

bool CAnonymousCallController::MyInit()
{
    KvaMsgHandler_RegisterMsgHandle(ACCOUNT_STATUS_CHANGED, ACCOUNT_STATUS_CHANGED, OnMessage);
    return CPageController::MyInit();
}

bool CAnonymousCallController::MyFinal()
{
    KvaMsgHandler_UnregisterMsgHandle(ACCOUNT_STATUS_CHANGED, ACCOUNT_STATUS_CHANGED, OnMessage);
    return CPageController::MyFinal();
}

bool CAnonymousCallController::GetAnonymousCallDataByLineId(AnonymousCallData* pData, int nLineId) const
{
    if (!CanFill(pData))
        return false;

    pData->m_bAnonymousOn = m_pModel->IsAnonymousOn(nLineId);
    pData->m_bAnonymousSendCode = m_pModel->GetAnonymousSendCode(nLineId);
    CopyToField(pData->m_AnonymousCode.m_szOnCode, m_pModel->GetAnonymousOnCode(nLineId));
    CopyToField(pData->m_AnonymousCode.m_szOffCode, m_pModel->GetAnonymousOffCode(nLineId));

    pData->m_bRejectionOn = m_pModel->IsRejectionOn(nLineId);
    pData->m_bRejectSendCode = m_pModel->GetRejectSendCode(nLineId);
    CopyToField(pData->m_RejectionCode.m_szOnCode, m_pModel->GetRejectionOnCode(nLineId));
    CopyToField(pData->m_RejectionCode.m_szOffCode, m_pModel->GetRejectionOffCode(nLineId));
    return true;
}

bool CAnonymousCallController::GetAnonymousCallDataByClickAction(AnonymousCallData* pData,
                                                                 const std::string& strClickAction) const
{
    const int nLineId = CommonAPI_ParseIdByClickAction(strClickAction, LINE_PATTERN);
    return nLineId >= 0 && GetAnonymousCallDataByLineId(pData, nLineId);
}

void CAnonymousCallController::SetAnonymousCallDataByLineId(int nLineId, const AnonymousCallData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetAnonymousStatus(nLineId, data.m_bAnonymousOn);
    m_pModel->SetAnonymousSendCode(nLineId, data.m_bAnonymousSendCode);
    m_pModel->SetAnonymousOnCode(nLineId, FieldText(data.m_AnonymousCode.m_szOnCode));
    m_pModel->SetAnonymousOffCode(nLineId, FieldText(data.m_AnonymousCode.m_szOffCode));
    SendCode(nLineId, data.m_AnonymousCode, data.m_bAnonymousSendCode);

    m_pModel->SetRejectionStatus(nLineId, data.m_bRejectionOn);
    m_pModel->SetRejectSendCode(nLineId, data.m_bRejectSendCode);
    m_pModel->SetRejectionOnCode(nLineId, FieldText(data.m_RejectionCode.m_szOnCode));
    m_pModel->SetRejectionOffCode(nLineId, FieldText(data.m_RejectionCode.m_szOffCode));
    SendCode(nLineId, data.m_RejectionCode, data.m_bRejectSendCode);

    AnnounceAccountChange(nLineId);
}

void CAnonymousCallController::SetAnonymousCallDataByClickAction(const std::string& strClickAction,
                                                                 const AnonymousCallData& data)
{
    const int nLineId = CommonAPI_ParseIdByClickAction(strClickAction, LINE_PATTERN);
    if (nLineId >= 0)
        SetAnonymousCallDataByLineId(nLineId, data);
}

int CAnonymousCallController::OnMessage(msgObject& msg)
{
    if (m_pInst != nullptr && msg.message == ACCOUNT_STATUS_CHANGED)
        m_pInst->MyHandleAccountStatusMessage(msg);
    return 0;
}

void CAnonymousCallController::MyHandleAccountStatusMessage(const msgObject& msg) const
{
    app_log(LOG_MODULE, APP_LOG_INFO, "CAnonymousCallController::MyHandleAccountStatusMessage\n");
    const int nLineId = msg.SignedWParam();
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nLineId);
    if (pAccount == nullptr || pAccount->IsSpecialAccount())
        return app_log(LOG_MODULE, APP_LOG_INFO, "anoymous config sync, but account(%d) is error!\n", nLineId);

    app_log(LOG_MODULE, APP_LOG_INFO, "Handle Account(%d) Status(%d-->%d) Change anoymous sync\n", nLineId,
            msg.SignedLParam(), pAccount->GetAccountState());
    if (!pAccount->IsAccountUsable() || IsRegisteredState(msg.SignedLParam()))
        return;

    AnonymousCallData data;
    if (!GetAnonymousCallDataByLineId(&data, nLineId))
        return app_log(LOG_MODULE, APP_LOG_INFO, "Try to sync account anoymous, but no account found!\n");
    if (CFeatureCode::GetInstance()->IsSkipCodeSend(CODE_SEND_ANONYMOUS, nLineId))
        return app_log(LOG_MODULE, APP_LOG_INFO, "Skip Anonymous code sending on init. LineId[%d]\n", nLineId);

    SendCode(nLineId, data.m_AnonymousCode, data.m_bAnonymousOn);
    SendCode(nLineId, data.m_RejectionCode, data.m_bRejectionOn);
}

template class CPageController<CAnonymousCallController, CAnonymousCallModel>;

} // namespace NS_SETTING
