#pragma once

class CBaseRoutine;

/// The states of one call leg. Each has a routine class; docs/calls.md draws what moves a leg between them.
enum ROUTINE_STATE : int
{
    RS_UNKNOWN = 0,
    RS_PREDIAL = 1,  ///< Digits typed on hook.
    RS_DIALING = 2,  ///< Off hook, collecting a number.
    RS_PRE_TRAN = 3, ///< Collecting the target of a transfer.
    RS_CONNECTING = 4,
    RS_RINGBACK = 5,
    RS_RINGING = 6,
    RS_TALKING = 7,
    RS_FINISHED = 8,
    RS_CONNECT_CONF = 9,          ///< Has a name but no routine.
    RS_NETWORK_CONF_CONNECT = 10, ///< Waiting for the conference server.
    RS_NETWORK_CONF = 11,
    RS_BLA_CONNECT = 12, ///< Seizing a shared line before the INVITE.
    RS_AUTO_REDIAL = 13,
    RS_RECALL = 14, ///< A blind transfer failed and the call rings again.
    RS_RETRIEVE_PARK = 15,
    RS_PARK_NOTIFY = 16,
    RS_UNNAMED_DIALING = 18, ///< Has a screen but no routine.
};

/// The state's name for the log; empty for an unknown value.
const char* GetRoutineName(ROUTINE_STATE eState);

/// The screen that shows the state (one of the DLG_ names); empty when it has none.
const char* GetDlgNameByRoutineState(ROUTINE_STATE eState);

/// A new routine that the caller owns; null for a state without one.
CBaseRoutine* GetRoutineByState(ROUTINE_STATE eState);
