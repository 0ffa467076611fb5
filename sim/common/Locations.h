// Places in the build tree that this program was started from.
#pragma once

#include <string>

/// `BuildPath("bin/phoneapp")`, `BuildPath("source/device")`
std::string BuildPath(const std::string& strRelative);

/// Sets $PHONE_ROOT to the given folder; without one it is kept, or else becomes "root" in the build tree.
void ChooseDeviceRoot(std::string strFolder);
