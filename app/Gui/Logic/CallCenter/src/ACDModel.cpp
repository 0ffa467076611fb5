#include "ACDModel.h"

#include "AgentXml.h"
#include "CallCenterLog.h"

#include <callcore/TalkLogic.h>
#include <kva/RegistryDocuments.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/Account.h>
#include <misc/Numbers.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRequests.h>

namespace
{

/// The wParam of SIP_REQ_ACD_QUEUE_STATUS.
constexpr int QUEUE_SUBSCRIBE = 0;
constexpr int QUEUE_UNSUBSCRIBE = 1;
/// The kind of SIP_REQ_INFO that names a service of the call center.
constexpr int INFO_KIND_CALL_CENTER = 6;

constexpr char SERVICE_ESCALATION[] = "emergency-escalation";
constexpr char SERVICE_TRACE[] = "customer-originated-trace";
constexpr char SERVICE_DISPOSITION[] = "cc-disposition-code";

std::string UriParameter(const std::string& strName, const std::string& strValue)
{
    return strValue.empty() ? strValue : ";" + strName + "=" + strValue;
}

} // namespace

bool ACDModel::ReqChangeACDStatus(ACD_ACTION eAction)
{
    const CAccount* pAccount = FindAccount();
    if (pAccount == nullptr)
        return false;

    std::optional<int> nReason;
    if (eAction == ACD_ACTION_NOT_READY && IsUnavailReasonCodeOn() && !m_strCurReason.empty())
        nReason = LeadingNumber(m_strCurReason);

    const std::string strBody = MakeAgentStateBody(eAction, nReason);
    const int nSize = static_cast<int>(strBody.size());
    m_timerRequest.SetSingleShot(CALL_CENTER_ANSWER_MS, [this] { OnTimeoutMessage(); });
    return pAccount->PostSIPClientThreadMsgEx(SIP_REQ_CSTA, GetAccountId(), nSize, nSize, strBody.data());
}

bool ACDModel::ProcessAfterLogin()
{
    m_bSubscriptionDue = m_bQueueStatusOn;
    switch (GetInitStatus())
    {
    case ACD_STATUS_UNAVAILABLE:
        return ReqChangeACDStatus(ACD_ACTION_NOT_READY);
    case ACD_STATUS_WRAP_UP:
        return ReqChangeACDStatus(ACD_ACTION_WORKING_AFTER_CALL);
    default:
        return ReqChangeACDStatus(ACD_ACTION_READY);
    }
}

void ACDModel::SetAccountId(int nAccountId)
{
    CACDModelBase::SetAccountId(nAccountId);
    m_bQueueStatusOn = GetAccountSetting(cfg::AccountEnableQueueStatus) == 1;
}

void ACDModel::SetStatus(ACD_STATUS eStatus)
{
    CACDModelBase::SetStatus(eStatus);
    m_timerRequest.KillTimer();
}

ACD_STATUS ACDModel::GetInitStatus() const
{
    const auto eStored = static_cast<ACD_STATUS>(GetAccountSetting(cfg::AccountACDInitialState));
    return eStored == ACD_STATUS_UNAVAILABLE || eStored == ACD_STATUS_WRAP_UP ? eStored : ACD_STATUS_AVAILABLE;
}

bool ACDModel::SetInitStatus(ACD_STATUS eStatus)
{
    return configParser_SetAccountInt(cfg::AccountACDInitialState, GetAccountId(), eStatus);
}

bool ACDModel::ReqQueueStatus(bool bSubscribe)
{
    if (!bSubscribe)
        m_queueStatus.Reset();

    const CAccount* pAccount = FindAccount();
    return pAccount != nullptr && pAccount->PostSIPClientThreadMsg(SIP_REQ_ACD_QUEUE_STATUS,
                                                                   bSubscribe ? QUEUE_SUBSCRIBE : QUEUE_UNSUBSCRIBE, 0);
}

bool ACDModel::UpdateQueueSubscription()
{
    const bool bLoggedOn = GetAcdStatus() != ACD_STATUS_LOGGED_OFF;
    const bool bNeverHeard = m_bQueueStatusOn && bLoggedOn && m_queueStatus.eStatus == QUEUE_STATUS_UNKNOWN;
    if (std::exchange(m_bSubscriptionDue, false) || bNeverHeard)
        ReqQueueStatus(true);
    if (bLoggedOn || !m_bQueueStatusOn)
        return false;

    ReqQueueStatus(false);
    return true;
}

void ACDModel::ProcessQueueStatusXml(const std::string& strBody)
{
    m_queueStatus = ParseQueueStatus(strBody);
}

bool ACDModel::IsUnavailReasonCodeOn() const
{
    return GetAccountSetting(cfg::AccountACDUnavailReasonSwitch) == 1;
}

const std::map<std::string, std::string>& ACDModel::GetReasonMap()
{
    m_mapReasons.clear();
    for (const DispCode& reason : ReadCodes("ReasonCode"))
        m_mapReasons[reason.strCode] = reason.strName;
    return m_mapReasons;
}

std::string ACDModel::GetReasonCodeNameByCode(const std::string& strCode) const
{
    const auto it = m_mapReasons.find(strCode);
    return it != m_mapReasons.end() ? it->second : std::string();
}

void ACDModel::GetSupervisorList(std::list<Supervisor>& listSupervisors) const
{
    for (const DispCode& entry : ReadCodes("SupervisorInfo"))
        listSupervisors.push_back({entry.strName, entry.strCode});
}

void ACDModel::GetDispCodeList(std::list<DispCode>& listCodes) const
{
    listCodes.splice(listCodes.end(), ReadCodes("BWDispCode"));
}

bool ACDModel::EmergencyEscalation(const std::string& strNumber, int nCallId) const
{
    return PostCallRequest(nCallId, SERVICE_ESCALATION, UriParameter("supervisor", strNumber));
}

bool ACDModel::OriginatedTrace(int nCallId) const
{
    if (nCallId != NO_CALL_ID)
        return PostCallRequest(nCallId, SERVICE_TRACE, "");
    return FindAccount() != nullptr && talkLogic_CallOut(SERVICE_TRACE, "", GetAccountId(), nullptr);
}

bool ACDModel::SendDispCode(const std::string& strCode, int nCallId) const
{
    if (nCallId != NO_CALL_ID)
        return PostCallRequest(nCallId, SERVICE_DISPOSITION, UriParameter("code", strCode));

    CallOut_Param param;
    param.strCode = strCode;
    return FindAccount() != nullptr && talkLogic_CallOut(SERVICE_DISPOSITION, "", GetAccountId(), &param);
}

void ACDModel::OnTimeoutMessage()
{
    ACD_INFO("ACD Login TimeOut!\n");
    KvaMsgHandler_NotifyApp(false, ACD_NOTIFY_TIMEOUT, 0, 0);
}

/// The numbered pairs of a section of the account's file, up to the first gap.
std::list<DispCode> ACDModel::ReadCodes(const char* pszSection) const
{
    const auto pFile = regDocumentManager::Snapshot(cfg::AccountFile(GetAccountId()));
    std::list<DispCode> listCodes;
    for (;;)
    {
        const std::string strNumber = std::to_string(listCodes.size() + 1);
        const std::string* pCode = pFile->Find(pszSection, "Code." + strNumber);
        const std::string* pName = pFile->Find(pszSection, "CodeName." + strNumber);
        if (pCode == nullptr || pName == nullptr)
            return listCodes;
        listCodes.push_back({*pCode, *pName});
    }
}

bool ACDModel::PostCallRequest(int nCallId, const std::string& strService, const std::string& strParameter) const
{
    const CAccount* pAccount = FindAccount();
    if (pAccount == nullptr)
        return false;

    const std::string strUri = pAccount->MakeSipUri(strService) + strParameter;
    return pAccount->PostSIPClientThreadMsgEx(SIP_REQ_INFO, nCallId, INFO_KIND_CALL_CENTER,
                                              static_cast<int>(strUri.size()) + 1, strUri.c_str());
}
