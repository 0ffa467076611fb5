/*
 * Offers the call centre agent and the hoteling guest to the rest of the program as plain
 * functions. They pass straight through to the single CallCenterController, which the first call
 * creates. Questions for any kind of agent go to the controller's current model, while those that
 * need a hosted agent go through HostedAgent and have a fixed answer for when there is none. The
 * model is looked up anew in every call, because the controller replaces it when the agent's
 * account changes.
 */
#include <agentdesk/CallCenterApi.h>

#include "ACDModel.h"
#include "CallCenterController.h"

#include <kva/Messaging.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace
{

CallCenterController& Controller()
{
    return *CallCenterController::GetInstance();
}

// Null while there is no agent or the agent is of another type, so each caller tests the result
// before using it.
ACDModel* HostedAgent()
{
    return Controller().GetHostedModel();
}

} // namespace

int ACD_Sync_On()
{
    // The accounts call this while they load. Their handler of line states is older than the controller's, so they
    // still hear of a state first.
    Controller();
    // A value that is already set is returned as it is and nothing is broadcast. From 0, the
    // setting becomes 1 first, so a listener that reads it on the broadcast finds the new value;
    // the result then tells whether the message could be posted.
    if (const int nSync = configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync); nSync != 0)
        return nSync;

    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 1);
    return msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_FEATURE_SYNC, 0) ? 1 : 0;
}

bool CallCenter_Login(ACDLogin& login)
{
    return Controller().Login(login);
}

bool CallCenter_Logout()
{
    return Controller().Logout();
}

bool CallCenter_IsACDOn()
{
    return Controller().IsACDOn();
}

int ACD_GetAccountId()
{
    return Controller().GetAcdModel()->GetAccountId();
}

ACD_TYPE Get_ACDType()
{
    return Controller().GetAcdModel()->Get_ACDType();
}

ACD_STATUS ACD_GetAcdStatus()
{
    return Controller().GetAcdModel()->GetAcdStatus();
}

bool ACD_ReqLogin()
{
    // No login record goes along here, unlike in CallCenter_Login, which has one built from the
    // user's input.
    return Controller().GetAcdModel()->ReqLogin(nullptr);
}

bool ACD_ReqChangeACDStatus(ACD_ACTION eAction)
{
    return Controller().GetAcdModel()->ReqChangeACDStatus(eAction);
}

bool CallCenter_IsEnableQueueStatus()
{
    return Controller().IsQueueStatusOn();
}

bool CallCenter_IsEnableQueueStatusLightOn()
{
    return Controller().IsEnableQueueStatusLightOn();
}

bool CallCenter_IsCallInfoOn()
{
    return Controller().IsCallInfoOn();
}

int CallCenter_GetCallInfoShowTime()
{
    return Controller().GetCallInfoShowTime();
}

bool CallCenter_IsEmergencyEscalationOn()
{
    return Controller().IsEmergencyEscalationOn();
}

bool CallCenter_IsDispCodeOn()
{
    return Controller().IsDispCodeOn();
}

bool CallCenter_IsTraceOn()
{
    return Controller().IsTraceOn();
}

bool ACD_ProcessAfterLogin()
{
    return Controller().GetAcdModel()->ProcessAfterLogin();
}

ACD_STATUS ACD_GetInitStatus()
{
    ACDModel* pModel = HostedAgent();
    // Without a hosted agent the initial state reads as logged off, and ACD_SetInitStatus answers
    // false.
    return pModel != nullptr ? pModel->GetInitStatus() : ACD_STATUS_LOGGED_OFF;
}

bool ACD_SetInitStatus(ACD_STATUS eStatus)
{
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr && pModel->SetInitStatus(eStatus);
}

CallCenterQueueStatus* ACD_GetQueueStatus()
{
    // Stands in when there is no hosted agent, so that the caller can read a status without
    // testing for null. It is one object shared by all such calls.
    static CallCenterQueueStatus s_unknown;
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr ? pModel->GetQueueStatus() : &s_unknown;
}

int ACD_GetCallInfoCallId()
{
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr ? pModel->GetCallInfoCallerId() : NO_CALL_ID;
}

bool CallCenter_IsUnavailReasonCodeOn()
{
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr && pModel->IsUnavailReasonCodeOn();
}

const std::map<std::string, std::string>& ACD_GetReasonMap()
{
    // The function returns a reference, so the empty map has to be static to outlive the call.
    static const std::map<std::string, std::string> s_mapNone;
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr ? pModel->GetReasonMap() : s_mapNone;
}

void ACD_SetCurReason(const std::string& strCode)
{
    if (ACDModel* pModel = HostedAgent())
        pModel->SetCurReason(strCode);
}

void ACD_GetUnavailCode(std::string& strName)
{
    // Without a hosted agent strName keeps what the caller put in; the two list getters below
    // leave their lists alone in the same way.
    if (ACDModel* pModel = HostedAgent())
        pModel->GetCurReason(strName);
}

void ACD_GetSupervisorList(std::list<Supervisor>& listSupervisors)
{
    if (ACDModel* pModel = HostedAgent())
        pModel->GetSupervisorList(listSupervisors);
}

void ACD_GetDispCodeList(std::list<DispCode>& listCodes)
{
    if (ACDModel* pModel = HostedAgent())
        pModel->GetDispCodeList(listCodes);
}

bool CallCenter_OriginatedTrace(int nCallId)
{
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr && pModel->OriginatedTrace(nCallId);
}

bool CallCenter_SendDispCode(const std::string& strCode, int nCallId)
{
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr && pModel->SendDispCode(strCode, nCallId);
}

bool CallCenter_EmergencyEscalation(const std::string& strNumber, int nCallId)
{
    ACDModel* pModel = HostedAgent();
    return pModel != nullptr && pModel->EmergencyEscalation(strNumber, nCallId);
}

bool CallCenter_IsHotelingOn()
{
    // Both must hold: a guest account is known and the feature is active. The controller's own
    // IsHotelingOn looks at the account alone, so the two can differ.
    return Controller().IsHotelingOn() && configParser_GetConfigInt(cfg::BSFTActive) != 0;
}

HOTELING_STATUS CallCenter_GetHotelingStatus()
{
    return Controller().GetHotelingStatus();
}

int Hoteling_GetAccountId()
{
    return Controller().GetHotelingModel()->GetAccountId();
}

void Hoteling_GetDisplayName(std::string& strName)
{
    strName = Controller().GetHotelingModel()->GetDisPlayName();
}

void Hoteling_GetUserId(std::string& strUserId)
{
    Controller().GetHotelingModel()->GetUserId(strUserId);
}

bool Hoteling_IsAutoLogin()
{
    return Controller().GetHotelingModel()->IsAutoLogin();
}
