#pragma once

#include <paramdb/Keys.h>

#include <string>
#include <string_view>

/// The phone's settings, by key. <paramdb/Keys.def> lists the keys with their ini items and defaults.
///
/// Reads are served from memory, are safe on any thread, and see another process's write as soon as its setter has
/// returned. An item that is not in its file reads as the key's default; an unknown key reads as 0 or "".
/// Secrets are encrypted in their files, and callers only ever see the plain text.
///
/// Setters answer "the value changed and was stored". They announce nothing: the caller broadcasts the change.

/// Reads the files afresh. The other functions also work without it.
void configParser_Init();
void configParser_Uninit();

int configParser_GetConfigInt(std::string_view key);
std::string configParser_GetConfigString(std::string_view key);
bool configParser_SetConfigInt(std::string_view key, int nValue);
bool configParser_SetConfigString(std::string_view key, std::string_view value);

/// The key under which one account keeps a per-account setting, for the ids 0 to 6 and the PSTN line -2. For any other
/// id the key reads as its default and cannot be written. A key that is not per account comes back as it is.
std::string configParser_GetAccountConfigName(std::string_view key, int nAccountId);

/// Short forms of the above for a per-account key.
int configParser_GetAccountInt(std::string_view key, int nAccountId);
std::string configParser_GetAccountString(std::string_view key, int nAccountId);
bool configParser_SetAccountInt(std::string_view key, int nAccountId, int nValue);
bool configParser_SetAccountString(std::string_view key, int nAccountId, std::string_view value);
