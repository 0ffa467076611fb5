// A talking call: having a server record it, asked through SIP or through a URL.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <callcore/URLRecordHelper.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyManager.h>
#include <keypanel/DssKeyRecord.h>
#include <keypanelview/DssKeyUI.h>
#include <workers/NetworkFileAction.h>

namespace
{
constexpr int NOTICE_MS = 1000;
constexpr int RECORD_LIGHT_PRIORITY = 4;

// The server's replies are sentences for a person; these are the phrases that tell them apart.
constexpr std::string_view REPLY_STARTED = "successfully started";
constexpr std::string_view REPLY_STOPPED = "successfully stopped";
constexpr std::string_view REPLY_CANNOT_STOP = "cannot be stopped";
// Searched from the top by FailureIn, so the first phrase found decides the result.
constexpr std::pair<std::string_view, URL_RECORD_RESULT> REPLIES_NOT_RECORDING[] = {
    {"cannot be started", URL_RECORD_CANNOT_START},
    {"the recording box is full", URL_RECORD_BOX_FULL},
    {"cannot be recorded", URL_RECORD_CANNOT_RECORD},
};

bool Says(std::string_view reply, std::string_view phrase)
{
    return reply.find(phrase) != std::string_view::npos;
}

// URL_RECORD_NONE means that no refusal was found. ProcessURLRecord relies on this twice: to pass
// over replies it does not know, and to end a normal stop without a notice.
URL_RECORD_RESULT FailureIn(std::string_view reply)
{
    for (const auto& [phrase, eResult] : REPLIES_NOT_RECORDING)
    {
        if (Says(reply, phrase))
            return eResult;
    }
    return URL_RECORD_NONE;
}

/// Null when the key has been given another function meanwhile.
template <class Key>
Key* FindKey(int iKeyIndex)
{
    return dynamic_cast<Key*>(GetDsskeyManagerInstance()->GetDsskeyInfoByKeyIndex(iKeyIndex));
}

void SetRecordLight(const CDssKey* pKey, bool bOn)
{
    // FindKey gives null for a key that has changed its function, so callers can pass its result
    // on unchecked.
    if (pKey == nullptr)
        return;

    dsskey_UpdateStatus(pKey->GetKeyInfo(), bOn ? DS_FEATURE_ACTIVE : DS_FEATURE_IDLE);
    // The light goes off in both cases, so switching it on starts from a dark key.
    dsskeyUI_TurnOffLight(pKey->GetDsskeyID(), pKey->GetEXPModuleIndex());
    if (bOn)
        dsskeyUI_TurnOnLight(pKey->GetDsskeyID(), DSS_COLOR_GREEN, DSS_FLUSH_MEDIUM, RECORD_LIGHT_PRIORITY,
                             pKey->GetEXPModuleIndex());
}

/// False when the request could not be handed to a worker.
bool StartURLRequest(std::string strURL, const CCallInfo& call)
{
    if (!strURL.starts_with("http://") && !strURL.starts_with("https://"))
        strURL.insert(0, "http://");

    CHelperURLRecord* pReceiver = CHelperURLRecord::GetInstance();
    NS_TA::CNetworkFileAction* pAction =
        TaskAction_CreateNetworkFileAction(pReceiver->NewReplyFile().c_str(), strURL.c_str());
    if (pAction == nullptr)
        return false;

    // The call is noted under the action before the action runs. The request is asynchronous, so
    // its reply could otherwise come before the receiver knows which call it belongs to.
    pReceiver->SetRecordCallID(pAction, call);
    pAction->SetSync(false);
    pAction->SetRead(true);
    pAction->SetCallback(pReceiver);
    if (TaskAction_ExecAction(pAction))
        return true;

    // An action that no worker took is still owned here, so both the note about the call and the
    // action itself are removed.
    pReceiver->RemoveRecordCallID(pAction);
    TaskAction_DestroyNetworkFileAction(pAction);
    return false;
}
} // namespace

void CTalkRoutine::SetRecord(int iKeyIndex, DssKey_Type eType)
{
    TALK_INFO("CTalkRoutine::SetRecord[%d][%d]\n", iKeyIndex, eType);
    if (iKeyIndex < 0 || m_pCallSession->BeMulticastPage())
        return;

    // A URL key is ignored while an earlier request waits for its reply; ProcessURLRecord lifts
    // this.
    if (eType == DT_RECORD)
        ToggleRecord(iKeyIndex);
    else if (eType == DT_URL_RECORD && !m_pCallInfo->m_bURLRecordPending)
        RequestURLRecord(iKeyIndex);
}

// The flag flips at once, without waiting for an answer, and its new value is what the SIP request
// carries.
void CTalkRoutine::ToggleRecord(int iKeyIndex)
{
    CCallInfo& call = *m_pCallInfo;
    call.m_bRecording = !call.m_bRecording;
    if (const CAccount* pAccount = GetBindAccount())
        pAccount->PostSIPClientThreadMsg(SIP_REQ_RECORD, call.m_iCallID, call.m_bRecording);

    // Any record key stops the recording, but the one that started it is the one that is lit.
    const int iLitKey = std::exchange(call.m_iRecordKey, call.m_bRecording ? iKeyIndex : NO_RECORD_KEY);
    // If key 5 starts the recording, 5 is stored and lit. If key 7 then stops it, the exchange
    // hands back 5, so the light of 5 goes off and NO_RECORD_KEY is stored.
    SetRecordLight(FindKey<CDssKeyRecord>(call.m_bRecording ? iKeyIndex : iLitKey), call.m_bRecording);
}

void CTalkRoutine::RequestURLRecord(int iKeyIndex)
{
    const CDssKey* pKey = FindKey<CDssKeyURLRecord>(iKeyIndex);
    if (pKey == nullptr || !StartURLRequest(pKey->GetValue(), *m_pCallInfo))
        return;

    // Set only after the request was handed over; a request that never started must not block the
    // key.
    m_pCallInfo->m_bURLRecordPending = true;
    // While a recording runs, the key that started it stays noted, so that OnURLRecordStopped
    // darkens that one even if another key sent the request.
    if (!m_pCallInfo->m_bURLRecording)
        m_pCallInfo->m_iURLRecordKey = iKeyIndex;
}

// False when there is no reply to read; the recording state then stays as it was. A reply with
// none of the known phrases changes nothing either, but returns true.
bool CTalkRoutine::ProcessURLRecord(bool bSuccess, const char* pszReply, bool bUpdateKey)
{
    m_pCallInfo->m_bURLRecordPending = false;
    if (!bSuccess || pszReply == nullptr)
        return false;

    if (Says(pszReply, REPLY_STARTED))
    {
        OnURLRecordRunning(bUpdateKey);
    }
    else if (Says(pszReply, REPLY_CANNOT_STOP))
    {
        // A server that cannot stop the recording is still recording, so the call is marked as
        // running.
        OnURLRecordRunning(bUpdateKey);
        ShowRecordNotice(URL_RECORD_CANNOT_STOP);
    }
    else if (Says(pszReply, REPLY_STOPPED) || FailureIn(pszReply) != URL_RECORD_NONE)
    {
        OnURLRecordStopped();
        ShowRecordNotice(FailureIn(pszReply));
    }
    return true;
}

void CTalkRoutine::OnURLRecordRunning(bool bUpdateKey)
{
    // The exchange stands first so that the flag is set even when the key is not to be lit.
    // Without focus the light waits for UpdateRecordStatus.
    if (!std::exchange(m_pCallInfo->m_bURLRecording, true) && bUpdateKey && HasFocus())
        SetRecordLight(FindKey<CDssKeyURLRecord>(m_pCallInfo->m_iURLRecordKey), true);
}

void CTalkRoutine::OnURLRecordStopped()
{
    // A refused start also ends up here with no recording running, and then there is no light to
    // change.
    if (!std::exchange(m_pCallInfo->m_bURLRecording, false))
        return;

    const int iKeyIndex = std::exchange(m_pCallInfo->m_iURLRecordKey, NO_RECORD_KEY);
    if (HasFocus())
        SetRecordLight(FindKey<CDssKeyURLRecord>(iKeyIndex), false);
}

void CTalkRoutine::ShowRecordNotice(URL_RECORD_RESULT eResult)
{
    if (!HasFocus())
        return;

    // URL_RECORD_NONE wipes an earlier notice and needs no timer; other results stay until OnTimer
    // resets them after NOTICE_MS.
    m_pCallInfo->m_iURLRecordResult = eResult;
    if (eResult != URL_RECORD_NONE)
        m_timerNotice.Start(NOTICE_MS);
}

// Record lights follow the focus: OnFocusEvent lights the keys of the call that gains it and
// darkens those of the call that loses it, while the recordings themselves go on.
void CTalkRoutine::UpdateRecordStatus(bool bOn)
{
    if (m_pCallInfo->m_bRecording)
        SetRecordLight(FindKey<CDssKeyRecord>(m_pCallInfo->m_iRecordKey), bOn);
    if (m_pCallInfo->m_bURLRecording)
        SetRecordLight(FindKey<CDssKeyURLRecord>(m_pCallInfo->m_iURLRecordKey), bOn);
}
