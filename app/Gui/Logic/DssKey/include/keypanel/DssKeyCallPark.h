#pragma once

#include <keypanel/DssKeyBindSession.h>

/// Parks a call on an orbit, shows whether the orbit is taken, and fetches the call back.
class CDssKeyCallPark : public CDssKeyBindSession
{
public:
    CDssKeyCallPark() : CDssKeyBindSession(DT_CALL_PARK) {}

    std::string GetCallOutNumber() override;
    /// Holds the call being talked on, if there is one, and is then false.
    bool ParkInTalking();
};
