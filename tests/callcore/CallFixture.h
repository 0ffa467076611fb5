#pragma once

#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <callcore/ActionUrlData.h>
#include <callcore/CallInfo.h>
#include <callcore/CallLogAddItemData.h>
#include <callcore/RoutineData.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>
#include <eventhooks/ActionUR.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/VoiceCommands.h>

using namespace testing;

/// The whole phone with account 0, "100" at "pbx.example", and the test in the role of the SIP stack.
///
/// The phone starts before the test's body does; settings that are read at start-up go in `Configure`. These functions
/// can be given another body with Spy::Replace: talkUI_GetTalkTimeBySessionId, Directory_IsBlackContact and
/// Ldap_SearchAsync.
class CallFixture : public PhoneFixture
{
public:
    static constexpr char PBX[] = "pbx.example";

    struct ActionUrl
    {
        int iEvent;
        ActionUrlData data;
    };

    static sipua_user_info_t Party(const std::string& strNumber, const std::string& strName = "");
    static sipua_ext_user_info_t Caller(const std::string& strNumber, const std::string& strName = "");
    static VOICE_PARAM Media(const char* pszCodec = "PCMU");

    // The SIP stack's side. All of these pump.

    /// Answers with the phone's reply.
    int Ring(int iCallID, const std::string& strNumber = "200", int iAccountID = 0);
    int Ring(int iCallID, const sipua_ext_user_info_t& caller, int iAccountID = 0);
    /// Also lets the 50 ms pass for which the screen is held back.
    void Establish(int iCallID, const VOICE_PARAM& media = Media());
    void RemoteHangUp(int iCallID);
    /// What the phone has asked of that account's SIP client, and of the voice service.
    MessageRecord& Sip(int iAccountID = 0) { return SipClient(iAccountID).Received(); }
    MessageRecord& Vpm() { return Voice().Received(); }

    // The user's side.

    /// An action on the focused session.
    bool Act(TALK_ACTION_TYPE eAction, uintptr_t wParam = 0, intptr_t lParam = 0, void* pData = nullptr);
    /// An incoming call, focused, answered and established. Any other call goes on hold.
    void TalkWith(int iCallID, const std::string& strNumber = "200", int iAccountID = 0);
    /// Places a call and answers with the id in its INVITE.
    int Call(const std::string& strNumber, int iAccountID = 0);
    /// Calls 77 with "200" and 78 with "201" in a local conference.
    void StartConference();

    // The state of the calls.

    static CSessionManager& Sessions() { return *CSessionManager::GetInstance(); }
    /// Hidden sessions count.
    static int SessionCount() { return Sessions().GetSessionListSize(false); }
    static SESSION_STATE FocusedState()
    {
        return talkLogic_GetSessionStateBySessionID(talkLogic_GetFocusedSessionID());
    }
    /// The leg's own session and record, also inside a conference or a pair; null when there is no such call.
    static CSingleSession* SessionOf(int iCallID);
    static CCallInfo* CallOf(int iCallID);
    static SESSION_STATE StateOf(int iCallID);
    /// The focused session's screen record.
    template <class Record>
    static const Record& FocusedData()
    {
        return *static_cast<const Record*>(Sessions().GetFocusedSession()->GetDataToUI());
    }

    // What the call logic has told other libraries since the last Forget.

    static std::vector<DataLogic2UI>& ScreenUpdates();
    /// The dialog of the newest screen update; empty when that showed no call.
    static std::string ShownDialog() { return ScreenUpdates().empty() ? "" : ScreenUpdates().back().strUIName; }
    static std::vector<CallLogAddItemData>& CallLog();
    static std::vector<ActionUrl>& ActionUrls();
    static std::vector<int> ActionUrlEvents();
    /// Clears these and the records of RuntimeFixture.
    void Forget();

protected:
    virtual void Configure() {}
    void SetUp() override;
};
