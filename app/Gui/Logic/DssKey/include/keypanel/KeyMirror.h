#pragma once

// The ini copy of the key files, from which the SIP stack learns whom to watch. The key editor writes it too.

#include <keypanel/DssKeyTypes.h>

#include <string>

inline constexpr char MIRROR_TYPE_ITEM[] = "DKtype";
inline constexpr char MIRROR_VALUE_ITEM[] = "Value";
inline constexpr char MIRROR_LINE_ITEM[] = "Line";

std::string GetMirrorFile(DSSKEY_MODULE_TYPE eType, int nExpIndex);
/// Line key n and memory key n share a section.
std::string GetMirrorSection(DSSKEY_MODULE_TYPE eType, int nKeyIndex);
