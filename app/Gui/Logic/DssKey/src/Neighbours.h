#pragma once

// Short forms of what nearly every key asks of the rest of the phone.

#include <callcore/TalkLogic.h>
#include <paramdb/ConfigParser.h>

class CAccount;
class CBaseSession;

inline bool IsSettingOn(std::string_view key)
{
    return configParser_GetConfigInt(key) != 0;
}

/// Null when there is none.
CAccount* FindAccount(int nAccountId);
CBaseSession* GetFocusedSession();

/// Closes the menus and brings the call screen up to date.
void ShowCalls();

/// From the local contacts or, if the settings allow it, the remote phone books. Empty when nobody has the number.
std::string FindContactName(const std::string& strNumber);

/// Whether the account picks a call up by taking over its dialog, instead of dialling a code.
bool UsesDialogPickup(int nAccountId);
