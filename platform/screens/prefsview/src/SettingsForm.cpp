#include "SettingsForm.h"

#include <firstboot/ZeroApi.h>
#include <misc/Text.h>

#include <algorithm>

CSettingsForm& CSettingsForm::Text(const std::string& strCaption, std::string& strValue, EDIT_TYPE eType)
{
    return AddText(TextField(strCaption, strCaption, strValue, eType), strValue);
}

CSettingsForm& CSettingsForm::Password(const std::string& strCaption, std::string& strValue, EDIT_TYPE eType)
{
    return AddText(PasswordField(strCaption, strCaption, strValue, eType), strValue);
}

CSettingsForm& CSettingsForm::Number(const std::string& strCaption, int& nValue, int nMin, int nMax)
{
    return Add(NumberField(strCaption, strCaption, nValue).Required(), [=, &nValue](CFormPage& page) {
        const int nTyped = page.Int(strCaption);
        if (nTyped < nMin || nTyped > nMax)
            return page.Refuse(CommonAPI_FormatString("%s: %d - %d", Pages_Translate(strCaption).c_str(), nMin, nMax),
                               strCaption);
        nValue = nTyped;
        return true;
    });
}

CSettingsForm& CSettingsForm::Switch(const std::string& strCaption, bool& bOn)
{
    return Add(SwitchField(strCaption, strCaption, bOn), [=, &bOn](CFormPage& page) {
        bOn = page.Bool(strCaption);
        return true;
    });
}

CSettingsForm& CSettingsForm::Choice(const std::string& strCaption, int& nValue,
                                     const std::vector<std::string>& vecLabels, int nFirst)
{
    std::vector<FormChoice> vecChoices;
    for (const std::string& strLabel : vecLabels)
        vecChoices.push_back({strLabel, std::to_string(nFirst++)});

    return Add(ChoiceField(strCaption, strCaption, std::to_string(nValue), std::move(vecChoices)),
               [=, &nValue](CFormPage& page) {
                   nValue = page.Int(strCaption);
                   return true;
               });
}

CSettingsForm& CSettingsForm::Choice(const std::string& strCaption, std::string& strValue,
                                     std::vector<FormChoice> vecChoices)
{
    return AddText(ChoiceField(strCaption, strCaption, strValue, std::move(vecChoices)), strValue);
}

CSettingsForm& CSettingsForm::Level(const std::string& strCaption, int& nValue, int nMin, int nMax)
{
    std::vector<std::string> vecLabels;
    for (int nLevel = nMin; nLevel <= nMax; ++nLevel)
        vecLabels.push_back(std::to_string(nLevel));
    return Choice(strCaption, nValue, vecLabels, nMin);
}

CSettingsForm& CSettingsForm::Info(const std::string& strCaption, const std::string& strValue)
{
    return Add(InfoField(strCaption, strValue), [](CFormPage&) { return true; });
}

CSettingsForm& CSettingsForm::Required()
{
    m_vecRows.back().field.bRequired = true;
    return *this;
}

CSettingsForm& CSettingsForm::MaxLength(int nLength)
{
    m_vecRows.back().field.nMaxLength = nLength;
    return *this;
}

CSettingsForm& CSettingsForm::When(Condition fnShown)
{
    m_fnShown = std::move(fnShown);
    return *this;
}

CSettingsForm& CSettingsForm::When(const std::string& strCaption, int nValue)
{
    return When([=](const CFormPage& page) { return page.Int(strCaption) == nValue; });
}

bool CSettingsForm::SaveWith(std::function<void()> fnSave)
{
    return TrySaveWith([fnSave = std::move(fnSave)](CFormPage& page) {
        page.Close();
        fnSave();
        return true;
    });
}

bool CSettingsForm::TrySaveWith(std::function<bool(CFormPage& page)> fnSave)
{
    m_fnSave = std::move(fnSave);
    return true;
}

bool CSettingsForm::Take(CFormPage& page)
{
    return std::all_of(m_vecRows.begin(), m_vecRows.end(), [&](const Row& row) {
        return (row.field.fnShown && !row.field.fnShown(page)) || row.fnTake(page);
    });
}

CFormPage& CSettingsForm::Open(const std::shared_ptr<CSettingsForm>& pForm)
{
    FormSpec spec = std::move(pForm->m_spec);
    spec.fnFields = [pForm] {
        std::vector<FormField> vecFields;
        for (const Row& row : pForm->m_vecRows)
            vecFields.push_back(row.field);
        return vecFields;
    };
    if (pForm->m_fnSave)
        spec.fnSave = [pForm](CFormPage& page) { return pForm->Take(page) && pForm->m_fnSave(page); };
    return Pages_OpenForm(std::move(spec));
}

void CSettingsForm::OpenAsSetupStep(const std::shared_ptr<CSettingsForm>& pForm)
{
    // The setup opens its next page at once, so this one has to go first.
    const auto fnLeave = [strAction = pForm->Action()](CPage& page, const char* pszWay) {
        page.Close();
        zero_EnterNextStage(strAction, pszWay);
    };
    pForm->m_spec.strSaveLabel = "Next";
    pForm->m_fnSave = [fnLeave, fnSave = pForm->m_fnSave](CFormPage& page) {
        if (!fnSave || fnSave(page))
            fnLeave(page, "next");
        return false;
    };

    CFormPage& page = Open(pForm);
    page.KeepOpen();
    page.OnBack([fnLeave, &page] { fnLeave(page, "back"); });
}

CSettingsForm& CSettingsForm::Add(FormField field, std::function<bool(CFormPage& page)> fnTake)
{
    field.fnShown = m_fnShown;
    m_vecRows.push_back({std::move(field), std::move(fnTake)});
    return *this;
}

CSettingsForm& CSettingsForm::AddText(FormField field, std::string& strValue)
{
    const std::string strId = field.strId;
    return Add(std::move(field), [strId, &strValue](CFormPage& page) {
        strValue = page.Text(strId);
        return true;
    });
}
