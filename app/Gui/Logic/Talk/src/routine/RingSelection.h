#pragma once

// Which ring an incoming call plays, and which tone announces it beside a call that talks.

#include <audiopath/VoiceTypes.h>

#include <string>

struct sipua_ext_user_info_t;

/// The sources of a ring, strongest first. Each gives an existing file or, except for the last, nothing.
std::string GetRingOfContact(const char* pszNumber);
/// By the ring name of the Alert-Info header: "ringtone-2", "Bellcore-dr3" or "MyMelody1".
std::string GetRingOfAlertInfo(const sipua_ext_user_info_t& caller);
std::string GetRingOfAccount(const std::string& strSetting);
std::string GetRingOfPhone();

/// The phone's own rings by number: 0 is the default, then come the built-in rings and after them the user's.
std::string GetRingByIndex(int iIndex);

/// Whether the caller's Alert-Info header gave a URL to fetch the ring from.
bool HasRingURL(const sipua_ext_user_info_t& caller);

/// The call-waiting tone that goes with an Alert-Info ring name, which may be empty.
TONE_TYPE GetToneOfRingName(const char* pszRing);
