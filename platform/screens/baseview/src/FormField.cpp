/*
 * Builds the field descriptions that a form turns into rows. Every kind of value is carried as a
 * string, so numbers, indexes and switches are converted here. The modifiers return changed copies
 * and can be chained, as in TextField(...).Required().MaxLength(20).
 */
#include <baseview/FormPage.h>

#include <misc/Numbers.h>

FormField FormField::Required() const
{
    FormField field = *this;
    field.bRequired = true;
    return field;
}

FormField FormField::MaxLength(int nLength) const
{
    FormField field = *this;
    field.nMaxLength = nLength;
    return field;
}

// The condition reads the other field's current value, so the row comes and goes as the user
// switches it.
FormField FormField::ShownIf(const std::string& strSwitchId) const
{
    return ShownIf([strSwitchId](const CFormPage& form) { return form.Bool(strSwitchId); });
}

FormField FormField::ShownIf(std::function<bool(const CFormPage&)> fnCondition) const
{
    FormField field = *this;
    // Replaces an earlier condition; two calls do not combine.
    field.fnShown = std::move(fnCondition);
    return field;
}

FormField TextField(std::string strId, std::string strCaption, std::string strValue, EDIT_TYPE eType)
{
    return {FormField::TEXT, std::move(strId), std::move(strCaption), std::move(strValue), eType};
}

FormField NumberField(std::string strId, std::string strCaption, int nValue)
{
    return TextField(std::move(strId), std::move(strCaption), std::to_string(nValue), EDIT_TYPE_NUMBER);
}

FormField PasswordField(std::string strId, std::string strCaption, std::string strValue, EDIT_TYPE eType)
{
    return {FormField::PASSWORD, std::move(strId), std::move(strCaption), std::move(strValue), eType};
}

FormField ChoiceField(std::string strId, std::string strCaption, std::string strValue,
                      std::vector<FormChoice> vecChoices)
{
    return {FormField::CHOICE,   std::move(strId), std::move(strCaption),
            std::move(strValue), EDIT_TYPE_ANY,    std::move(vecChoices)};
}

FormField IndexField(std::string strId, std::string strCaption, int nIndex, const std::vector<std::string>& vecLabels)
{
    std::vector<FormChoice> vecChoices;
    for (const std::string& strLabel : vecLabels)
        vecChoices.push_back({strLabel, std::to_string(vecChoices.size())});
    return ChoiceField(std::move(strId), std::move(strCaption), std::to_string(nIndex), std::move(vecChoices));
}

FormField SwitchField(std::string strId, std::string strCaption, bool bOn)
{
    return IndexField(std::move(strId), std::move(strCaption), bOn ? 1 : 0, {"Disabled", "Enabled"});
}

FormField InfoField(std::string strCaption, std::string strValue)
{
    // The caption doubles as the id, so the row can be found by it.
    return {FormField::INFO, strCaption, strCaption, std::move(strValue)};
}

int CFormPage::Int(const std::string& strId) const
{
    // Reads the value as it stands in the form, including unsaved edits.
    return LeadingNumber(Text(strId));
}
