#include <mainframe/MainWnd.h>

#include "SoftKeyBar.h"
#include "VolumeBar.h"

#include <ime/Ime.h>
#include <misc/Numbers.h>
#include <padlock/KeyGuard.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/KeyServer.h>
#include <viewcore/PopupStack.h>
#include <viewcore/WidgetStyle.h>
#include <windowmgr/UIManager.h>

#include <QKeyEvent>

#include <algorithm>

namespace
{

constexpr int INACTIVITY_MS = 120 * 1000;

bool IsSoftKey(int iKey)
{
    return iKey >= PHONE_KEY_SOFT1 && iKey <= PHONE_KEY_SOFT4;
}

/// The keys that a message box must never hold up: the user has to be able to answer, hang up and mute.
bool IsAudioKey(int iKey)
{
    constexpr int AUDIO_KEYS[] = {
        PHONE_KEY_ON_HOOK,        PHONE_KEY_OFF_HOOK, PHONE_KEY_HANDFREE, PHONE_KEY_HEADSET,   PHONE_KEY_WIRELESS_OPEN,
        PHONE_KEY_WIRELESS_CLOSE, PHONE_KEY_ANSWER,   PHONE_KEY_MUTE,     PHONE_KEY_VOLUME_UP, PHONE_KEY_VOLUME_DOWN};
    return std::find(std::begin(AUDIO_KEYS), std::end(AUDIO_KEYS), iKey) != std::end(AUDIO_KEYS);
}

/// These two ask for the PIN when they answer true.
bool IsKeyLockedOut(CBaseDialog& dialog, int iKey)
{
    return !IsAudioKey(iKey) && !dialog.AllowKeyPadEventOnKeyLock(iKey, true) &&
           !keyGuard_IsEnableModuld(KGM_KEYPAD, nullptr);
}

bool IsTouchLockedOut(CBaseDialog* pDialog, const QPoint& position)
{
    return pDialog != nullptr && CPopupStack::Instance().Top() == nullptr &&
           !pDialog->AllowMouseEventOnKeyLock(MOUSE_EVENT_PRESS, position.x(), position.y()) &&
           !keyGuard_IsEnableModuld(KGM_KEYPAD, nullptr);
}

void CallSlot(const CSoftKeyBarData& entry, qSoftButton* pButton)
{
    // SLOT() gives a code digit, the name and the parameters.
    const QByteArray signature = QByteArray::fromStdString(entry.m_strSoftkeySlot).mid(1);
    const QByteArray name = signature.left(signature.indexOf('('));
    QMetaObject::invokeMethod(entry.m_pReceiver, name.constData(), Qt::DirectConnection, Q_ARG(qSoftButton*, pButton));
}

} // namespace

bool CMainWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::MouseButtonPress)
        OnUserActive();
    if (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonDblClick)
        return IsTouchLockedOut(m_pDialog,
                                mapFromGlobal(static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint()));

    const bool bKey = pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease;
    return bKey && OnKey(pWatched, static_cast<QKeyEvent*>(pEvent));
}

void CMainWnd::SetCheckTimerActive(bool bActive)
{
    m_bCheckTimerActive = bActive;
    RestartCheckTimer();
}

void CMainWnd::OnUserActive()
{
    RestartCheckTimer();
    emit UserActive();
}

void CMainWnd::RestartCheckTimer()
{
    m_timerCheck.KillTimer();
    if (!m_bCheckTimerActive || m_pDialog == nullptr || m_pDialog->GetWindowType() != WND_TYPE_PAGE)
        return;

    m_timerCheck.SetSingleShot(INACTIVITY_MS, [this] {
        if (m_pDialog != nullptr && !m_pDialog->HasFlag(DLG_FLAG_STAYS_OPEN))
            UIManager_ReturnToIdle(false);
    });
}

bool CMainWnd::OnKey(QObject* pWatched, QKeyEvent* pEvent)
{
    const int iKey = pEvent->key();
    const bool bPressed = pEvent->type() == QEvent::KeyPress;
    if (bPressed && OnPopupKey(iKey))
        return true;
    if (m_pDialog == nullptr)
        return false;
    if (bPressed && IsKeyLockedOut(*m_pDialog, iKey))
        return true;

    // A dialog may act on a key and still pass it. If another is on top by then, the key was not meant for that one.
    CBaseDialog* const pDialog = m_pDialog;
    if (pDialog->eventFilter(pWatched, pEvent) || pDialog != m_pDialog)
        return true;

    if (bPressed && IsSoftKey(iKey) && m_pSoftKeyBar->isVisible())
    {
        m_pSoftKeyBar->Press(iKey - PHONE_KEY_SOFT1);
        return true;
    }
    if (bPressed && (iKey == PHONE_KEY_VOLUME_UP || iKey == PHONE_KEY_VOLUME_DOWN) && pDialog->IsShowVolumeBar())
    {
        m_pVolumeBar->Step(iKey == PHONE_KEY_VOLUME_UP ? 1 : -1, pDialog->GetWindowType() == WND_TYPE_IDLE);
        return true;
    }

    const std::vector<KeyHandler> vecHandlers = m_vecKeyHandlers;
    return std::any_of(vecHandlers.begin(), vecHandlers.end(),
                       [=](const KeyHandler& handler) { return handler(iKey, bPressed); });
}

bool CMainWnd::OnPopupKey(int iKey)
{
    const PopupBoxData* pBox = CPopupStack::Instance().Top();
    if (pBox == nullptr || IsAudioKey(iKey))
        return false;
    if (pBox->bUserAnswers && CKeyServer::CurrentSender() != CKeyServer::Sender::User)
        return true;

    if (IsSoftKey(iKey))
    {
        m_pSoftKeyBar->Press(iKey - PHONE_KEY_SOFT1);
    }
    else if (iKey == PHONE_KEY_CANCEL)
    {
        MsgBox_RemoveTopPopupBox(POPUPBOX_RESULT_CANCEL);
    }
    else if (iKey == PHONE_KEY_OK)
    {
        if (pBox->eType != POPUPBOX_CANCEL)
            MsgBox_RemoveTopPopupBox(POPUPBOX_RESULT_OK);
    }
    else if (pBox->bYieldsToKeys || pBox->nTimeMs > 0)
    {
        MsgBox_RemoveTopPopupBox(POPUPBOX_RESULT_CANCEL);
        return CPopupStack::Instance().Top() != nullptr;
    }
    return true;
}

void CMainWnd::OnSoftKey(const CSoftKeyBarData& entry, qSoftButton* pButton)
{
    const std::string& strAction = entry.m_strSoftkeyAction;
    if (CPopupStack::Instance().Top() != nullptr)
        MsgBox_RemoveTopPopupBox(LeadingNumber(strAction));
    else if (entry.m_pReceiver != nullptr)
        CallSlot(entry, pButton);
    else if (m_pDialog == nullptr || m_pDialog->OnAction(toQString(strAction)))
        return;
    else if (strAction == SOFTKEY_ACTION_IME)
        SwitchNextIMEName(m_pImeWidget);
    else if (strAction == SOFTKEY_ACTION_DELETE)
        qOnBackspaceClicked(m_pImeWidget);
}
