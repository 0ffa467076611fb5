/*
 * Turns each kind of message box into a PopupBoxData and hands it to the single CPopupStack, which
 * knows a box by its id. Notes and confirmations return at once, and a confirmation reports later
 * through its callback, while MsgBox_PopupMessageBox holds its caller until the box has closed.
 * Removal goes by id or by result for all, and an id that is no longer open is ignored.
 */
#include <viewcore/MessageBox.h>

#include <viewcore/PopupStack.h>
#include <viewcore/WidgetStyle.h>

namespace
{
constexpr int NOTE_TIME_MS = 2000;
}

int MsgBox_Show(PopupBoxData data)
{
    return CPopupStack::Instance().Push(std::move(data));
}

void MsgBox_ShowNote(const std::string& strText)
{
    MsgBox_Show({.strTitle = Translate("Note"), .strText = Translate(strText), .nTimeMs = NOTE_TIME_MS});
}

void MsgBox_Confirm(const std::string& strText, std::function<void()> fnOnYes)
{
    MsgBox_Show({.strTitle = Translate("Warning"),
                 .strText = Translate(strText),
                 .eType = POPUPBOX_CONFIRM,
                 .fnOnClose = [fnOnYes = std::move(fnOnYes)](int nResult) {
                     // Every way of closing the box ends up here, so a removal or any other result
                     // drops the action unrun.
                     if (nResult == POPUPBOX_RESULT_OK)
                         fnOnYes();
                 }});
}

int MsgBox_PopupMessageBox(const QString& strTitle, const QString& strText, POPUPBOX_TYPE eType, int nTimeMs,
                           const QString& strOkLabel, const QString& strCancelLabel)
{
    return CPopupStack::Instance().PushAndWait({strTitle, strText, eType, nTimeMs, strOkLabel, strCancelLabel});
}

void MsgBox_RemovePopupBox(int nId, int nResult)
{
    CPopupStack::Instance().Close(nId, nResult);
}

void MsgBox_RemoveTopPopupBox(int nResult)
{
    MsgBox_RemovePopupBox(CPopupStack::Instance().TopId(), nResult);
}

void MsgBox_RemoveAllPopupBox(int nResult)
{
    CPopupStack::Instance().CloseAll(nResult);
}
