#pragma once

// The logic libraries name icons by number; only the program knows where the theme keeps them.

inline constexpr char THEME_FOLDER[] = "/phone/resource/theme/NaltoImage/";

void RegisterStyleImages();
void RegisterSettingDefaultIcons();
void RegisterCallLogDefaultIcons();
void RegisterDirectoryDefaultIcons();
void RegisterCommonUnitsDefaultIcons();
void RegisterXmlBrowserDefaultIcons();
void RegisterMenuDefaultIcons();
