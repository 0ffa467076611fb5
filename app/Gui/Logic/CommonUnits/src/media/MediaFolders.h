#pragma once

#include <sundry/PathHider.h>

#include <optional>
#include <string>
#include <string_view>

namespace NS_CU
{

/// The folder, ending in '/', of the storage area whose alias occurs anywhere in the text. "Default:" names no area.
std::optional<std::string> FindAreaFolder(std::string_view text, PHFileType eType);

/// The folder of the built-in default for that kind of file, ending in '/'. Photos have none.
std::string DefaultFolder(PHFileType eType);

} // namespace NS_CU
