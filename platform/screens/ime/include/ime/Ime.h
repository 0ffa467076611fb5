#pragma once

#include <viewcore/CheckFormat.h>

#include <QString>

// Typing on a dial pad, into a QLineEdit or a QTextEdit. The methods:
//   "123", "123_Dial"  each key types itself; in a field for a network address, star gives the separators
//   "abc", "ABC"       pressing a key again within a second changes the letter to the key's next one
//   "2aB"              the same, through the digit and both cases
// A letter is in the field from its first press, so the field's text is always complete. A field without installed
// methods types like "123". Every function takes null and other widgets, and does nothing then. GUI thread only.

class QEvent;
class QObject;
class QWidget;

inline constexpr char IME_LETTERS_FIRST[] = "abc,ABC,2aB,123";
inline constexpr char IME_DIGITS_FIRST[] = "123,abc,ABC,2aB";
inline constexpr char IME_DIGITS_ONLY[] = "123";

/// Gives the field the methods of a comma-separated list; the first one is current.
void qInstallIME(QWidget* pEdit, const char* pszNames);
void qUninstallIME(QWidget* pEdit);

/// The label of the current method; empty when the widget has none.
QString qGetCurrentIMETitle(QWidget* pEdit);
void qSwitchToNextIME(QWidget* pEdit);
/// Picks the installed method that suits the content. EDIT_TYPE_ANY picks the first.
void SetCurrentInputMethod(QWidget* pEdit, EDIT_TYPE eType);
/// Picks a method by name, if it is installed.
void SetCurrentInputMethod(QWidget* pEdit, const QString& strName);

/// Settles the letter being chosen, so that the same key types a new one.
void InputPreeditContent(QWidget* pEdit);
/// Settles it and gives the field's text.
QString qReturnEdit(QWidget* pEdit);

/// Deletes the character before the cursor, or steps a selector, which has the same soft key. Given a container, it
/// acts on the focused widget inside.
void qOnBackspaceClicked(QWidget* pWidget);

/// Types a dial-pad key into the field. False for every other event.
bool qPassEventToEdit(QObject* pEdit, QEvent* pEvent);
/// What the first press of a key types in a method; empty for a key that is not on the dial pad.
QString qGetFirstInputChar(const QString& strMethod, int iKey);
