#pragma once

#include <baseview/Pages.h>
#include <viewcore/CheckFormat.h>

#include <vector>

// A page of captioned fields. Up and Down move between them, Left and Right step a choice, and OK saves.
//
//     Pages_OpenForm({
//         .strTitle = "Always Forward",
//         .fnFields = [] {
//             return std::vector{SwitchField("on", "Forward", IsOn()),
//                                TextField("to", "Target", Target(), EDIT_TYPE_PHONE_NUMBER).Required().ShownIf("on")};
//         },
//         .fnSave = [](CFormPage& form) { return Store(form.Bool("on"), form.Text("to")) || form.Refuse("Save failed");
//         },
//     });
//
// Before `fnSave` runs, each shown field that is required or not empty has passed the check of its type. To save
// through a server, start the request, answer false and `Close` from `Listen`. What has been typed survives other
// pages and calls; only `Reload` discards it.

class CFormPage;

struct FormChoice
{
    std::string strLabel;
    std::string strValue;
};

struct FormField
{
    enum Kind
    {
        TEXT,
        PASSWORD,
        CHOICE,
        INFO,
    };

    FormField Required() const;
    FormField MaxLength(int nLength) const;
    /// Shown only while that switch is on.
    FormField ShownIf(const std::string& strSwitchId) const;
    /// Asked again whenever a value changes. A hidden field keeps its value.
    FormField ShownIf(std::function<bool(const CFormPage& form)> fnCondition) const;

    Kind eKind = TEXT;
    std::string strId{};
    std::string strCaption{};
    std::string strValue{};
    EDIT_TYPE eType = EDIT_TYPE_TEXT;
    std::vector<FormChoice> vecChoices{};
    bool bRequired = false;
    int nMaxLength = 0; ///< 0 for that of the type; a longer stored value is never cut
    std::function<bool(const CFormPage& form)> fnShown{};
};

FormField TextField(std::string strId, std::string strCaption, std::string strValue, EDIT_TYPE eType = EDIT_TYPE_TEXT);
FormField NumberField(std::string strId, std::string strCaption, int nValue);
FormField PasswordField(std::string strId, std::string strCaption, std::string strValue = {},
                        EDIT_TYPE eType = EDIT_TYPE_TEXT);
/// A value that is none of the choices is offered as one more, so that saving does not lose it.
FormField ChoiceField(std::string strId, std::string strCaption, std::string strValue,
                      std::vector<FormChoice> vecChoices);
/// The values are the positions of the labels, from 0.
FormField IndexField(std::string strId, std::string strCaption, int nIndex, const std::vector<std::string>& vecLabels);
/// "Disabled" or "Enabled".
FormField SwitchField(std::string strId, std::string strCaption, bool bOn);
/// A text to read only. Its id is its caption.
FormField InfoField(std::string strCaption, std::string strValue);

struct FormCommand
{
    std::string strLabel{};
    std::function<void(CFormPage& form)> fnRun{};
};

struct FormSpec
{
    std::string strTitle{}; ///< when empty, the menu's title for the click action
    std::function<std::vector<FormField>()> fnFields{};
    /// True closes the page. Without it the form has no key for saving.
    std::function<bool(CFormPage& form)> fnSave{};
    std::string strSaveLabel = "Save";
    /// The user has changed a field.
    std::function<void(CFormPage& form, const std::string& strId)> fnOnChange{};
    std::vector<FormCommand> vecKeys{}; ///< further soft keys
};

class CFormPage : public CPage
{
public:
    /// The text of a field or the value of a choice; empty for an unknown id.
    virtual std::string Text(const std::string& strId) const = 0;
    int Int(const std::string& strId) const;
    bool Bool(const std::string& strId) const { return Int(strId) != 0; }
    virtual void SetText(const std::string& strId, const std::string& strValue) = 0;

    /// Whether that field, or with an empty id any field, differs from what was loaded.
    virtual bool IsChanged(const std::string& strId = {}) const = 0;
    /// Tells the user why, moves to the field if one is named, and gives false for `fnSave` to return.
    virtual bool Refuse(const std::string& strReason, const std::string& strId = {}) = 0;

protected:
    ~CFormPage() = default;
};

CFormPage& Pages_OpenForm(FormSpec spec);
