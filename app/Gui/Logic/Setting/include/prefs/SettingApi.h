#pragma once

// The settings pages' logic, text messages and voice mail, as the other libraries use them. GUI thread only.
// Each page has a controller in a header beside this one; <prefs/PageController.h> says what they have in common.

#include <string>

struct VoiceMailInfoListData;

/// Starts and stops following network changes, new time zones and reboot requests.
extern "C" void Setting_RegisterMessage();
extern "C" void Setting_UnRegisterMessage();
/// Creates the controllers that have to hear messages from the start. All others are created on first use.
void Setting_Init();
/// Saves the text messages if need be.
void Setting_Final();

enum UserMode : int
{
    USER_MODE_USER = 0,
    USER_MODE_VAR = 1,
    USER_MODE_ADMIN = 2,
};

/// The current access level and what it may see; see <prefs/UserModeController.h>.
UserMode Setting_GetUserMode();
void Setting_SetUserMode(UserMode eMode);
bool Setting_ShouldMenuShow(std::string strItemKey);
bool Setting_ShouldConfigItemShow(std::string strKey);
bool Setting_ISConfigReadOnly(std::string strKey);
/// "user", "var" or "admin"; empty for any other value.
std::string Setting_GetUserNameByUserMode(UserMode eMode);
/// The login name configured for the access level "admin", "var" or "user". Any other text comes back unchanged.
std::string Setting_GetUserDisplayName(const std::string& strLevel);

/// Counts of unread text messages.
int Setting_GetAccountUnRead(int nAccountId);
int Setting_GetTotalUnReadMessage();
/// The message key: calls the voice mail of the default account.
bool Setting_OnMsgKeyPress();
/// The record is in <prefs/VoiceMailController.h>.
extern "C" bool Setting_GetVoiceMailList(VoiceMailInfoListData* pList);

int Setting_GetCurrentBacklightLevel();
int Setting_GetCurrentContrastLevel();
std::string Setting_GetCurrentRing();
std::string Setting_GetCurrentTheme();
std::string Setting_GetCurrentWallpaper();

/// The formats of <prefs/TimeText.h>; -1 when unknown.
extern "C" int Setting_GetCurTimeFormatType();
extern "C" int Setting_GetCurDateFormatType();
/// "Today 10:05", "Yesterday 23:59", "Monday 08:00" for the week before, else the date. The text is not used.
std::string Setting_CallLogTime2String(long nTime, const std::string& strUnused);

enum ESettingDefaultIconType : int
{
    SETTING_ICON_MESSAGE_UNREAD = 0,
    SETTING_ICON_MESSAGE_READ = 1,
    SETTING_ICON_MESSAGE_DRAFT = 2,
    SETTING_ICON_MESSAGE_SENDING = 3,
    SETTING_ICON_MESSAGE_SENT = 4,
};

void Setting_SetDefaultIcon(ESettingDefaultIconType eType, const std::string& strPath);
/// Empty if none was set.
std::string Setting_GetDefaultIcon(ESettingDefaultIconType eType);
