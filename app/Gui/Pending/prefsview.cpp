#include <prefsview/SettingUI.h>

void SettingUI_RegisterDlgClass() {}
bool SettingUI_OpenStatus()
{
    return false;
}
bool SettingUI_OpenHelpPage()
{
    return false;
}
bool SettingUI_VoiceMailCallOut(int)
{
    return false;
}
