#pragma once

// The settings screens. The openers answer whether a page came up. GUI thread only.

void SettingUI_RegisterDlgClass();

bool SettingUI_OpenStatus();
bool SettingUI_OpenHelpPage();
/// Calls the account's voice mail.
bool SettingUI_VoiceMailCallOut(int iAccountId);
