#pragma once

#include <viewcore/BaseSubPage.h>
#include <viewcore/CheckFormat.h>

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <string>

// The fields that the forms of the setup are made of.

inline constexpr char IME_DIAL_FIRST[] = "123_Dial,abc,ABC,2aB";

/// With nothing selected. Each item stands for its position, which is also the value that is stored.
QComboBox* NewSelector(QWidget* pParent, std::initializer_list<const char*> labels);
/// Items 0 and 1 are "Disabled" and "Enabled".
QComboBox* NewSwitch(QWidget* pParent);
/// Does nothing for a value that no item stands for.
void SelectValue(QComboBox* pSelector, int nValue);
/// 0 while nothing is selected.
int SelectedValue(const QComboBox* pSelector);

/// `eLength` decides how much can be typed.
QLineEdit* NewEdit(QWidget* pParent, const char* pszInputMethods, EDIT_TYPE eLength);
QLineEdit* NewPasswordEdit(QWidget* pParent, const char* pszInputMethods);
/// A stored text is never cut, or the next save would damage it. The input method is the one that suits `eType`.
void LoadEdit(QLineEdit* pEdit, const std::string& strValue, EDIT_TYPE eType);
/// What is saved of the field: its text without the blanks around it.
std::string TrimmedText(QLineEdit* pEdit);

/// Passes a check's verdict on. When it is false, `info` gets the message and the field.
bool Require(bool bValid, const char* pszMessage, QLineEdit* pEdit, InputDataErrorInfo& info);
/// The same for the format of the text as it was typed.
bool RequireFormat(QLineEdit* pEdit, EDIT_TYPE eType, const char* pszMessage, InputDataErrorInfo& info);

/// Network settings take effect with the next start, so the setup has to end in a reboot.
void MarkNetworkChanged();
