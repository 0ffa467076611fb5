#pragma once

#include <string>
#include <string_view>

// Names and numbers that come from outside: callers, directories, servers, pushed pages. Any thread may call it.

/// The text as a screen shows it: without control characters, which draw as boxes or break the layout, and without
/// the characters that embed, override or isolate a writing direction, with which a sender could make the screen read
/// another name than the one it sent. The phone's own texts, whose line breaks are meant, do not go through it; what is
/// stored keeps what was received.
std::string ShownText(std::string_view text);
