#pragma once

#include <optional>
#include <string>
#include <vector>

// What is on the screen right now, for people and programs that cannot look at it. This header needs no Qt.
// GUI thread only.

struct ScreenDescription
{
    std::string strClass; ///< of the top dialog; empty when there is none
    std::string strTitle;
    std::string strTitleNote; ///< at the right end of the title bar: where a list or a help page stands ("2/8")
    /// What the dialog shows, in reading order. Passwords stay masked, and an icon is its name in square brackets. A
    /// dialog that paints a text of its own, such as a help page's picture, gives it first.
    std::vector<std::string> vecTexts;
    /// A line for each shown key, the left column first: its label, lamp and state.
    std::vector<std::string> vecLineKeys;
    std::string strFocus;                 ///< the current row of a list, or the caption of a form's current row
    std::optional<int> volumeLevel;       ///< on the volume bar, of MAX_VOLUME; none while the bar is hidden
    std::vector<std::string> vecSoftKeys; ///< four labels, some of them blank; none while the bar is hidden

    bool bHasBox = false;
    std::string strBoxTitle;
    std::string strBoxText;

    /// The class name on the first line, then a line for each line of the rest, with its kind in front. Blank lines
    /// are left out.
    std::string ToText() const;
};

ScreenDescription Screen_Describe();
/// The screen as the bytes of a PNG file.
std::string Screen_GrabPng();
