#pragma once

#include <string>

inline constexpr char DEFAULT_RING_FILE[] = "/phone/resource/sysdata/sound/Ring1.wav";

/// The voice service takes ring paths shorter than this.
inline constexpr size_t RING_PATH_LIMIT = 100;

/// True for a file that the voice service can play: a WAV file of one channel of 8 kHz µ-law.
bool IsRingFile(const char* pszPath);

/// The real path of the ring that the user chose; DEFAULT_RING_FILE when there is none or the path is too long.
std::string GetConfiguredRingFile();
