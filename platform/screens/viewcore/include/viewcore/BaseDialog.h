#pragma once

#include <keyfilter/InputHook.h>
#include <viewcore/SoftKey.h>

#include <QDialog>
#include <QEvent>

#include <string>
#include <vector>

/// What kind of screen a dialog is.
enum WINDOW_TYPE : int
{
    WND_TYPE_PAGE = 0,
    WND_TYPE_IDLE = 1,
    WND_TYPE_TALK = 2,
    WND_TYPE_FACTORY_TEST = 3,
    WND_TYPE_XML_BROWSER = 11,
    WND_TYPE_ZERO = 12,
    WND_TYPE_FULL_SCREEN = 15, ///< the XML browser showing a picture
};

/// The dialog decides itself when to close; the main window's inactivity time-out leaves it alone.
inline constexpr int DLG_FLAG_STAYS_OPEN = 1 << 0;

/// The base of every screen. The window manager creates and owns it, and the main window gives it the room that its
/// title and soft keys leave.
///
/// While it is on top, `eventFilter` gets the key, focus and pointer-press events of the dialog and all its widgets,
/// keys with their phone key codes. A key that it passes goes to the soft keys, the main window's key handlers, the
/// input method and at last the focused widget.
class CBaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* pParent = nullptr);

    /// Each time it comes on top.
    virtual void Init() {}
    /// Each time it is covered or closed.
    virtual void Uninit() {}
    /// Whether keys reach it: false while another dialog or a message box is above it.
    virtual void OnFocusChanged(bool /*bFocus*/) {}
    /// It is about to be closed by `UIManager_ReturnToIdle`.
    virtual void OnReturnToIdle() {}
    virtual void SetData(void* /*pData*/) {}
    virtual void GetSoftkey(std::vector<CSoftKeyBarData>& vecSoftKey) { vecSoftKey = m_vecSoftKey; }
    /// Whether the line keys are drawn over its left and right edge.
    virtual bool IsShowDsskey() { return false; }
    virtual bool IsShowSoftkey() { return true; }
    /// A dialog without the title bar gets its room.
    virtual bool IsShowTitle() { return !IsXmlBrowser(); }
    /// Whether the volume keys work over it.
    virtual bool IsShowVolumeBar() { return false; }
    virtual bool IsAllowDssKeyHighlight() { return true; }
    /// The device path of a picture to draw behind it.
    virtual QString GetCustomPicPath() { return {}; }
    /// True keeps a line key from doing what it is programmed for.
    virtual bool OnDssKeyProcess() { return false; }
    /// It has been closed.
    virtual void OnRecycle() {}
    /// True keeps the object after closing, to be found again under its name.
    virtual bool IsReUsed() { return false; }
    /// Whether this input works on it although all keys are locked.
    virtual bool AllowMouseEventOnKeyLock(MOUSE_EVENT_TYPE /*eType*/, int /*x*/, int /*y*/) { return false; }
    virtual bool AllowKeyPadEventOnKeyLock(int /*iKey*/, bool /*bPressed*/) { return false; }
    /// A soft key without a receiver was pressed. True when the dialog knows the action.
    virtual bool OnAction(const QString& /*strAction*/) { return false; }

    int GetWindowType() const { return m_nWindowType; }
    bool IsXmlBrowser() const { return m_nWindowType == WND_TYPE_XML_BROWSER || m_nWindowType == WND_TYPE_FULL_SCREEN; }
    bool HasFlag(int nFlag) const { return (m_nFlags & nFlag) != 0; }
    const std::string& GetTitle() const { return m_strTitle; }
    const QString& GetTitleNote() const { return m_strTitleNote; }
    /// The widget inside that keys go to; the dialog itself when none has had the focus.
    QWidget* GetKeyWidget();

    bool eventFilter(QObject* /*pWatched*/, QEvent* /*pEvent*/) override { return false; }
    /// Skips what `QDialog` does for a window of its own.
    void setVisible(bool bVisible) override;

signals:
    /// Emit it after changing the title, the soft keys or the window type: the main window redraws them if the dialog
    /// is on top, and nothing is raised if it is not.
    void FrameChanged();

protected:
    /// Leaves four blank soft keys.
    void InitSoftKeyData();
    /// Labels one of them, counted from 0, with the translation of `pszTitle`.
    void SetSoftKey(size_t uIndex, const char* pszTitle, const std::string& strAction);

    /// Neither OK nor Escape closes a screen by itself.
    void keyPressEvent(QKeyEvent* pEvent) override;

    int m_nWindowType = WND_TYPE_PAGE;
    int m_nFlags = 0;
    /// More than four are shown three at a time beside a "More" key.
    std::vector<CSoftKeyBarData> m_vecSoftKey;
    std::string m_strTitle; ///< already translated, UTF-8
    QString m_strTitleNote; ///< at the right end of the title bar
};

/// The phone key of a key press; 0 for every other event.
int GetPressedKey(const QEvent* pEvent);
/// The digits, star and pound.
bool IsDialPadKey(int iKey);
/// True when the object is the ancestor or lies inside it.
bool isChildOf(const QObject* pObject, const QObject* pAncestor);
