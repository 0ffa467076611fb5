/*
 * Runs one phone through many inputs. Start() sets it up once; after each input Feed() brings it
 * back to idle without calls, so that one input does not disturb the next.
 */
#include "FuzzPhone.h"

#include "EntryPoint.h"

#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>
#include <misc/CharField.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/VoiceParam.h>
#include <windowmgr/UIManager.h>

void FuzzPhone::Start(const EntryPoint& entry)
{
    AddAccount(0, "100");
    configParser_SetConfigInt(cfg::BusytoneDelay, 0);
    // Runs after the defaults, so an entry point can override them, and before the phone starts.
    if (entry.prepare)
        entry.prepare(*this);
    StartPhone();
}

void FuzzPhone::Feed(const EntryPoint& entry, const std::string& strInput)
{
    entry.feed(*this, strInput);
    EXPECT_TRUE(WaitForWorkers());
    EndAllCalls();
    UIManager_ReturnToIdle();
    Advance(1);
    ClearRecords();
}

int FuzzPhone::Ring(std::string_view caller)
{
    sipua_ext_user_info_t ordinary{};
    CopyToField(ordinary.user.user_name, "200");
    CopyToField(ordinary.user.server_name, SIP_SERVER);
    // An empty record means the ordinary caller, so an empty input rings normally too.
    return Send(PHONE_MSG_CALL_INCOME, CALL_ID, 0, caller.empty() ? AsExtra(ordinary) : std::string(caller));
}

void FuzzPhone::Talk()
{
    Ring();
    // The answer goes to the focused session, which the ringing call must have created first.
    talkLogic_UIEvent(talkLogic_GetFocusedSessionID(), TALK_ACTION_ANSWER);
    Post(PHONE_MSG_CALL_ESTABLISHED, CALL_ID, 0, AsExtra(VOICE_PARAM{}));
}

HttpServer& FuzzPhone::Server()
{
    return m_server ? *m_server : m_server.emplace();
}

void FuzzPhone::EndAllCalls()
{
    // A cancelled call may leave a closing screen, which takes another cancel.
    constexpr int MAX_ROUNDS = 4;
    // The fixed number of rounds ends the loop even if a session refuses to go.
    for (int nRound = 0; nRound < MAX_ROUNDS; ++nRound)
    {
        for (const CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionSnapshot())
            talkLogic_UIEvent(pSession->GetSessionID(), TALK_ACTION_CANCEL);
        Pump();
    }
}
