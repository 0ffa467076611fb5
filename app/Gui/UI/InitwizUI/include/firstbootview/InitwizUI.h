#pragma once

// The screens of the first-boot setup. GUI thread only.

/// Makes the setup dialog known to the dialog factory.
void Initwiz_RegisterDlgClass();
