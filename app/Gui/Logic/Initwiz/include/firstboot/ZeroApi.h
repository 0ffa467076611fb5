#pragma once

// The first-boot setup: network check, redirect service and provisioning. GUI thread only.

/// Starts the setup. bLaunched tells that the phone has just powered up, as opposed to the user asking for it.
void zero_Enter(bool bLaunched);
