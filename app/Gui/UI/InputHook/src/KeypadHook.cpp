#include "KeypadHook.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <dimmer/Backlight.h>
#include <eventhooks/ActionUR.h>
#include <ime/Ime.h>
#include <keyfilter/KeyMap.h>
#include <logsink/Log.h>
#include <mainframe/MainWnd.h>
#include <windowmgr/UIManager.h>

#include <QKeyEvent>

void CKeypadHook::SetKeypadHook(bool bOn)
{
    m_bOn = bOn;
    if (bOn)
        CKeyServer::addKeyboardFilter(this);
    else
        CKeyServer::removeKeyboardFilter(this);
}

bool CKeypadHook::filter(int, int nKeyCode, int, bool bPress, bool bAutoRepeat)
{
    if (!m_bOn)
        return false;

    const int iKey = CKeyMap::GetKeyMap()->MapUiKeyToPhoneKey(nKeyCode, bPress);
    // Characters may be part of a PIN or a password.
    if (!bAutoRepeat)
        app_log(LOG_MODULE_INPUT_HOOK, APP_LOG_INFO, "Global Key %s:(%x)\n", bPress ? "Down" : "Up",
                iKey < PHONE_KEY_FIRST_FUNCTION ? 0 : iKey);
    return PreProcessKey(iKey, bPress);
}

bool CKeypadHook::filter(QObject* pWatched, QKeyEvent* pEvent)
{
    if (!m_bOn || pWatched == nullptr || pEvent == nullptr)
        return false;

    bool bPressed = pEvent->type() == QEvent::KeyPress;
    const int iKey = CKeyMap::GetKeyMap()->MapUiKeyToPhoneKey(pEvent->key(), bPressed);
    QKeyEvent phoneEvent(bPressed ? QEvent::KeyPress : QEvent::KeyRelease, iKey, pEvent->modifiers(), pEvent->text(),
                         pEvent->isAutoRepeat(), static_cast<quint16>(pEvent->count()));

    // A dialog that rebuilds itself on a key may delete the widget that the key was for.
    const QPointer<QObject> pTarget = pWatched;
    CMainWnd* pMainWnd = UIManager_GetMainWnd();
    if ((pMainWnd != nullptr && pMainWnd->eventFilter(pWatched, &phoneEvent)) || pTarget == nullptr)
        return true;

    const bool bEdit = pWatched->inherits("QLineEdit") || pWatched->inherits("QTextEdit");
    if (!bEdit || !qPassEventToEdit(pWatched, &phoneEvent))
    {
        pWatched->event(pEvent);
        pEvent->accept();
    }
    return true;
}

bool CKeypadHook::PreProcessKey(int iKey, bool bPressed)
{
    backlight_Reset();
    if (m_judder.setKeyCheck(iKey, bPressed) ||
        VisitProcs([=](KeyPadHookProc pfnProc) { return pfnProc(iKey, bPressed); }))
        return true;
    if (!bPressed)
        return false;

    if (iKey == PHONE_KEY_ON_HOOK)
        ActionUR_SendUrl(ACTION_URL_ON_HOOK);
    else if (iKey == PHONE_KEY_OFF_HOOK)
        ActionUR_SendUrl(ACTION_URL_OFF_HOOK);

    voice_OnChannelKeyPress(iKey);
    return talkLogic_OnKeyPress(iKey);
}
