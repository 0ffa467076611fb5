// Where a test program finds the sources and the programs of its own build.
#pragma once

#include <string>
#include <string_view>

/// `SourcePath("sim/demo")`
std::string SourcePath(std::string_view relative);
/// `ProgramPath("phonectl")`
std::string ProgramPath(std::string_view name);
