#pragma once

#include <callcore/RoutineData.h>
#include <kva/Message.h>

/// Turns the server's notice that a call is parked on a line, or no longer is, into CALLPARK_MSG_PARKED.
class ParkSIPMSGHelper
{
public:
    void ProcessParkSIPMsg(const msgObject& msg);

private:
    DataParkNotify m_lastParked; ///< A notice that names nobody leaves it as it is.
};
