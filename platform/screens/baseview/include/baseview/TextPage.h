#pragma once

#include <baseview/Pages.h>

#include <vector>

// A page of running text, such as a message or a help topic. The arrows scroll it.

struct TextCommand
{
    std::string strLabel{};
    std::function<void(CPage& page)> fnRun{};
};

struct TextSpec
{
    std::string strTitle{}; ///< when empty, the menu's title for the click action
    std::function<std::string()> fnText{};
    std::vector<TextCommand> vecKeys{}; ///< soft keys; the last one is also OK
};

CPage& Pages_OpenText(TextSpec spec);
