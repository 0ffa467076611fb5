#pragma once

// The screens of the XML browser. This header needs no Qt. GUI thread only.

enum XB_TIP_TYPE : int;

/// Makes the browser dialog known to the dialog factory.
void XmlBrowserUI_Init();

/// Removes the tip, then shows the top page if there is one and the keypad lock allows it.
void XmlBrowserUI_UpdateWnd();
/// Closes the whole dialog and removes the tip, whatever the arguments. The pages stay open in the logic.
void XmlBrowserUI_ExitXBDlg(int nElementId, bool bDestroy);

/// Replaces the tip. The box comes up after the call has returned; with a time of 0 it stays until it is removed.
void XmlBrowserUI_ShowMessage(XB_TIP_TYPE eTip, unsigned uMilliseconds);
void XmlBrowserUI_DestroyMessage();

/// Whether the browser is the top window, other than with a full-screen picture.
bool XmlBrowserUI_IsPopuping();
