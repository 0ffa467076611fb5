#pragma once

// What pages ask of the other libraries.

#include <optional>

/// The account of the key at this index, if it is a Line key.
std::optional<int> dsskey_GetDsskeyLine(int nKeyIndex);

void xmlBrowser_Reboot();
void commonAPI_ResetFactory();

void xmlBrowser_RemoveAllHistory();
/// The placed calls only.
void xmlBrowser_RemoveDailHistory();
/// Every local contact, the blacklist included.
void xmlBrowser_ClearDirectory();
