#pragma once

#include <callcore/ScreenExchange.h>
#include <viewcore/BaseDialog.h>

#include <functional>
#include <map>

class CCallCard;

/// The base of the call screens: it shows one session's record and turns keys into actions on that session.
///
/// A screen keeps no call state. On each refresh it fills its card and says anew what each key does.
class CTalkDialog : public CBaseDialog
{
    Q_OBJECT

public:
    CTalkDialog();

    void Show(const DataLogic2UI& data);
    /// From now on the dialog sends nothing for its session. Channel keys still go to whichever call has the focus.
    void Detach() { m_iSessionID = NO_SESSION_ID; }
    /// Detaches it and forgets all that it showed, as if it had just been built, so that it can serve another session.
    virtual void Clear();
    int GetSessionID() const { return m_iSessionID; }
    /// Which of several calls this is, and where it is heard.
    void UpdateTitleNote();

    bool IsShowDsskey() override { return true; }
    bool IsShowVolumeBar() override { return true; }
    /// A locked phone still takes calls. What it may not do is left out of the screens: see IsKeypadLocked.
    bool AllowKeyPadEventOnKeyLock(int, bool) override { return true; }
    bool AllowMouseEventOnKeyLock(MOUSE_EVENT_TYPE, int, int) override { return true; }
    void OnFocusChanged(bool bFocus) override;
    bool OnAction(const QString& strAction) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

protected:
    using Command = std::function<void()>;

    /// `pRecord` is the record of this screen, valid during the call.
    virtual void Fill(const void* pRecord) = 0;
    /// Sees each key press first.
    virtual void OnKeyActivity(int /*iKey*/) {}
    /// Another screen or a message box has come over this one, or has gone again.
    virtual void OnCovered(bool /*bCovered*/) {}

    /// True only for a key press that the call logic used up.
    bool Send(TALK_ACTION_TYPE eAction, uintptr_t wParam = 0, intptr_t lParam = 0, void* pData = nullptr) const;
    Command Action(TALK_ACTION_TYPE eAction, uintptr_t wParam = 0, intptr_t lParam = 0) const;

    /// The call logic then dials none but emergency numbers; forward, transfer and the directory are ours to withhold.
    static bool IsKeypadLocked();

    void SetTitle(const char* pszTitle);
    void AddSoftKey(const char* pszLabel, Command command);
    /// The way out, on the last of the four keys. When they are too many for one page, it stays on the first.
    void AddExitKey(const char* pszLabel, Command command);
    void BindKey(int iKey, Command command) { m_mapKeys[iKey] = std::move(command); }
    /// Up and down move through the calls.
    void BindCallSwitching();
    /// Up and down move a mark through the rows of the card.
    void ShowChoice(const QStringList& listRows, int& iChosen);
    /// Has the call logic hand the record over again.
    static void Refresh();
    /// Lists the other calls on the card.
    void ShowOtherCalls();

    CCallCard* const m_pCard;

private:
    int m_iSessionID = NO_SESSION_ID;
    bool m_bCovered = false;
    std::map<int, Command> m_mapKeys;
    std::map<std::string, Command> m_mapSoftKeys;
};
