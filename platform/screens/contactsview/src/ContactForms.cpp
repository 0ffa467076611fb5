/*
 * Builds the forms for contacts and groups and turns what was entered back into model data.
 * ContactFields() and ContactIn() are two halves of one mapping, joined by field ids such as
 * "office" and "line", so an id changed in one must change in the other. Each choice pairs a label
 * with the value that is stored. Saving hands the data to the model, and ReportContactEdit() both
 * tells the user of a failure and gives the form its answer.
 */
#include "ContactForms.h"

#include "ContactCommands.h"

#include <baseview/FormPage.h>
#include <contacts/ContactGeneralModel.h>
#include <contactsview/DirectoryUI.h>
#include <kva/DeviceFiles.h>
#include <lines/LineState.h>
#include <sundry/MediaLists.h>

#include <algorithm>

using NS_DIRECTORY::CContactGeneralModel;

namespace
{

void AppendFileChoices(std::vector<FormChoice>& vecChoices, const std::list<std::string>& listPaths)
{
    // The label is the bare file name and the value the full path: "/rings/Bell.wav" is listed as
    // "Bell.wav".
    for (const std::string& strPath : listPaths)
        vecChoices.push_back({pathGetFileNamePos(strPath.c_str()), strPath});
}

FormField ContactRingField(const std::string& strRing)
{
    RingFileListData rings;
    CommonUnits_GetRingFileList(&rings);
    // The empty value stands for "Auto", so a contact or group without a ring of its own starts
    // here.
    std::vector<FormChoice> vecChoices = {{"Auto", ""}};
    AppendFileChoices(vecChoices, rings.m_listData);
    return ChoiceField("ring", "Ring", strRing, vecChoices);
}

/// Each choice stands at its position in the list of images, where the default comes first.
std::vector<FormChoice> ContactPhotoChoices()
{
    ContactImageListData images;
    CommonUnits_GetContactImageList(&images);
    // The default image is already there as the first choice. Left in the list, it would appear
    // twice and shift the positions that ContactIn() works out.
    images.m_listData.remove(CommonUnits_GetDefaultContactImage());
    std::vector<FormChoice> vecChoices = {{"Default", ""}};
    AppendFileChoices(vecChoices, images.m_listData);
    return vecChoices;
}

FormField ContactGroupField(const std::string& strGroup)
{
    ContactGroupListData groups;
    CContactGeneralModel::GetInstance()->GetGroupList(&groups, true);
    std::vector<FormChoice> vecChoices;
    for (const ContactGroupData& group : groups.m_listData)
        vecChoices.push_back({group.m_strDisplayName, group.m_strDisplayName});
    // Without a group name the first group of the model is preselected, so the list must hold at
    // least one group.
    return ChoiceField("group", "Group", strGroup.empty() ? vecChoices.front().strValue : strGroup, vecChoices);
}

FormField ContactAccountField(int nLine)
{
    std::vector<FormChoice> vecChoices = {{"Auto", std::to_string(DEFAULT_ACCOUNT_ID)}};
    for (int nAccountId = 0; nAccountId < USER_ACCOUNT_COUNT; ++nAccountId)
        vecChoices.push_back(
            {Pages_Translate("Line") + " " + std::to_string(nAccountId + 1), std::to_string(nAccountId)});
    return ChoiceField("line", "Account", std::to_string(nLine), vecChoices);
}

std::vector<FormField> ContactFields(const ContactGeneralItemData& data)
{
    // The contact may carry the path of the default image, while the choice for it has an empty
    // value. Without this mapping the field would hold a value that none of its choices has.
    const bool bDefaultPhoto = data.m_strPhoto == CommonUnits_GetDefaultContactImage();
    return {TextField("name", "Name", data.m_strDisplayName).Required(),
            TextField("office", "Office", data.m_strOfficeNumber, EDIT_TYPE_PHONE_NUMBER),
            TextField("mobile", "Mobile", data.m_strMobileNumber, EDIT_TYPE_PHONE_NUMBER),
            TextField("other", "Other", data.m_strOtherNumber, EDIT_TYPE_PHONE_NUMBER),
            ContactGroupField(data.m_strGroupName),
            ContactAccountField(data.m_nLine),
            ContactRingField(data.m_strRing),
            ChoiceField("photo", "Photo", bDefaultPhoto ? "" : data.m_strPhoto, ContactPhotoChoices())};
}

ContactGeneralItemData ContactIn(const CFormPage& form)
{
    // The list is built again to turn the chosen path into a position. With images a and b after
    // "Default", choosing b gives 2. An image that has left the list since the form opened gives
    // 0, the position of the default.
    const std::vector<FormChoice> vecPhotos = ContactPhotoChoices();
    const auto itPhoto = std::ranges::find(vecPhotos, form.Text("photo"), &FormChoice::strValue);
    return {.m_strDisplayName = form.Text("name"),
            .m_strGroupName = form.Text("group"),
            .m_strOfficeNumber = form.Text("office"),
            .m_strMobileNumber = form.Text("mobile"),
            .m_strOtherNumber = form.Text("other"),
            .m_strRing = form.Text("ring"),
            .m_strPhoto = form.Text("photo"),
            .m_nLine = form.Int("line"),
            .m_nSelectedPhoto = itPhoto != vecPhotos.end() ? static_cast<int>(itPhoto - vecPhotos.begin()) : 0};
}

} // namespace

void OpenNewContactForm(ContactGeneralItemData data)
{
    // Callers fill in only some members, so the account is set here. A line passed in `data` is
    // overwritten.
    data.m_nLine = DEFAULT_ACCOUNT_ID;
    Pages_OpenForm({.strTitle = "Add Contact",
                    .fnFields = [data] { return ContactFields(data); },
                    .fnSave =
                        [](CFormPage& form) {
                            // A negative result means that the contact was refused. Zero is a
                            // success.
                            return ReportContactEdit(CContactGeneralModel::GetInstance()->AddContact(ContactIn(form)) >=
                                                     0);
                        }});
}

void OpenEditContactForm(const std::string& strName)
{
    ContactGeneralItemData data;
    // A contact that is gone by now, perhaps deleted while its row was still on show, opens no
    // form.
    if (!CContactGeneralModel::GetInstance()->GetContactData(&data, strName))
        return;

    // The model finds the contact by its old name, which is why that is captured: renaming "Ann"
    // to "Anna" updates "Ann" with data that says "Anna".
    const auto fnSave = [strName](CFormPage& form) {
        return ReportContactEdit(CContactGeneralModel::GetInstance()->UpdateContactData(strName, ContactIn(form)) >= 0);
    };
    Pages_OpenForm({.strTitle = "Edit Contact", .fnFields = [data] { return ContactFields(data); }, .fnSave = fnSave});
}

void OpenGroupForm(const std::string& strName)
{
    CContactGeneralModel* pModel = CContactGeneralModel::GetInstance();
    ContactGroupData data;
    pModel->GetGroupDataById(&data, pModel->GetGIdByGName(strName));

    const auto fnFields = [data] {
        return std::vector{TextField("name", "Name", data.m_strDisplayName).Required(),
                           ContactRingField(data.m_strRing)};
    };
    // The name given on opening, not the one typed, decides between adding and updating.
    const auto fnSave = [strName, pModel](CFormPage& form) {
        // The values are given by position, so they must follow the member order of
        // ContactGroupData: name, then ring.
        const ContactGroupData changed{form.Text("name"), form.Text("ring")};
        return ReportContactEdit(
            (strName.empty() ? pModel->AddGroup(changed) : pModel->UpdateGroupData(strName, changed)) >= 0);
    };
    Pages_OpenForm({.strTitle = strName.empty() ? "Add Group" : "Edit Group", .fnFields = fnFields, .fnSave = fnSave});
}

void DM_AddContact(const std::string& strName, const std::string& strNumber, bool bToBlacklist)
{
    // The group is found by position: the first one normally, the last one for the blacklist. With
    // 4 groups, `bToBlacklist` picks index 3. This holds only while the model keeps the blacklist
    // at the end.
    const CContactGeneralModel* pModel = CContactGeneralModel::GetInstance();
    OpenNewContactForm(
        {.m_strDisplayName = strName,
         .m_strGroupName = pModel->GetGroupNameByIndex(bToBlacklist ? pModel->GetCurrentGroupCount() - 1 : 0),
         .m_strOfficeNumber = strNumber});
}
