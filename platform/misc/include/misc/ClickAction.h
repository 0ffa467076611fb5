// A click action says what a menu entry does: a word and its content, as in "OpenSubPage(account_1)".
#pragma once

#include <string>
#include <string_view>

/// False, with the outputs untouched, unless the text is a word followed by its content in parentheses. White space
/// around either is dropped. Either output may be null.
bool CommonAPI_ParseActionInfo(std::string* pAction, std::string* pContent, std::string_view clickAction);

/// The index that a click action names. The final 'x' of the pattern stands for a number counted from 1: with
/// "account_x", "OpenSubPage(account_1)" gives 0. It is -1 when the pattern does not occur.
int CommonAPI_ParseIdByClickAction(std::string_view clickAction, std::string_view pattern);
