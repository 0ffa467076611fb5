#pragma once

#include <string>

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
