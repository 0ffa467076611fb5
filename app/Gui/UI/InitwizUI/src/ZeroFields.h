#pragma once

#include <viewcore/BaseSubPage.h>
#include <viewcore/CheckFormat.h>

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <string>

// The fields that the forms of the setup are made of.

inline constexpr char IME_DIAL_FIRST[] = "123_Dial,abc,ABC,2aB";

/// An item of a selector: the label, which is translated, and the value that the item holds under Qt's user role.
struct SelectorItem
{
    template <class T>
    SelectorItem(const char* pszLabel, T value) : pszLabel(pszLabel), value(QVariant::fromValue(value))
    {
    }

    const char* pszLabel;
    QVariant value;
};

/// With nothing selected.
QComboBox* NewSelector(QWidget* pParent, std::initializer_list<SelectorItem> items);
/// "Disabled" holds false and "Enabled" true.
QComboBox* NewSwitch(QWidget* pParent);

/// Selects the first item whose value equals `value` as QVariant compares them. Values of Qt's numeric types, bool
/// among them, are equal when their numbers are, so a bool item is also found by the int 1 and an int item by true; an
/// item of an enum is found only by a value of that enum. Does nothing when no item matches.
template <class T>
void SelectValue(QComboBox* pSelector, T value)
{
    const int nIndex = pSelector->findData(QVariant::fromValue(value));
    if (nIndex >= 0)
        pSelector->setCurrentIndex(nIndex);
}

/// The value that the selected item holds; `fallback` while nothing is selected or the item holds no T.
template <class T>
T SelectedValue(const QComboBox* pSelector, T fallback = {})
{
    const QVariant value = pSelector->currentData();
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : fallback;
}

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
