#pragma once

#include <expport/ExpPort.h>

#include <string>
#include <vector>

/// The other side of the expansion port. The chain and its events lie under the device root, so any process of the
/// phone may plug modules and press their keys. Safe on any thread.
namespace ExpSimulator
{

/// Creates the device file, before the phone starts, with a chain of these EXP_DRIVER_CODE values.
bool Install(const std::vector<int>& vecCodes = {});

/// Adds to the end of the chain. These are all false while no phone has the port open.
bool Plug(int nDriverCode);
/// Pulls a module out, and with it those behind it.
bool Unplug(int nModule);
bool SendKey(int nModule, int nRow, int nColumn, bool bDown);
bool PressHeadsetButton(int nModule);
/// Any bytes, whether or not they make events.
bool SendBytes(std::string_view bytes);

struct Request
{
    EXP_REQUEST eRequest;
    ExpCommandBlock block; ///< A plain number is in nValue.
    std::string strText;
};

/// The requests that this process has made since the last call, or the newest few thousand of them.
std::vector<Request> TakeRequests();

} // namespace ExpSimulator
