// What servers and neighbours push to the phone unasked: list and line notices, stanzas, commands and pages.

#include "EntryPoint.h"

#include <agentdesk/CallCenterApi.h>
#include <callcore/CallTypes.h>
#include <keypanel/BLFListParse.h>
#include <paramdb/ConfigParser.h>
#include <presence/PresenceController.h>
#include <presence/PresenceInfo.h>
#include <protocol/KeyStatus.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

namespace
{

/// Read once here, and once on the way from the SIP stack to the keys.
void FeedBlfListBody(FuzzPhone& phone, const std::string& strInput)
{
    CBLFListParse parse;
    if (parse.Parse(strInput))
    {
        for (const BLF_DATE& entry : parse.GetEntries())
            parse.GetStatus(entry.strNumber);
    }
    phone.Post(PHONE_MSG_BLF_LIST_UPDATE, 0, BLF_LIST_INLINE, strInput);
}

/// The first byte says whether the rest is an iq or a presence stanza.
void FeedPresenceStanza(FuzzPhone& phone, const std::string& strInput)
{
    // The phone makes the controller when presence is first used; the stanzas reach it only from then on.
    CPresenceController::GetInstance();
    InputReader input(strInput);
    const unsigned uMessage = input.Byte() % 2 == 0 ? PRESENCE_NOTIFY_IQ_PUSHED : PRESENCE_NOTIFY_PRESENCE_PUSHED;
    phone.Post(uMessage, 0, 0, input.Rest());
}

void ShareLine(FuzzPhone&)
{
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "100");
    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
}

void FollowQueue(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetAccountInt(cfg::AccountSIPServerType, 0, 2);
    configParser_SetAccountInt(cfg::AccountEnableACD, 0, 1);
    configParser_SetAccountInt(cfg::AccountEnableQueueStatus, 0, 1);
    configParser_SetAccountInt(cfg::AccountEnableQueueStatusLight, 0, 1);
}

/// Without the question whether the sender may steer the phone, which would hold every command.
void AllowRemoteControl(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 0);
}

void SyncFeatureKeys(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 1);
}

void ShowParkedCalls(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetConfigInt(cfg::CallParkVisualNotifySwitch, 1);
}

/// The phone reads the queue only while its agent is logged on.
void FeedQueueStatus(FuzzPhone& phone, const std::string& strInput)
{
    phone.Post(ACD_NOTIFY_SERVER_STATUS, 0, ACD_STATUS_AVAILABLE);
    phone.Post(PHONE_MSG_ACD_QUEUE_STATUS, 0, 0, strInput);
}

void FeedPushedPage(FuzzPhone& phone, const std::string& strInput)
{
    phone.Root().Write(PUSHED_PAGE_FILE, strInput);
    phone.Post(PHONE_MSG_PUSH_XML);
}

const EntryPoints NOTICE_ENTRIES = {
    {"blf_list_body", FeedBlfListBody},
    {"shared_line_notice", AsMessage(PHONE_MSG_SCA_CALLSTATUS_INFO), ShareLine},
    {"queue_status_body", FeedQueueStatus, FollowQueue},
    {"action_uri_command", AsMessage(PHONE_MSG_ACTION_URI), AllowRemoteControl},
    {"presence_stanza", FeedPresenceStanza},
    {"feature_sync_body", AsMessage(PHONE_MSG_FEATURE_KEY_STATUS_UPDATE), SyncFeatureKeys},
    {"call_park_notice", AsMessage(PHONE_MSG_CALL_PARK_NOTIFY), ShowParkedCalls},
    {"hoteling_status", AsMessage(PHONE_MSG_HOTELING_STATUS, 1, 0)},
    {"pushed_page", FeedPushedPage},
};

} // namespace
