/*
 * Creates the styled selectors and text fields that the setup's forms share, loads and reads their
 * texts, and turns the result of a check into an error message with the field to blame.
 */
#include "ZeroFields.h"

#include <baseview/NetworkChangeObject.h>
#include <ime/Ime.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

QComboBox* NewSelector(QWidget* pParent, std::initializer_list<SelectorItem> items)
{
    auto* pSelector = new QComboBox(pParent);
    SetComboBoxStyle(pSelector);
    for (const SelectorItem& item : items)
        pSelector->addItem(Translate(item.pszLabel), item.value);
    // QComboBox selects the first item added to an empty box, so that selection is taken back
    // here.
    pSelector->setCurrentIndex(-1);
    return pSelector;
}

QComboBox* NewSwitch(QWidget* pParent)
{
    return NewSelector(pParent, {{"Disabled", false}, {"Enabled", true}});
}

QLineEdit* NewEdit(QWidget* pParent, const char* pszInputMethods, EDIT_TYPE eLength)
{
    auto* pEdit = new QLineEdit(pParent);
    SetLineEditStyle(pEdit);
    qInstallIME(pEdit, pszInputMethods);
    CCheckFormat::SetMaxLength(pEdit, eLength);
    return pEdit;
}

QLineEdit* NewPasswordEdit(QWidget* pParent, const char* pszInputMethods)
{
    QLineEdit* pEdit = NewEdit(pParent, pszInputMethods, EDIT_TYPE_TEXT);
    pEdit->setEchoMode(QLineEdit::Password);
    return pEdit;
}

void LoadEdit(QLineEdit* pEdit, const std::string& strValue, EDIT_TYPE eType)
{
    const QString strText = toQString(strValue);
    // setText cuts at the maximum length, so the limit is raised first and never lowered: with a
    // limit of 15 and a stored text of 20 characters it becomes 20.
    pEdit->setMaxLength(std::max(pEdit->maxLength(), static_cast<int>(strText.size())));
    pEdit->setText(strText);
    SetCurrentInputMethod(pEdit, eType);
}

std::string TrimmedText(QLineEdit* pEdit)
{
    return qReturnEdit(pEdit).trimmed().toStdString();
}

// A passed check leaves `info` alone, so in a chain of && the first failure is the one reported.
bool Require(bool bValid, const char* pszMessage, QLineEdit* pEdit, InputDataErrorInfo& info)
{
    if (!bValid)
        info = {pszMessage, pEdit};
    return bValid;
}

bool RequireFormat(QLineEdit* pEdit, EDIT_TYPE eType, const char* pszMessage, InputDataErrorInfo& info)
{
    return Require(CCheckFormat::IsFormatValid(pEdit->text(), eType), pszMessage, pEdit, info);
}

void MarkNetworkChanged()
{
    GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(true);
}
