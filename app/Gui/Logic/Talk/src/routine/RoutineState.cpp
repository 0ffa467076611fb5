#include <callcore/RoutineState.h>

#include <callcore/AutoRedialRoutine.h>
#include <callcore/BLAConnectingRoutine.h>
#include <callcore/NetworkConfConnectRoutine.h>
#include <callcore/NetworkConfRoutine.h>
#include <callcore/ParkNotifyRoutine.h>
#include <callcore/PreRetrieveParkRoutine.h>
#include <callcore/PreTranRoutine.h>
#include <callcore/PredialRoutine.h>
#include <callcore/RecallRoutine.h>
#include <callcore/RingbackRoutine.h>

namespace
{

struct StateEntry
{
    ROUTINE_STATE eState;
    const char* pszName;
    const char* pszDialog;
    CBaseRoutine* (*pfnCreate)();
};

template <class Routine>
CBaseRoutine* Create()
{
    return new Routine;
}

constexpr StateEntry STATES[] = {
    {RS_UNKNOWN, "Unknown", "", nullptr},
    {RS_PREDIAL, "Predial", DLG_DIALING, Create<CPredialRoutine>},
    {RS_DIALING, "Dialing", DLG_DIALING, Create<CDialRoutine>},
    {RS_PRE_TRAN, "PreTran", DLG_DIALING, Create<CPreTranRoutine>},
    {RS_CONNECTING, "Connecting", DLG_CONNECT, Create<CConnectingRoutine>},
    {RS_RINGBACK, "Ringback", DLG_CONNECT, Create<CRingbackRoutine>},
    {RS_RINGING, "Ringing", DLG_RINGING, Create<CRingingRoutine>},
    {RS_TALKING, "Talking", DLG_TALKING, Create<CTalkRoutine>},
    {RS_FINISHED, "Finished", DLG_FINISHED, Create<CFinishedRoutine>},
    {RS_CONNECT_CONF, "Connect-Conf", "", nullptr},
    {RS_NETWORK_CONF_CONNECT, "NetworkConf", DLG_CONNECT, Create<CNetworkConfConnectRoutine>},
    {RS_NETWORK_CONF, "ATSConf", DLG_TALKING, Create<CNetworkConfRoutine>},
    {RS_BLA_CONNECT, "BLAConnect", DLG_CONNECT, Create<CBLAConnectingRoutine>},
    {RS_AUTO_REDIAL, "AutoRedial", DLG_FINISHED, Create<CAutoRedialRoutine>},
    {RS_RECALL, "Recall", DLG_RINGING, Create<CRecallRoutine>},
    {RS_RETRIEVE_PARK, "RetrievePark", DLG_DIALING, Create<CPreRetrieveParkRoutine>},
    {RS_PARK_NOTIFY, "ParkNotify", DLG_PARK_NOTIFY, Create<CParkNotifyRoutine>},
    {RS_UNNAMED_DIALING, "", DLG_DIALING, nullptr},
};

StateEntry EntryOf(ROUTINE_STATE eState)
{
    for (const StateEntry& entry : STATES)
    {
        if (entry.eState == eState)
            return entry;
    }
    return {eState, "", "", nullptr};
}

} // namespace

const char* GetRoutineName(ROUTINE_STATE eState)
{
    return EntryOf(eState).pszName;
}

const char* GetDlgNameByRoutineState(ROUTINE_STATE eState)
{
    return EntryOf(eState).pszDialog;
}

CBaseRoutine* GetRoutineByState(ROUTINE_STATE eState)
{
    const StateEntry entry = EntryOf(eState);
    return entry.pfnCreate != nullptr ? entry.pfnCreate() : nullptr;
}
