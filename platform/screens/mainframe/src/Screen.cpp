/*
 * Turns the state of the main window into plain text, one prefixed line per item, or into a PNG
 * image held in memory. Both free functions need an existing main window.
 */
#include <mainframe/Screen.h>

#include <audiopath/VoiceTypes.h>
#include <mainframe/MainWnd.h>

#include <QBuffer>

#include <algorithm>
#include <string_view>

std::string ScreenDescription::ToText() const
{
    // The class name is the one line without a prefix, and it appears even when all else is empty.
    std::string strText = strClass + "\n";
    // A text that breaks over several lines gives each of them the prefix, so that a reader can tell them apart.
    const auto addLine = [&](const char* pszKind, const std::string& strLine) {
        // Empty lines are dropped, so an empty field leaves no trace. "a\r\n\nb" as a text gives
        // "text: a" and "text: b".
        std::string_view rest = strLine;
        while (!rest.empty())
        {
            const size_t nEnd = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, nEnd);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (!line.empty())
                strText.append(pszKind).append(line) += '\n';
            // The last line has no line break to skip. There nEnd + 1 would exceed the size, which
            // remove_prefix does not allow.
            rest.remove_prefix(std::min(nEnd + 1, rest.size()));
        }
    };

    addLine("title: ", strTitle);
    addLine("title note: ", strTitleNote);
    for (const std::string& strLine : vecTexts)
        addLine("text: ", strLine);
    addLine("focus: ", strFocus);
    for (const std::string& strLine : vecLineKeys)
        addLine("line key: ", strLine);
    if (volumeLevel)
        addLine("volume bar: ", std::to_string(*volumeLevel) + "/" + std::to_string(MAX_VOLUME));
    if (bHasBox)
        addLine("box: ", strBoxTitle + ": " + strBoxText);

    // A key without a label still shows as "[]", so positions can be counted.
    std::string strKeys;
    for (const std::string& strKey : vecSoftKeys)
        strKeys += (strKeys.empty() ? "[" : " [") + strKey + "]";
    addLine("soft keys: ", strKeys);
    return strText;
}

ScreenDescription Screen_Describe()
{
    return GetMainWndInstance()->Describe();
}

std::string Screen_GrabPng()
{
    QBuffer buffer;
    GetMainWndInstance()->grab().save(&buffer, "PNG");
    return buffer.data().toStdString();
}
