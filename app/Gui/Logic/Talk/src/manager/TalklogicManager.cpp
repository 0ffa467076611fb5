// Start-up, and every message other than the SIP events.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"

#include <callcore/DialRuleController.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/MulticastPage.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>

#include <history/CallLogApi.h>
#include <holdbay/CallParkApi.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <sundry/AutoPCodePaser.h>

namespace
{

constexpr int CABLE_OUT_GRACE_MS = 5000;

int talk_ProcessTimer(msgObject& msg)
{
    return CDeleteManager::OnTimer(msg.wParam) || CTalklogicManager::GetInstance()->OnTimer(msg.wParam);
}

int talk_ProcessSIPMsg(msgObject& msg)
{
    return CTalklogicManager::GetInstance()->OnSIPMsg(msg);
}

int talk_GetWorkStatus(msgObject& msg)
{
    const int iIdle = CSessionManager::GetInstance()->HasVisibleSession() ? 0 : 1;
    msg.ReplyMessage(iIdle);
    return iIdle;
}

int talk_ProcessCableMSG(msgObject& msg)
{
    return CTalklogicManager::GetInstance()->OnCableMSG(msg);
}

int talk_ConfigChangeMSG(msgObject& msg)
{
    return CTalklogicManager::GetInstance()->OnConfigChange(msg);
}

int talk_ProcessUpdateMsg(msgObject& msg)
{
    return CTalklogicManager::GetInstance()->OnUpdateMsg(msg);
}

int talk_ProcessPhoneMsg(msgObject& msg)
{
    TALK_INFO("[Talk] Receive phone message[0x%x] wparam[%d] lparam[%d]\n", msg.message, msg.SignedWParam(),
              msg.SignedLParam());

    CTalklogicManager* pTalk = CTalklogicManager::GetInstance();
    switch (msg.message)
    {
    case PHONE_MSG_END_FOCUSED_CALL:
        pTalk->ProcessDsskeyAction(CSessionManager::GetInstance()->GetFocusedSession(), TALK_ACTION_CANCEL,
                                   CANCEL_BY_REQUEST);
        return true;
    case CALLPARK_MSG_PARKED:
    case CALLPARK_NOTIFY_PARK_FAILED:
        return pTalk->ProcessCallParkNotifyMsg(msg);
    case PHONE_MSG_REDIAL:
        talkLogic_CallOut(CallLog_GetLastOutCall(), "", CallLog_GetLastOutCallAccountID());
        return false;
    case PHONE_MSG_EXIT_FOCUSED_SESSION:
        talkLogic_ExitFocusSession();
        return false;
    default:
        return false;
    }
}

struct Registration
{
    unsigned uFirst;
    unsigned uLast;
    KvaMsgHandler pHandler;
};

constexpr Registration REGISTRATIONS[] = {
    {TM_TIMER, TM_TIMER, talk_ProcessTimer},
    {PHONE_MSG_FIRST, SIP_EVENT_LAST, talk_ProcessSIPMsg},
    {PHONE_MSG_GET_WORK_STATUS, PHONE_MSG_GET_WORK_STATUS, talk_GetWorkStatus},
    {SYS_MSG_CABLE_OUT, SYS_MSG_CABLE_OUT, talk_ProcessCableMSG},
    {SYS_MSG_CABLE_IN, SYS_MSG_CABLE_IN, talk_ProcessCableMSG},
    {BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, talk_ConfigChangeMSG},
    {BROAD_MSG_PROVISION_UPDATE, BROAD_MSG_PROVISION_UPDATE, talk_ProcessUpdateMsg},
    {CALLPARK_MSG_PARKED, CALLPARK_MSG_PARKED, talk_ProcessPhoneMsg},
    {CALLPARK_NOTIFY_PARK_FAILED, CALLPARK_NOTIFY_PARK_FAILED, talk_ProcessPhoneMsg},
    {PHONE_REQUEST_FIRST, PHONE_REQUEST_LAST, talk_ProcessPhoneMsg},
};

constexpr std::pair<int, DIAL_RULE> DIAL_RULE_SECTIONS[] = {
    {ST_DIAL_PLAN, DIAL_RULE_REPLACE},
    {ST_DIAL_NOW, DIAL_RULE_DIAL_NOW},
    {ST_AREA_CODE, DIAL_RULE_AREA_CODE},
    {ST_BLOCK_OUT, DIAL_RULE_BLOCK_OUT},
};

bool OfferTimerToSessions(uintptr_t uTimerID, bool& bRefresh)
{
    for (CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionSnapshot())
    {
        // A routine that declines may have cleared the flag, which must not count for the one that takes the timer.
        bRefresh = true;
        if (pSession->OnTimer(uTimerID, bRefresh))
            return true;
    }
    return false;
}

} // namespace

CTalklogicManager* CTalklogicManager::GetInstance()
{
    // Never destroyed, like the sessions that it serves.
    static auto* const s_pInstance = new CTalklogicManager;
    return s_pInstance;
}

bool CTalklogicManager::Init()
{
    // Redial and hang-up as the headset's buttons and the idle screen ask for them; another program must not call so.
    msgKeepInProcess(PHONE_MSG_REDIAL, PHONE_MSG_EXIT_FOCUSED_SESSION);
    for (const Registration& entry : REGISTRATIONS)
        KvaMsgHandler_RegisterMsgHandle(entry.uFirst, entry.uLast, entry.pHandler);

    CDialRuleController::GetControllerInstance()->LoadDialRule(DIAL_RULE_ALL);
    GetParserInstance()->Init();
    return CMulticastPage::GetInstance()->InitInfo();
}

void CTalklogicManager::Uninit()
{
    for (const Registration& entry : REGISTRATIONS)
        KvaMsgHandler_UnregisterMsgHandle(entry.uFirst, entry.uLast, entry.pHandler);

    CDialRuleController::GetControllerInstance()->UnLoadDialRule(DIAL_RULE_ALL);
}

bool CTalklogicManager::OnTimer(uintptr_t uTimerID)
{
    bool bRefresh = true;
    if (m_timerCableOut.Expire(uTimerID))
        CSessionManager::GetInstance()->ExitAllSession(nullptr);
    else if (!m_timerDelayedUpdate.Expire(uTimerID) && !OfferTimerToSessions(uTimerID, bRefresh))
        return CDsskeyBindManager::GetInstance()->OnTimer(uTimerID);

    if (bRefresh)
        UpdateWnd();
    return true;
}

bool CTalklogicManager::OnCableMSG(const msgObject& msg)
{
    if (msg.message == SYS_MSG_CABLE_OUT)
        m_timerCableOut.Start(CABLE_OUT_GRACE_MS);
    else if (msg.message == SYS_MSG_CABLE_IN)
        m_timerCableOut.Cancel();
    else
        return false;

    UpdateWnd();
    return true;
}

bool CTalklogicManager::OnConfigChange(const msgObject& msg)
{
    TALK_INFO("OnConfigChange wparam[%d] lparam[%d]\n", msg.SignedWParam(), msg.SignedLParam());
    for (const auto& [iSection, eKind] : DIAL_RULE_SECTIONS)
    {
        if (iSection == msg.SignedWParam())
            return CDialRuleController::GetControllerInstance()->LoadDialRule(eKind);
    }
    return false;
}

bool CTalklogicManager::OnUpdateMsg(const msgObject& msg)
{
    if (msg.message != BROAD_MSG_PROVISION_UPDATE)
        return false;

    TALK_INFO("OnUpdateMsg wparam[%d] lparam[%d]\n", msg.SignedWParam(), msg.SignedLParam());
    msgPostMsgToThread(msgGetThreadByName(PROVISION_THREAD_NAME), AUTOP_MSG_START, msg.wParam, msg.lParam);
    return true;
}
