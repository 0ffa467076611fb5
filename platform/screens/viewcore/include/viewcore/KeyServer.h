#pragma once

#include <QObject>

#include <vector>

class CBaseDialog;

/// The door through which every key enters, from the keypad or injected. The filters see it exactly once and at once;
/// a key that none of them swallows goes, from the event loop, to the widget that has the focus by then.
/// GUI thread only.
class CKeyServer : public QObject
{
public:
    class KeyboardFilter
    {
    public:
        virtual ~KeyboardFilter() = default;
        /// True swallows the key.
        virtual bool filter(int nUnicode, int nKeyCode, int nModifiers, bool bPress, bool bAutoRepeat) = 0;
    };

    /// The character of a key that has none.
    static constexpr int NO_UNICODE = 0xffff;

    /// Who pressed a key: the user, or a program in the user's place (a page or a remote command that sends keys).
    enum class Sender
    {
        User,
        Program,
    };

    /// The newest filter is asked first. Filters stay their callers'.
    static void addKeyboardFilter(KeyboardFilter* pFilter);
    static void removeKeyboardFilter(KeyboardFilter* pFilter);

    /// Keys go to this dialog, even while a desktop has given the focus to another window. Null drops them.
    static void setKeyDialog(CBaseDialog* pDialog);

    /// A filter may call this again, and then passes on the sender of the key that it handles.
    static void processKeyEvent(int nUnicode, int nKeyCode, Qt::KeyboardModifiers modifiers, bool bPress,
                                bool bAutoRepeat, Sender eSender = Sender::User);
    /// Who sent the key that the filters or the widgets are handling now. Outside a key, the user.
    static Sender CurrentSender();

    /// Installed on the application, it takes the keys that the window system delivers to a window.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static std::vector<KeyboardFilter*>& Filters();
};
