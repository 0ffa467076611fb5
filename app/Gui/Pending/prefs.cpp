#include <prefs/LanguageController.h>
#include <prefs/SettingApi.h>

void Setting_RegisterMessage() {}

void Setting_UnRegisterMessage() {}

void Setting_Init() {}

void Setting_Final() {}

std::string Setting_GetUserDisplayName(const std::string& strLevel)
{
    return strLevel;
}

int Setting_GetAccountUnRead(int)
{
    return 0;
}

int Setting_GetTotalUnReadMessage()
{
    return 0;
}

void Setting_SetDefaultIcon(ESettingDefaultIconType, const std::string&) {}

NS_SETTING::CLanguageController* NS_SETTING::CLanguageController::GetInstance()
{
    static CLanguageController s_instance;
    return &s_instance;
}

std::string NS_SETTING::CLanguageController::GetCurrentLanguage() const
{
    return "English";
}

bool Setting_OnMsgKeyPress()
{
    return false;
}

int Setting_GetCurrentBacklightLevel()
{
    return 0;
}

int Setting_GetCurrentContrastLevel()
{
    return 0;
}
