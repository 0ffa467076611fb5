/*
 * Stands in for the functions through which the call logic reaches other libraries, and plays both
 * the SIP stack and the user. The global functions append a copy of what they are given to static
 * vectors, which tests read back through the fixture. SetUp starts the phone; from then on the
 * helpers send or post what a SIP stack would, or call talkLogic as a screen would, and let the
 * queue run so that the effects can be checked at once. Forget empties the records, so that a test
 * sees only what its next step causes.
 */
#include "CallFixture.h"

#include <callview/TalkUI.h>
#include <contacts/DirectoryApi.h>
#include <dirquery/LdapApi.h>
#include <history/CallLogApi.h>
#include <misc/CharField.h>

SPY_ON(std::string, talkUI_GetTalkTimeBySessionId, (int iSessionID), (iSessionID))
SPY_ON(bool, Directory_IsBlackContact, (const char* pszNumber), (pszNumber))
SPY_ON(bool, Ldap_SearchAsync,
       (const std::string& strKey, int nFrom, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver, void* pThread),
       (strKey, nFrom, nCount, pReceiver, pThread))

// These keep a copy of a record that is gone after the call.

void talkUI_UpdateWnd(void* pData)
{
    CallFixture::ScreenUpdates().push_back(*static_cast<const DataLogic2UI*>(pData));
    Spy::Forwarder("talkUI_UpdateWnd", &talkUI_UpdateWnd)(pData);
}

int CallLog_AddLog(CallLogAddItemData* pData)
{
    CallFixture::CallLog().push_back(*pData);
    // The forwarded function's own result goes back, so recording does not change what the call
    // logic sees.
    return Spy::Forwarder("CallLog_AddLog", &CallLog_AddLog)(pData);
}

// No test here has a server for action URLs, so the events go no further.

bool ActionUR_SendUrlAndData(int nEvent, const ActionUrlData& data)
{
    CallFixture::ActionUrls().push_back({nEvent, data});
    return true;
}

bool ActionUR_SendUrl(int nEvent)
{
    // Goes through the form with data, so both kinds end up in ActionUrls in the order they were
    // sent.
    return ActionUR_SendUrlAndData(nEvent, {});
}

void CallFixture::SetUp()
{
    // The account and the settings have to be there before the phone starts and reads them. Forget
    // comes last, so that the test's body begins without the records of the start itself.
    AddAccount(0, "100", PBX);
    Configure();
    StartPhone();
    Forget();
}

sipua_user_info_t CallFixture::Party(const std::string& strNumber, const std::string& strName)
{
    sipua_user_info_t party{};
    CopyToField(party.user_name, strNumber);
    CopyToField(party.display_name, strName);
    CopyToField(party.server_name, PBX);
    return party;
}

sipua_ext_user_info_t CallFixture::Caller(const std::string& strNumber, const std::string& strName)
{
    sipua_ext_user_info_t caller{};
    caller.user = Party(strNumber, strName);
    return caller;
}

VOICE_PARAM CallFixture::Media(const char* pszCodec)
{
    VOICE_PARAM media{};
    CopyToField(media.local_ip, "192.0.2.10");
    CopyToField(media.audio_remote_ip, "192.0.2.20");
    media.audio_local_rtp_port = 11780;
    media.audio_remote_rtp_port = 40000;
    CopyToField(media.audio_encode_codec, pszCodec);
    CopyToField(media.audio_decode_codec, pszCodec);
    return media;
}

int CallFixture::Ring(int iCallID, const std::string& strNumber, int iAccountID)
{
    return Ring(iCallID, Caller(strNumber), iAccountID);
}

int CallFixture::Ring(int iCallID, const sipua_ext_user_info_t& caller, int iAccountID)
{
    // Sent rather than posted, because the phone's reply is the result; TalkWith goes on only if
    // it is 1.
    return Send(PHONE_MSG_CALL_INCOME, iCallID, iAccountID, AsExtra(caller));
}

void CallFixture::Establish(int iCallID, const VOICE_PARAM& media)
{
    Post(PHONE_MSG_CALL_ESTABLISHED, iCallID, 0, AsExtra(media));
    Advance(50);
}

void CallFixture::RemoteHangUp(int iCallID)
{
    Post(PHONE_MSG_CALL_FINISHED, iCallID, 0, AsExtra(""));
}

bool CallFixture::Act(TALK_ACTION_TYPE eAction, uintptr_t wParam, intptr_t lParam, void* pData)
{
    // The session is looked up anew for each action, so an action after a change of focus goes to
    // the newly focused one. The result is taken before the pump and says nothing about what the
    // queued messages do.
    const bool bResult = talkLogic_UIEvent(talkLogic_GetFocusedSessionID(), eAction, wParam, lParam, pData);
    Pump();
    return bResult;
}

void CallFixture::TalkWith(int iCallID, const std::string& strNumber, int iAccountID)
{
    ASSERT_EQ(Ring(iCallID, strNumber, iAccountID), 1);
    // The answer goes to whatever has the focus, so the new call must get it first; with another
    // call talking, that one could be meant instead.
    Act(TALK_ACTION_FOCUS_SESSION, SessionOf(iCallID)->GetSessionID());
    Act(TALK_ACTION_ANSWER);
    Establish(iCallID);
    ASSERT_EQ(StateOf(iCallID), SESSION_TALKING);
}

int CallFixture::Call(const std::string& strNumber, int iAccountID)
{
    EXPECT_TRUE(talkLogic_CallOut(strNumber, "", iAccountID));
    Pump();
    // The phone picks the call id itself, so it is read from the newest INVITE, which has arrived
    // only once the queue has been pumped.
    return Sip(iAccountID).Last(SIP_REQ_INVITE).SignedWParam();
}

void CallFixture::StartConference()
{
    TalkWith(77, "200");
    TalkWith(78, "201");
    Act(TALK_ACTION_CONFERENCE);
    ASSERT_EQ(FocusedState(), SESSION_LOCAL_CONF);
}

CSingleSession* CallFixture::SessionOf(int iCallID)
{
    for (CBaseSession* pSession : Sessions().GetSessionList())
    {
        // The list holds sessions of other kinds too; the cast gives null for those and they are
        // passed over.
        auto* pSingle = dynamic_cast<CSingleSession*>(pSession);
        if (pSingle != nullptr && pSingle->BeHaveThisCallID(iCallID))
            return pSingle;
    }
    return nullptr;
}

CCallInfo* CallFixture::CallOf(int iCallID)
{
    const CSingleSession* pSession = SessionOf(iCallID);
    return pSession != nullptr ? pSession->GetCallInfo() : nullptr;
}

SESSION_STATE CallFixture::StateOf(int iCallID)
{
    const CSingleSession* pSession = SessionOf(iCallID);
    // An unknown call gives SESSION_NONE, so a test can compare states without checking for null.
    return pSession != nullptr ? pSession->GetSessionState() : SESSION_NONE;
}

std::vector<DataLogic2UI>& CallFixture::ScreenUpdates()
{
    // Lives as long as the program and is shared by its tests, which is why SetUp has to empty it.
    static std::vector<DataLogic2UI> s_vecUpdates;
    return s_vecUpdates;
}

std::vector<CallLogAddItemData>& CallFixture::CallLog()
{
    static std::vector<CallLogAddItemData> s_vecEntries;
    return s_vecEntries;
}

std::vector<CallFixture::ActionUrl>& CallFixture::ActionUrls()
{
    static std::vector<ActionUrl> s_vecUrls;
    return s_vecUrls;
}

std::vector<int> CallFixture::ActionUrlEvents()
{
    std::vector<int> vecEvents;
    for (const ActionUrl& url : ActionUrls())
        vecEvents.push_back(url.iEvent);
    return vecEvents;
}

void CallFixture::Forget()
{
    ClearRecords();
    Spy::Clear();
    ScreenUpdates().clear();
    CallLog().clear();
    ActionUrls().clear();
}
