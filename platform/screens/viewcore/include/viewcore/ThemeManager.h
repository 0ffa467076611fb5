#pragma once

#include <string>

/// Knows the folder that the screens take their pictures from. GUI thread only.
class CThemeManager
{
public:
    /// Takes a device path that ends in a slash. False, and nothing changes, when there is no such folder.
    bool LoadTheme(const std::string& strFolder);
    /// The device path of a picture of the theme, such as "common/status/dnd.png".
    std::string GetImagePath(const std::string& strName) const { return m_strFolder + strName; }

private:
    std::string m_strFolder;
};

CThemeManager* GetThemeManager();
