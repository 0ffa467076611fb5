#pragma once

#include <string>

/// Notification: the screens should translate their texts again.
inline constexpr unsigned SETTING_NOTIFY_LANGUAGE_CHANGED = 1618;

namespace NS_SETTING
{

/// Chooses the language of the screens.
class CLanguageController
{
public:
    static CLanguageController* GetInstance();

    std::string GetCurrentLanguage() const;
};

} // namespace NS_SETTING
