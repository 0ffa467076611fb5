#pragma once

// The first-boot setup: network check, redirect service and provisioning. GUI thread only.

#include <string>

/// Starts the setup. bLaunched tells that the phone has just powered up, as opposed to the user asking for it.
void zero_Enter(bool bLaunched);
/// A page of the setup reports that the user chose "next", "back" or "status" on it.
void zero_EnterNextStage(const std::string& strPage, const std::string& strAction);
