// The phone as a whole.
#pragma once

enum ResetOptionType : int
{
    RESET_OPTION_ALL = 3,
};

/// Broadcasts the request for a factory reset, with the option as `wParam`. The system service that owns the
/// configuration partition carries it out and reboots.
void CommonAPI_ResetToFatory(ResetOptionType eOption);

/// The board's model number.
int CommonAPI_GetPhoneType();
