#pragma once

// The settings pages' logic, text messages and voice mail, as the other libraries use them. GUI thread only.

#include <string>

extern "C" void Setting_RegisterMessage();
extern "C" void Setting_UnRegisterMessage();
void Setting_Init();
void Setting_Final();

/// The login name configured for the access level "admin", "var" or "user". Any other text comes back unchanged.
std::string Setting_GetUserDisplayName(const std::string& strLevel);

/// Counts of unread text messages.
int Setting_GetAccountUnRead(int nAccountId);
int Setting_GetTotalUnReadMessage();
/// The message key: calls the voice mail of the default account.
bool Setting_OnMsgKeyPress();

int Setting_GetCurrentBacklightLevel();
int Setting_GetCurrentContrastLevel();

enum ESettingDefaultIconType : int
{
    SETTING_ICON_MESSAGE_UNREAD = 0,
    SETTING_ICON_MESSAGE_READ = 1,
    SETTING_ICON_MESSAGE_DRAFT = 2,
    SETTING_ICON_MESSAGE_SENDING = 3,
    SETTING_ICON_MESSAGE_SENT = 4,
};

void Setting_SetDefaultIcon(ESettingDefaultIconType eType, const std::string& strPath);
