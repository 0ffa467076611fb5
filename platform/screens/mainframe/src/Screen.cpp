#include <mainframe/Screen.h>

#include <mainframe/MainWnd.h>

#include <QBuffer>

std::string ScreenDescription::ToText() const
{
    std::string strText = strClass + "\n";
    const auto addLine = [&](const char* pszKind, const std::string& strLine) {
        if (!strLine.empty())
            strText += pszKind + strLine + "\n";
    };

    addLine("title: ", strTitle);
    for (const std::string& strLine : vecTexts)
        addLine("text: ", strLine);
    addLine("focus: ", strFocus);
    for (const std::string& strLine : vecLineKeys)
        addLine("line key: ", strLine);
    if (bHasBox)
        addLine("box: ", strBoxTitle + ": " + strBoxText);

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
