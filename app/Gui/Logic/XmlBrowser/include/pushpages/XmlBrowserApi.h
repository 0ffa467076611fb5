#pragma once

// The XML browser: pages that a server pushes to the phone or a key asks for. GUI thread only.

#include <string>

/// Starts taking pushed pages and those of SIP NOTIFY requests.
void xmlbrowser_Init();

/// Loads and shows a page, if pages may be shown now. bExitFirst closes the open ones beforehand.
void xmlbrowser_Enter(const char* pUrl, bool bExitFirst);
/// Closes every page.
void xmlbrowser_Exit();
/// Forgets all loads that are under way; their results are dropped when they come.
void xmlbrowser_CancelDownload();
/// False brings the current page back after a call. True needs no action, as the call screens cover the browser.
void xmlbrowser_HideXmlBrowser(bool bHide);

/// Parses nothing: it only tells whether pages may be shown now.
bool xmlbrowser_ParseFile(const char* pszPath);
/// Always false. Line keys reach a page as an action.
bool xmlbrowser_LinekeyCallOut(int nLineKey, bool bFlag);

enum EXMLBrowserDefaultIconType : int
{
    XB_ICON_FORWARD = 0,
    XB_ICON_DND = 1,
    XB_ICON_TEXT_MESSAGE = 2,
    XB_ICON_NOTE = 3,
    XB_ICON_WARNING = 4,
    XB_ICON_NONE = 5,
};

/// The browser keeps no icons: the path is dropped, and the answer is always empty.
void xmlbrowser_SetDefaultIcon(EXMLBrowserDefaultIconType eType, const std::string& strPath);
std::string xmlbrowser_GetDefaultIcon(EXMLBrowserDefaultIconType eType);
