#pragma once

// What the soft keys, the arrows, OK, Cancel, Conference, Hold, Mute and Transfer do on the idle screen. The assignment
// is read once from /config/data/programkey.xml. GUI thread only.

#include <string>

/// Gives the key's label and action name. bDefaultLabel tells that a soft key's label is a text to translate and not
/// the user's own. False if the key has nothing to show.
bool CommonUnits_GetProgramablekeyInfo(int nKeyCode, std::string& strLabel, std::string& strAction,
                                       bool& bDefaultLabel);

/// Runs the key's function. False if the press was not handled.
bool CommonUnits_OnProgramablekeyProcess(int nKeyCode);
