#pragma once

// Start and end of the common units, and their small helpers. Each larger unit has a header of its own beside this one.

#include <string>

/// Starts the watchdog, feature synchronisation, the status list, forward and DND, the contact images and the
/// programmable keys, and begins to follow configuration and account changes. GUI thread.
void CommonUnits_Init();
void CommonUnits_Final();

enum ECommonUnitsDefaultIconType : int
{
    CU_ICON_CONTACT_IMAGE = 0,
};

void CommonUnits_SetDefaultIcon(ECommonUnitsDefaultIconType eType, const std::string& strPath);
/// Empty if none was set.
std::string CommonUnits_GetDefaultIcon(ECommonUnitsDefaultIconType eType);

/// Spells a name in keypad digits ("Ann B" is "26602"); other bytes stay. Safe on any thread.
std::string CommonUnits_ToKeyString(const std::string& strText);

/// One-way encoding: 13 characters for every 8 of the text. An empty salt draws a random one; passing an earlier
/// result as the salt reproduces it when the text is the same. Empty when the salt is not usable.
std::string CommonUnits_EncryptedText(const char* pText, const char* pSalt);
/// Checks a password against the password file. The user is an access level: "admin", "var" or "user".
bool CommonUnits_IsPasswordMatched(const std::string& strUser, const std::string& strPassword);
