#pragma once

#include <lines/LineState.h>

// What call forward and do-not-disturb share.
//
// Each keeps its state either once for the phone or, in "custom" mode, once for every account; in the phone-wide mode
// every account id gives the phone's state. A feature is "active" unless it is forbidden by the settings or disabled
// at run time. Changes go out as feature codes, server synchronisation and action URL events. GUI thread only.

/// In place of an account id, where a function says so.
constexpr int DIVERSION_ALL_ACCOUNTS = 0x1111;

/// What a press of the forward or DND key did.
enum DIVERSION_KEY_RESULT : int
{
    DIVERSION_KEY_REFUSED = 0, ///< The feature is not active.
    DIVERSION_KEY_HANDLED = 1,
    DIVERSION_KEY_PAGE_OPENED = 2,
};

/// Loads both features and starts following the settings and the accounts.
bool fwd_dnd_Init();
