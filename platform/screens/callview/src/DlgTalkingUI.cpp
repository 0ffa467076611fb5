#include "DlgTalkingUI.h"

#include "CallCard.h"

#include <callcore/CallInfo.h>
#include <callcore/RoutineData.h>
#include <callcore/TalkLogic.h>
#include <lines/Account.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

namespace
{
/// By URL_RECORD_RESULT.
constexpr const char* RECORD_FAILURES[] = {"", "This call cannot be recorded", "The recording cannot be stopped",
                                           "The recording cannot be started", "The recording box is full"};

const char* TitleOf(const DataTalking2UI& data)
{
    const CCallInfo& call = *data.pCallInfo;
    if (data.eTransferState == TRAN_STATE_REQUESTED && !data.bTranFailed)
        return "Transferring";
    if (call.m_bLocalHold)
        return "Hold";
    if (data.eTransferState == TRAN_STATE_BE_TRANSFERRED)
        return "Being Transferred";
    if (call.m_bRemoteHold)
        return "Held";
    if (data.eTransferState == TRAN_STATE_NETWORK_CONF)
        return "Conference";
    return call.m_eCallType == CALL_TYPE_PAGING ? "Paging" : "Talking";
}

QString FailureOf(const DataTalking2UI& data)
{
    if (data.eNotice == TALK_NOTICE_PARK_FAILED)
        return Translate("Park failed") + (data.strNotice.IsEmpty() ? "" : ": " + Translate(data.strNotice.str()));
    return Translate(data.bTranFailed ? "Transfer failed" : RECORD_FAILURES[data.pCallInfo->m_iURLRecordResult]);
}
} // namespace

void CDlgTalkingUI::Fill(const void* pRecord)
{
    const DataTalking2UI& data = *static_cast<const DataTalking2UI*>(pRecord);
    const CCallInfo& call = *data.pCallInfo;
    const bool bOrdinary = call.m_eCallType != CALL_TYPE_PAGING && data.eTransferState != TRAN_STATE_BE_TRANSFERRED;

    SetTitle(TitleOf(data));
    m_pCard->SetParty(call);
    ShowTalkTime();
    ShowRemark(data);
    ShowOtherCalls();

    BindCallSwitching();
    if (call.m_eVideoPhoneType != VIDEO_PHONE_NONE)
        OfferDoorPhone();
    if (data.eTransferState != TRAN_STATE_BE_TRANSFERRED)
        OfferWaitingCall();
    if (data.bAllowTran && !IsKeypadLocked())
    {
        AddSoftKey("Transfer", Action(TALK_ACTION_TRANSFER));
        BindKey(PHONE_KEY_TRANSFER, Action(TALK_ACTION_TRANSFER));
    }
    OfferHold(call.m_bLocalHold);
    OfferFurtherCalls(data);
    if (call.m_eTalkState == TALK_STATE_TALKING)
        OfferMute();
    if (bOrdinary && data.eTransferState == TRAN_STATE_NONE && call.m_eTalkState == TALK_STATE_TALKING)
        OfferServerFeatures(call);
    AddExitKey("End Call", Action(TALK_ACTION_CANCEL));
}

void CDlgTalkingUI::ShowRemark(const DataTalking2UI& data)
{
    m_bShowsFailure = data.bTranFailed || data.eNotice != TALK_NOTICE_NONE;
    if (const QString strFailure = FailureOf(data); !strFailure.isEmpty())
    {
        m_pCard->SetRemark(strFailure, true);
        return;
    }

    const CCallInfo& call = *data.pCallInfo;
    QStringList listMarks;
    for (const auto& [pszMark, bShown] : {std::pair("Muted", talkLogic_GetMuteStatus()),
                                          std::pair("Recording", call.m_bRecording || call.m_bURLRecording),
                                          std::pair("HD", call.IsHDTalking()), std::pair("Encrypted", data.bEncrypted)})
    {
        if (bShown)
            listMarks << Translate(pszMark);
    }
    m_pCard->SetRemark(listMarks.join("  "), talkLogic_GetMuteStatus());
}

void CDlgTalkingUI::OfferFurtherCalls(const DataTalking2UI& data)
{
    if (data.bAllowConf)
    {
        AddSoftKey("Conference", Action(TALK_ACTION_CONFERENCE));
        BindKey(PHONE_KEY_CONFERENCE, Action(TALK_ACTION_CONFERENCE));
    }
    if (data.bAllowSwap)
        AddSoftKey("Swap", Action(TALK_ACTION_SWAP));
    if (data.pCallInfo->m_eCallType != CALL_TYPE_PAGING)
        AddSoftKey("New Call", Action(TALK_ACTION_NEW_CALL));
}

void CDlgTalkingUI::OfferServerFeatures(const CCallInfo& call)
{
    if (call.GetAccountID() == PSTN_ACCOUNT_ID)
    {
        AddSoftKey("Flash", Action(TALK_ACTION_FLASH));
        return;
    }

    if (call.GetBLAType() == BLA_TYPE_APPEARANCES)
        AddSoftKey("Private Hold", Action(TALK_ACTION_PRIVATE_HOLD));
    AddSoftKey("Park", Action(TALK_ACTION_PARK));
    AddSoftKey("Group Park", Action(TALK_ACTION_GROUP_PARK));
}

void CDlgTalkingUI::OfferDoorPhone()
{
    AddSoftKey("Open Door", Action(TALK_ACTION_OPEN_DOOR));
    for (const auto& [iKey, eControl] : {std::pair(PHONE_KEY_LEFT, CAMERA_LEFT),
                                         std::pair(PHONE_KEY_RIGHT, CAMERA_RIGHT), std::pair(PHONE_KEY_UP, CAMERA_UP),
                                         std::pair(PHONE_KEY_DOWN, CAMERA_DOWN), std::pair(PHONE_KEY_OK, CAMERA_OK)})
        BindKey(iKey, Action(TALK_ACTION_CAMERA_CONTROL, eControl));
}

void CDlgTalkingUI::OnKeyActivity(int iKey)
{
    // Not for a soft key, whose meaning the refresh could change under the user's finger.
    if (m_bShowsFailure && (iKey < PHONE_KEY_SOFT1 || iKey > PHONE_KEY_SOFT4))
        Send(TALK_ACTION_CLEAR_NOTICE);
}

bool CDlgTalkingUI::OnAction(const QString& strAction)
{
    if (m_bShowsFailure)
        Send(TALK_ACTION_CLEAR_NOTICE);
    return CInCallDialog::OnAction(strAction);
}
