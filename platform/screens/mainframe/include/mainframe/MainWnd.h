#pragma once

#include <kva/Timer.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CBaseDialog;
class CPopupBox;
class CSoftKeyBar;
class CTitleBar;
class CVolumeBar;
class qSoftButton;
struct CSoftKeyBarData;
struct ScreenDescription;

/// The one window: the top dialog with its title and soft keys, and over it the line keys, the volume bar and the
/// front message box. GUI thread only.
class CMainWnd : public QWidget
{
    Q_OBJECT

public:
    /// True when it used the phone key.
    using KeyHandler = std::function<bool(int iKey, bool bPressed)>;

    CMainWnd();

    /// For the window manager: puts the dialog in place of the one shown, or redraws its frame. Null shows none.
    void ShowDialog(CBaseDialog* pDialog);

    /// Redraws the title and soft keys, if the dialog is the one shown.
    void DrawSoftkey(CBaseDialog* pDialog);
    /// Labels the "IME" and "IMEDELETE" soft keys for this widget. This follows the focus by itself.
    void DisplayIMESoftkey(QWidget* pWidget);
    void SwitchNextIMEName(QWidget* pWidget);

    /// Takes over two widgets and shows them at the edges of dialogs that ask for the line keys.
    void SetLineKeyPanels(QWidget* pLeft, QWidget* pRight);
    /// For keys that work on every screen. Handlers are asked in order, after the dialog and the soft keys.
    void AddKeyHandler(KeyHandler handler) { m_vecKeyHandlers.push_back(std::move(handler)); }

    /// While set, the keypad must not lock itself.
    void SetTimerLock(bool bLock) { m_bTimerLock = bLock; }
    bool IsTimerLocked() const { return m_bTimerLock; }
    /// The check returns to the idle screen when a page has been left alone for two minutes.
    void SetCheckTimerActive(bool bActive);

    ScreenDescription Describe() const;

    /// Where the key filter hands in keys and pointer events. True when the event was used.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    /// A key or the screen was pressed.
    void UserActive();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    /// Screens move the focus themselves; Qt's tab order would wander into covered dialogs.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void RedrawFrame();
    void RedrawSoftKeys();
    void OnPopupsChanged();
    void OnUserActive();
    void RestartCheckTimer();
    bool OnKey(QObject* pWatched, QKeyEvent* pEvent);
    bool OnPopupKey(int iKey);
    void OnSoftKey(const CSoftKeyBarData& entry, qSoftButton* pButton);

    QPointer<CBaseDialog> m_pDialog;
    QPointer<QWidget> m_pImeWidget;
    CTitleBar* const m_pTitleBar;
    CSoftKeyBar* const m_pSoftKeyBar;
    CVolumeBar* const m_pVolumeBar;
    CPopupBox* const m_pPopupBox;
    const std::unique_ptr<QObject> m_pRelay;
    std::vector<QPointer<QWidget>> m_vecLineKeyPanels;
    std::vector<KeyHandler> m_vecKeyHandlers;
    chThreadTimer m_timerCheck;
    bool m_bCheckTimerActive = true;
    bool m_bTimerLock = false;
};

/// Creates the window on first use; it appears with its first dialog.
CMainWnd* GetMainWndInstance();
/// Deletes it. This must come before the end of the application object.
void ReleaseMainWndInstance();
