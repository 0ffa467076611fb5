#pragma once

#include <string>

// The screens of the first-boot setup. They report the user's choices to <firstboot/ZeroApi.h>. GUI thread only.

/// Makes the setup dialog known to the dialog factory, and its entry to the menus.
void Initwiz_RegisterDlgClass();

/// Shows a page of <firstboot/ZeroPages.h> on top; false when the dialog cannot be had. `bRepaint` is for a caller that
/// is about to block: it gets the page onto the screen by handling pending events, any of which may end the setup.
bool Initwiz_OpenDlg(const std::string& strPage, bool bRepaint);

/// Leaves the setup for the idle screen.
void Initwiz_Destroy();
