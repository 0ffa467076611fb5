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

    /// The newest filter is asked first. Filters stay their callers'.
    static void addKeyboardFilter(KeyboardFilter* pFilter);
    static void removeKeyboardFilter(KeyboardFilter* pFilter);

    /// Keys go to this dialog, even while a desktop has given the focus to another window. Null drops them.
    static void setKeyDialog(CBaseDialog* pDialog);

    /// A filter may call this again.
    static void processKeyEvent(int nUnicode, int nKeyCode, Qt::KeyboardModifiers modifiers, bool bPress,
                                bool bAutoRepeat);

    /// Installed on the application, it takes the keys that the window system delivers to a window.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static std::vector<KeyboardFilter*>& Filters();
};
