#include "EventTable.h"

#include <eventhooks/ActionUR.h>
#include <paramdb/ConfigParser.h>

namespace NS_AU
{
namespace
{

constexpr char WITH_PARTY[] = "?callNumber=$callNumber&display_remote=$display_remote";

// Remote controllers listen on exactly these paths, the two misspelt ones included.
constexpr EventRow EVENTS[] = {
    {ACTION_URL_SETUP_COMPLETED, cfg::AUSetupCompleted},
    {ACTION_URL_LOG_ON, cfg::AULogOn},
    {ACTION_URL_LOG_OFF, cfg::AULogOff},
    {ACTION_URL_REGISTER_FAILED, cfg::AURegisterFailed},
    {ACTION_URL_OFF_HOOK, cfg::AUOffHook, "offHook.do"},
    {ACTION_URL_ON_HOOK, cfg::AUOnHook, "onHook.do"},
    {ACTION_URL_INCOMING_CALL, cfg::AUIncomingCall, "incomingCall.do", WITH_PARTY},
    {ACTION_URL_REJECT_INCOMING_CALL, cfg::AURejectIncomingCall, "rejectIncomingCall.do"},
    {ACTION_URL_FORWARD_INCOMING_CALL, cfg::AUForwardIncomingCall, "forwardIncomingCall.do"},
    {ACTION_URL_CALL_REMOTE_CANCELED, cfg::AUCallRemoteCanceled, "callRemoteCanceled.do"},
    {ACTION_URL_ANSWER_NEW_IN_CALL, cfg::AUAnswerNewInCall, "answerNewInCall.do", WITH_PARTY},
    {ACTION_URL_REJECT_NEW_IN_CALL, cfg::AURejectNewInCall, "rejectNewInCall.do"},
    {ACTION_URL_CALL_OUT, cfg::AUCallOut, "callOut.do", WITH_PARTY},
    {ACTION_URL_CANCEL_CALL_OUT, cfg::AUCancelCallOut, "cancelCallOut.do"},
    {ACTION_URL_REMOTE_BUSY, cfg::AURemoteBusy, "remoteBusy.do"},
    {ACTION_URL_ESTABLISHED, cfg::AUEstablished, "established.do", WITH_PARTY},
    {ACTION_URL_TERMINATED, cfg::AUTerminated, "terminated.do", WITH_PARTY},
    {ACTION_URL_OPEN_DND, cfg::AUOpenDnd},
    {ACTION_URL_CLOSE_DND, cfg::AUCloseDnd},
    {ACTION_URL_OPEN_ALWAYS_FORWARD, cfg::AUOpenAlwaysForward},
    {ACTION_URL_CLOSE_ALWAYS_FORWARD, cfg::AUCloseAlwaysForward},
    {ACTION_URL_OPEN_BUSY_FORWARD, cfg::AUOpenBusyForward},
    {ACTION_URL_CLOSE_BUSY_FORWARD, cfg::AUCloseBusyForward},
    {ACTION_URL_OPEN_NO_ANSWER_FORWARD, cfg::AUOpenNoAnswerForward},
    {ACTION_URL_CLOSE_NO_ANSWER_FORWARD, cfg::AUCloseNoAnswerForward},
    {ACTION_URL_TRANSFER_CALL, cfg::AUTransferCall, "transferCall.do", WITH_PARTY},
    {ACTION_URL_BLIND_TRANSFER, cfg::AUBlindTransfer, "blindTransfer.do", WITH_PARTY},
    {ACTION_URL_ATTENDED_TRANSFER, cfg::AUAttendedTransfer, "attendedTranfer.do", WITH_PARTY},
    {ACTION_URL_TRANSFER_FINISHED, cfg::AUTransferFinished, "transferFineshed.do"},
    {ACTION_URL_TRANSFER_FAILED, cfg::AUTransferFailed, "transferFailed.do"},
    {ACTION_URL_HOLD, cfg::AUHold, "hold.do", WITH_PARTY},
    {ACTION_URL_UNHOLD, cfg::AUUnHold, "unHold.do", WITH_PARTY},
    {ACTION_URL_MUTE, cfg::AUMute, "mute.do", WITH_PARTY},
    {ACTION_URL_UNMUTE, cfg::AUUnMute, "unMute.do", WITH_PARTY},
    {ACTION_URL_MISSED_CALL, cfg::AUMissedCall},
    {ACTION_URL_BUSY_TO_IDLE, cfg::AUBusyToIdle},
    {ACTION_URL_IDLE_TO_BUSY, cfg::AUIdleToBusy},
    {ACTION_URL_IP_CHANGED, cfg::AUIpChanged},
    {ACTION_URL_REMOTE_FORWARD, cfg::AURemoteForward, "remoteTransfer.do", WITH_PARTY},
    {ACTION_URL_AUTOP_FINISH, cfg::AUAutopFinish},
};

} // namespace

const EventRow* FindEvent(int nEvent)
{
    for (const EventRow& row : EVENTS)
    {
        if (row.nEvent == nEvent)
            return &row;
    }
    return nullptr;
}

} // namespace NS_AU
