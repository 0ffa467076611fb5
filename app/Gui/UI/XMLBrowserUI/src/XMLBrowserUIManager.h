#pragma once

/// Opens, refreshes and closes the one browser dialog.
class CXMLBrowserUIManager
{
public:
    /// Shows the logic's top page. Without one, or when the keypad lock refuses, the screen stays as it is.
    void UpdateXMLBrowserWnd();
    void ExitXMLBrowserDlg();
};

CXMLBrowserUIManager* GetXBUIManagerInstance();
