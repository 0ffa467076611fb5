// What the SIP stack hands over besides calls: requests to dial, the watched party of a call completion, the agent's
// state with its reason, and the ring that the phone plays.

#include "EntryPoint.h"

#include <agentdesk/CallCenterApi.h>
#include <audiopath/RingFile.h>
#include <audiopath/Voice.h>
#include <busyretry/CallCompletion.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>

namespace
{

/// The first byte chooses the account code, the second how the call is asked for; the rest is the text.
void FeedMakeCall(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int ACCOUNT_CODES[] = {0, 1, -1, 99, 101, 1101, 10001};
    constexpr int WAYS = 3;
    InputReader input(strInput);
    const int iCode = ACCOUNT_CODES[input.Byte() % std::size(ACCOUNT_CODES)];
    const int iWay = input.Byte() % WAYS;
    phone.Send(PHONE_MSG_MAKE_CALL, iCode, iWay, input.Rest());
}

void AllowCallsFromOutside(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 0);
}

/// A completion is asked for a busy party; the first byte chooses the stack's answer to it or a later report on the
/// party, and its value. The rest is the party's record.
void FeedCompletionParty(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int COMPLETED_CALL = 7;
    constexpr int VALUES = 3;
    InputReader input(strInput);
    const uint8_t uChoice = input.Byte();
    const unsigned uMessage =
        uChoice % 2 == 0 ? PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT : PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE;
    CallCompletion_Subscibe(0, COMPLETED_CALL, "Bob", "200", "pbx.example:5060");
    phone.Post(uMessage, 0, uChoice / 2 % VALUES, input.Rest());
    CallCompletionData data;
    CallCompletion_GetSubscribeData(&data);
    CallCompletion_UnsubscribeAll();
}

void CompleteCalls(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::CallCompletionSwitch, 1);
}

/// The first byte is the state; the rest is the reason, as it comes, without its end.
void FeedAgentStatus(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int STATES = 5;
    InputReader input(strInput);
    const int nStatus = input.Byte() % STATES - 1;
    phone.Post(ACD_NOTIFY_SERVER_STATUS, 0, nStatus, input.Rest());
    phone.Screen();
}

void BeAnAgent(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetAccountInt(cfg::AccountSIPServerType, 0, 2);
    configParser_SetAccountInt(cfg::AccountEnableACD, 0, 1);
}

/// The first line is the ring that the user chose, as stored; the rest is a ring file in the user's folder.
void FeedRingFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char USER_RING[] = "/data/userdata/sound/Fuzz.wav";
    InputReader input(strInput);
    configParser_SetConfigString(cfg::CurrentRing, input.Line());
    phone.Root().Write(USER_RING, input.Rest());
    IsRingFile(USER_RING);
    voice_PlayDefaultRing();
    voice_StopRing();
    phone.Ring();
}

const EntryPoints SIP_REQUEST_ENTRIES = {
    {"make_call_text", FeedMakeCall, AllowCallsFromOutside},
    {"completion_party", FeedCompletionParty, CompleteCalls},
    {"agent_status_reason", FeedAgentStatus, BeAnAgent},
    {"ring_file", FeedRingFile},
};

} // namespace
