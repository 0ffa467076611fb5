#pragma once

#include <expport/ExpPort.h>

/// What the driver's ioctl would do.
int SimulateRequest(EXP_REQUEST eRequest, ExpCommandBlock& block, std::string_view text);
