#include "HostedContactForms.h"

#include <baseview/FormPage.h>
#include <contacts/ContactBroadSoftModel.h>
#include <sundry/ContactError.h>
#include <viewcore/ShownText.h>

using namespace NS_DIRECTORY;

namespace
{

struct HostedDetail
{
    const char* pszCaption;
    std::string ContactBroadSoftItemData::*pText;
};

constexpr HostedDetail HOSTED_DETAILS[] = {
    {"Name", &ContactBroadSoftItemData::strName},
    {"Number", &ContactBroadSoftItemData::strNumber},
    {"Extension", &ContactBroadSoftItemData::strExtension},
    {"Mobile", &ContactBroadSoftItemData::strMobile},
    {"Pager", &ContactBroadSoftItemData::strPaper},
    {"Email", &ContactBroadSoftItemData::strEmailAddress},
    {"Title", &ContactBroadSoftItemData::strTitle},
    {"Department", &ContactBroadSoftItemData::strDepartment},
    {"Location", &ContactBroadSoftItemData::strLocation},
    {"Address", &ContactBroadSoftItemData::strAddressLine1},
    {"Address 2", &ContactBroadSoftItemData::strAddressLine2},
    {"City", &ContactBroadSoftItemData::strCity},
    {"State", &ContactBroadSoftItemData::strState},
    {"Zip", &ContactBroadSoftItemData::strZip},
    {"User ID", &ContactBroadSoftItemData::strUserId},
    {"Group ID", &ContactBroadSoftItemData::strGroupId},
};

bool SavePersonalEntry(CFormPage& form, const std::string& strAction, const std::string& strOldName)
{
    if (!form.IsChanged())
        return true;
    if (!IsNetworkConnected())
        return form.Refuse("Network unavailable");

    ContactBroadSoftPersonal entry;
    entry.strName = form.Text("name");
    entry.strNumber = form.Text("number");
    CContactBroadSoftModel* pModel = CContactBroadSoftModel::GetInstance();
    CommonUnits_SetErrorId(CONTACT_ERR_NONE);
    if (strOldName.empty() ? pModel->AddContact2Personal(&entry)
                           : pModel->EditPersonalContact(strAction, strOldName, entry))
        return true;

    const std::string strReason = CommonUnits_GetErrorInfo();
    return form.Refuse(strReason.empty() ? "Save failed" : strReason, "name");
}

/// Phone lists hold one name and one number; the other directories hold users.
std::vector<FormField> HostedSearchFields(const std::string& strUrl)
{
    const FormField number = TextField("number", "Number", "", EDIT_TYPE_PHONE_NUMBER);
    if (CContactBroadSoftModel::IsPersonal(strUrl) || CContactBroadSoftModel::IsCommonDir(strUrl))
        return {TextField("name", "Name", ""), number};
    return {TextField("first", "First Name", ""), TextField("last", "Last Name", ""), number,
            TextField("extension", "Extension", "", EDIT_TYPE_PHONE_NUMBER)};
}

} // namespace

void OpenHostedDetail(const ContactBroadSoftItemData& item)
{
    std::vector<FormField> vecFields;
    for (const HostedDetail& detail : HOSTED_DETAILS)
    {
        if (!(item.*detail.pText).empty())
            vecFields.push_back(InfoField(detail.pszCaption, ShownText(item.*detail.pText)));
    }
    Pages_OpenForm({.strTitle = "Detail", .fnFields = [vecFields] { return vecFields; }});
}

void OpenPersonalEntryForm(const std::string& strAction, const ContactBroadSoftItemData& item)
{
    const auto fnFields = [item] {
        return std::vector{TextField("name", "Name", item.strName).Required(),
                           TextField("number", "Number", item.strNumber, EDIT_TYPE_PHONE_NUMBER).Required()};
    };
    Pages_OpenForm({.strTitle = item.strName.empty() ? "Add Contact" : "Edit Contact",
                    .fnFields = fnFields,
                    .fnSave = [=](CFormPage& form) { return SavePersonalEntry(form, strAction, item.strName); }});
}

void OpenHostedSearchForm(const std::string& strAction, std::function<void(const ContactBroadSoftItemData&)> fnSearch)
{
    const std::string strUrl = CContactBroadSoftModel::GetInstance()->GetCofigUrl(strAction);
    const auto fnSubmit = [fnSearch = std::move(fnSearch)](CFormPage& form) {
        if (!form.IsChanged())
            return form.Refuse("Enter something to search for");
        ContactBroadSoftItemData criteria;
        criteria.strName = form.Text("name").empty() ? form.Text("first") + ',' + form.Text("last") : form.Text("name");
        criteria.strNumber = form.Text("number");
        criteria.strExtension = form.Text("extension");
        form.Close();
        fnSearch(criteria);
        return false;
    };
    Pages_OpenForm({.strTitle = "Search Server",
                    .fnFields = [strUrl] { return HostedSearchFields(strUrl); },
                    .fnSave = fnSubmit,
                    .strSaveLabel = "Search"});
}
