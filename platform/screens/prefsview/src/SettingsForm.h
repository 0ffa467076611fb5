#pragma once

#include <baseview/FormPage.h>

#include <limits>
#include <memory>

/// Ties the rows of a form to the fields of a controller's records. A page fills a record, names its rows, and says
/// how to save:
///
///     auto& data = form.Record<IntercomData>();
///     Intercom().GetIntercomData(&data);
///     form.Switch("Mute", data.m_bMute).Switch("Tone", data.m_bTone);
///     return form.SaveWith([&] { Intercom().SetIntercomData(data); });
///
/// The form and its records live as long as the page. A row is known by its caption. When the user saves, the rows on
/// show are checked and copied into their fields; a hidden row leaves its field as it was.
class CSettingsForm
{
public:
    using Condition = std::function<bool(const CFormPage& page)>;

    explicit CSettingsForm(SubMenuData request) : m_request(std::move(request)) {}

    const std::string& Action() const { return m_request.m_strAction; }
    const SubMenuData& Request() const { return m_request; }

    template <class T>
    T& Record(T initial = {})
    {
        const auto pRecord = std::make_shared<T>(std::move(initial));
        m_vecRecords.push_back(pRecord);
        return *pRecord;
    }

    CSettingsForm& Text(const std::string& strCaption, std::string& strValue, EDIT_TYPE eType = EDIT_TYPE_TEXT);
    CSettingsForm& Password(const std::string& strCaption, std::string& strValue, EDIT_TYPE eType = EDIT_TYPE_TEXT);
    CSettingsForm& Number(const std::string& strCaption, int& nValue, int nMin = 0,
                          int nMax = std::numeric_limits<int>::max());
    CSettingsForm& Switch(const std::string& strCaption, bool& bOn);
    /// The labels stand for `nFirst` and the numbers after it.
    CSettingsForm& Choice(const std::string& strCaption, int& nValue, const std::vector<std::string>& vecLabels,
                          int nFirst = 0);
    CSettingsForm& Choice(const std::string& strCaption, std::string& strValue, std::vector<FormChoice> vecChoices);
    /// A choice of the numbers themselves.
    CSettingsForm& Level(const std::string& strCaption, int& nValue, int nMin, int nMax);
    CSettingsForm& Info(const std::string& strCaption, const std::string& strValue);

    /// These two are about the row before.
    CSettingsForm& Required();
    CSettingsForm& MaxLength(int nLength);

    /// These are about the rows that follow.
    CSettingsForm& When(Condition fnShown);
    CSettingsForm& When(const std::string& strCaption, int nValue = 1);
    CSettingsForm& Always() { return When(Condition()); }

    /// Both answer true, for the page's function to return. Without either the form is for reading only.
    /// This function runs once the page has closed, since a message box would close along with it.
    bool SaveWith(std::function<void()> fnSave);
    /// False from the function keeps the page open; see `CFormPage::Refuse`.
    bool TrySaveWith(std::function<bool(CFormPage& page)> fnSave);

    /// For soft keys and the like. The fields and the saving are filled in by `Open`.
    FormSpec& Spec() { return m_spec; }

    static CFormPage& Open(const std::shared_ptr<CSettingsForm>& pForm);
    /// As a step of the first-boot setup, which is told whether the user went on or back.
    static void OpenAsSetupStep(const std::shared_ptr<CSettingsForm>& pForm);

private:
    struct Row
    {
        FormField field;
        std::function<bool(CFormPage& page)> fnTake;
    };

    /// Copies the rows into their fields; false when one is out of range, which the user is then told.
    bool Take(CFormPage& page);
    CSettingsForm& Add(FormField field, std::function<bool(CFormPage& page)> fnTake);
    CSettingsForm& AddText(FormField field, std::string& strValue);

    SubMenuData m_request;
    std::vector<std::shared_ptr<void>> m_vecRecords;
    std::vector<Row> m_vecRows;
    Condition m_fnShown;
    std::function<bool(CFormPage& page)> m_fnSave;
    FormSpec m_spec;
};
