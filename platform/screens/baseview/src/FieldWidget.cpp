/*
 * Builds the widget for a form field and moves its value in and out as a string, whatever the
 * widget's class. Setting a value from code emits no signal, so the edit callback stays quiet.
 */
#include "FieldWidget.h"

#include <ime/Ime.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

#include <QComboBox>
#include <QLineEdit>

namespace
{

QWidget* CreateEdit(const FormField& field, QWidget* pParent, std::function<void()> fnEdited)
{
    auto* pEdit = new QLineEdit(pParent);
    SetLineEditStyle(pEdit);
    pEdit->setEchoMode(field.eKind == FormField::PASSWORD ? QLineEdit::Password : QLineEdit::Normal);
    CCheckFormat::SetMaxLength(pEdit, field.eType);
    // A limit of the field's own replaces that of its type; zero leaves the latter.
    if (field.nMaxLength > 0)
        pEdit->setMaxLength(field.nMaxLength);

    const bool bDigitsOnly =
        field.eType == EDIT_TYPE_NUMBER || field.eType == EDIT_TYPE_PORT || field.eType == EDIT_TYPE_IPV6_PREFIX;
    qInstallIME(pEdit, bDigitsOnly ? IME_DIGITS_ONLY : IME_LETTERS_FIRST);
    SetCurrentInputMethod(pEdit, field.eType);
    QObject::connect(pEdit, &QLineEdit::textChanged, pParent, std::move(fnEdited));
    return pEdit;
}

QWidget* CreateSelector(const FormField& field, QWidget* pParent, std::function<void()> fnEdited)
{
    auto* pComboBox = new QComboBox(pParent);
    SetComboBoxStyle(pComboBox);
    for (const FormChoice& choice : field.vecChoices)
        pComboBox->addItem(Translate(choice.strLabel), toQString(choice.strValue));
    QObject::connect(pComboBox, &QComboBox::currentIndexChanged, pParent, std::move(fnEdited));
    return pComboBox;
}

} // namespace

QWidget* CreateFieldWidget(const FormField& field, QWidget* pParent, std::function<void()> fnEdited)
{
    QWidget* pWidget = nullptr;
    if (field.eKind == FormField::INFO)
        pWidget = new qScrollTextLabel(pParent);
    else if (field.eKind == FormField::CHOICE)
        pWidget = CreateSelector(field, pParent, std::move(fnEdited));
    else
        pWidget = CreateEdit(field, pParent, std::move(fnEdited));

    // Does not run fnEdited, as the form is still building its rows.
    SetFieldValue(pWidget, field.strValue);
    pWidget->hide();
    return pWidget;
}

std::string GetFieldValue(const QWidget* pWidget)
{
    if (const auto* pComboBox = qobject_cast<const QComboBox*>(pWidget))
        return pComboBox->currentData().toString().toStdString();
    // Line edits and labels both offer a "text" property, so one line serves both.
    return pWidget->property("text").toString().toStdString();
}

void SetFieldValue(QWidget* pWidget, const std::string& strValue)
{
    const QSignalBlocker notAnEdit(pWidget);
    const QString strText = toQString(strValue);
    if (auto* pComboBox = qobject_cast<QComboBox*>(pWidget))
    {
        // A value outside the choices becomes an entry of its own: "7" joins "0" and "1" as a
        // third. Otherwise the selector would lose it and a save would change it.
        if (pComboBox->findData(strText) < 0)
            pComboBox->addItem(strText, strText);
        pComboBox->setCurrentIndex(pComboBox->findData(strText));
        return;
    }

    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->setMaxLength(std::max(pEdit->maxLength(), static_cast<int>(strText.size())));
    pWidget->setProperty("text", strText);
}
