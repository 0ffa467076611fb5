#pragma once

#include <QString>

#include <functional>

// Message boxes lie over the top dialog, the newest in front, and take over the soft keys. A box without a time-out
// belongs to that dialog and is removed when another comes on top. All texts are plain and already translated.
// GUI thread only.

enum POPUPBOX_TYPE : int
{
    POPUPBOX_NOTE = 0,    ///< an "OK" key
    POPUPBOX_CANCEL = 1,  ///< a "Cancel" key
    POPUPBOX_CONFIRM = 2, ///< both
};

enum POPUPBOX_RESULT : int
{
    POPUPBOX_RESULT_REMOVED = 0,
    POPUPBOX_RESULT_OK = 1,
    POPUPBOX_RESULT_CANCEL = 2,
    POPUPBOX_RESULT_TIMEOUT = 3,
};

struct PopupBoxData
{
    QString strTitle{};
    QString strText{};
    POPUPBOX_TYPE eType = POPUPBOX_NOTE;
    int nTimeMs = 0;            ///< 0 or less: until it is answered or removed
    QString strOkLabel{};       ///< in place of "OK"
    QString strCancelLabel{};   ///< in place of "Cancel"
    bool bYieldsToKeys = false; ///< any other key cancels it and then does its usual job, as with every timed box
    bool bUserAnswers = false;  ///< keys that a program sends leave it open: it asks for the user's own consent
    std::function<void(int nResult)> fnOnClose{};
};

/// Opens a box and returns at once with its id, which is never 0. `fnOnClose` runs once, after the box has gone.
int MsgBox_Show(PopupBoxData data);
/// A remark that goes by itself. The text is translated here.
void MsgBox_ShowNote(const std::string& strText);
/// A question; `fnOnYes` runs only for OK. The text is translated here.
void MsgBox_Confirm(const std::string& strText, std::function<void()> fnOnYes);

/// Opens a box and waits for its result in a nested event loop, during which messages and timers are served.
int MsgBox_PopupMessageBox(const QString& strTitle, const QString& strText, POPUPBOX_TYPE eType = POPUPBOX_NOTE,
                           int nTimeMs = 0, const QString& strOkLabel = {}, const QString& strCancelLabel = {});

/// These end boxes with the given result, and do nothing when there is no such box.
void MsgBox_RemovePopupBox(int nId, int nResult = POPUPBOX_RESULT_REMOVED);
void MsgBox_RemoveTopPopupBox(int nResult = POPUPBOX_RESULT_REMOVED);
void MsgBox_RemoveAllPopupBox(int nResult = POPUPBOX_RESULT_REMOVED);
