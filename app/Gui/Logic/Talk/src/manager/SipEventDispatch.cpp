// Who gets which event of the SIP stack.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"
#include "manager/SipReplies.h"

#include <callcore/DialRoutine.h>
#include <callcore/RingingRoutine.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>

#include <agentdesk/CallCenterApi.h>
#include <misc/Url.h>
#include <padlock/KeyGuard.h>
#include <protocol/SipEvents.h>
#include <sundry/AccessControl.h>

namespace
{

/// The names of the events between PHONE_MSG_FIRST and PHONE_MSG_LAST, in order.
constexpr const char* EVENT_NAMES[] = {
    "PHONE_MSG_REPORT_LINE_STATE",
    "PHONE_MSG_MAKE_CALL",
    "PHONE_MSG_CALL_ESTABLISHED_PREVIEW",
    "PHONE_MSG_CALL_TRYING",
    "PHONE_MSG_CALL_RINGBACK",
    "PHONE_MSG_CALL_ESTABLISHED",
    "PHONE_MSG_CALL_SESSION_PROGRESS",
    "PHONE_MSG_CALL_REMOTE_HOLD",
    "PHONE_MSG_CALL_FAIL",
    "PHONE_MSG_CALL_FORWARDED",
    "PHONE_MSG_CALL_BE_TRANSFERED",
    "PHONE_MSG_CALL_REPLACED",
    "PHONE_MSG_CALL_INCOME",
    "PHONE_MSG_CALL_FINISHED",
    "PHONE_MSG_NEW_VOICE_MESSAGE",
    "PHONE_MSG_INSTANCE_MESSAGE",
    "PHONE_MSG_INCOME_RINGTYPE_MESSAGE",
    "PHONE_MSG_BLF_STATUS_UPDATE",
    "PHONE_MSG_SMS_RESULT",
    "PHONE_MSG_COLOR_PICTURE",
    "PHONE_MSG_CALLEE_ID",
    "PHONE_MSG_IP_TV",
    "PHONE_MSG_CLICK_TO_DIAL",
    "PHONE_MSG_VIDEO_REQUEST",
    "PHONE_MSG_VIDEO_RESPONSE",
    "PHONE_MSG_I_FRAME_SYNC_REQUEST",
    "PHONE_MSG_GET_ModraSN",
    "PHONE_MSG_BLA_SEIZE_LINE",
    "PHONE_MSG_TRANSFER_RESULT",
    "PHONE_MSG_BLA_STATUS_UPDATE",
    "PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT",
    "PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE",
    "PHONE_MSG_XML_SIP_NOTIFY",
    "PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT",
    "PHONE_MSG_FEATURE_KEY_STATUS_UPDATE",
    "PHONE_MSG_BLF_LIST_UPDATE",
    "PHONE_MSG_CALL_CONFERENCE_STATUS",
    "PHONE_MSG_ACD_STATUS_UPDATE",
    "PHONE_MSG_VOICE_MAIL_CALL",
    "PHONE_MSG_PBXNSIP_BUTTON_MESSAGE",
};
static_assert(std::size(EVENT_NAMES) == PHONE_MSG_LAST - PHONE_MSG_FIRST - 1);

void LogEvent(const msgObject& msg)
{
    if (msg.message > PHONE_MSG_FIRST && msg.message < PHONE_MSG_LAST)
        TALK_INFO("[MSG:SIP==>Talklogic] message=[%s] wParam=[%d] lParam=[%d]\n",
                  EVENT_NAMES[msg.message - PHONE_MSG_FIRST - 1], msg.SignedWParam(), msg.SignedLParam());
    else
        TALK_INFO("[TALK] Unknown SIP Message [0x%x]\n", msg.message);
}

/// The answer to a seizure names no call that we know, so each routine decides whether it waits for one.
bool OfferToEveryRoutine(msgObject& msg, bool& bRefresh)
{
    for (const CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionSnapshot())
    {
        auto* pRoutine = RoutineOf<CBaseRoutine>(pSession);
        if (pRoutine != nullptr && pRoutine->OnSIPMsg(msg, bRefresh))
            return true;
    }
    return false;
}

bool DeliverToCall(msgObject& msg, bool& bRefresh)
{
    CBaseSession* pSession = CSessionManager::GetInstance()->GetSessionByCallID(msg.SignedWParam());
    return pSession != nullptr && pSession->OnSIPMsg(msg, bRefresh);
}

bool ShowCallCenterInfo(int iCallID, const std::string& strXml)
{
    auto* pRinging = dynamic_cast<CRingingRoutine*>(CSessionManager::GetInstance()->FindRoutineByCallID(iCallID));
    if (pRinging == nullptr || pRinging->GetRoutineState() != RS_RINGING || !CallCenter_IsCallInfoOn())
        return false;

    pRinging->SetCallCenterInfo(strXml);
    pRinging->SetShowCallInfo(true);
    pRinging->EnterCallInfo();
    return true;
}

} // namespace

bool CTalklogicManager::OnSIPMsg(msgObject& msg)
{
    LogEvent(msg);
    bool bRefresh = true;
    const bool bHandled = DispatchSIPMsg(msg, bRefresh);
    if (bHandled && bRefresh)
        UpdateWnd();
    return bHandled;
}

bool CTalklogicManager::DispatchSIPMsg(msgObject& msg, bool& bRefresh)
{
    switch (msg.message)
    {
    case PHONE_MSG_MAKE_CALL:
        return OnMakeCallRequest(msg, bRefresh);
    case PHONE_MSG_CALL_INCOME: {
        const int iReply = ProcessIncomingCall(msg);
        msg.ReplyMessage(iReply);
        bRefresh = iReply == INCOME_ADMITTED;
        return true;
    }
    case PHONE_MSG_NEW_VOICE_MESSAGE:
        if (msg.SignedLParam() > 0)
            PlayNewMailTone(TONE_VOICE_MAIL);
        return false;
    case PHONE_MSG_INSTANCE_MESSAGE:
        PlayNewMailTone(TONE_TEXT_MESSAGE);
        return false;
    case PHONE_MSG_BLA_SEIZE_LINE:
        bRefresh = false;
        return OfferToEveryRoutine(msg, bRefresh);
    case PHONE_MSG_DIAL_NUMBER:
        if (const std::string strNumber = msg.ExtraText(); msg.SignedLParam() == 1 && !strNumber.empty())
            talkLogic_CallOut(strNumber, strNumber, msg.SignedWParam());
        return false;
    case PHONE_MSG_CALL_INFORMATION_UPDATE:
        return OnCallInformation(msg);
    case PHONE_MSG_CLICK_TO_DIAL:
        return ProcessClickToDial(msg.SignedWParam(), msg.SignedLParam(), bRefresh) || DeliverToCall(msg, bRefresh);
    default:
        return DeliverToCall(msg, bRefresh);
    }
}

bool CTalklogicManager::OnMakeCallRequest(msgObject& msg, bool& bRefresh)
{
    if (keyGuard_ProcessMsg(msg))
        return false;

    // The sender gets the same answer whether or not the user lets the request through.
    bRefresh = accessCtr_Process(&msg);
    msg.ReplyMessage(bRefresh ? ProcessMakeCallMessage(msg) : MAKE_CALL_RECEIVED);
    return true;
}

bool CTalklogicManager::OnCallInformation(const msgObject& msg)
{
    const std::string strText = msg.ExtraText();
    TALK_INFO("PHONE_MSG_CALL_INFORMATION_UPDATE w[%d] l[%d] [%s]\n", msg.SignedWParam(), msg.SignedLParam(),
              UrlForLog(strText).c_str());

    if (msg.SignedLParam() == CALL_INFORMATION_PICTURE_URL && !strText.empty())
        UpdateCallerImage(msg.SignedWParam(), strText.c_str());
    return msg.SignedLParam() == CALL_INFORMATION_CALL_CENTER && ShowCallCenterInfo(msg.SignedWParam(), strText);
}

void CTalklogicManager::PlayNewMailTone(TONE_TYPE eTone)
{
    if (CDialRoutine* pDial = GetDialRoutineFromCurrentSession())
        pDial->SetMSGTone(eTone);
}
