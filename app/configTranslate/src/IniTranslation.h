#pragma once

/// False when the configuration says that it is in the current layout. This tool never changes the answer.
bool IsTranslateEnabled();

/// Older firmware counted the backlight time in minutes.
void TranslateBacklightTime();

/// Copies the ini items that the mapping file lists. False when that file is missing or lists nothing.
bool TranslateIniKeys();
