#include <contacts/ContactGroupController.h>

#include <contacts/ContactGeneralModel.h>
#include <misc/ClickAction.h>

namespace NS_DIRECTORY
{

CContactEditorController* CContactEditorController::GetInstance()
{
    static CContactEditorController s_controller;
    return &s_controller;
}

CContactGroupController* CContactGroupController::GetInstance()
{
    static CContactGroupController s_controller;
    return &s_controller;
}

bool CContactGroupController::GetGroupDataByClickAction(ContactGroupData* pData, const std::string& strAction) const
{
    const int nGroupId = CommonAPI_ParseIdByClickAction(strAction, LOCAL_CONTACT_ACTION_PATTERN);
    return CContactGeneralModel::GetInstance()->GetGroupDataById(pData, nGroupId);
}

bool CContactGroupController::IsBlacklistIndex(int nPosition) const
{
    return CContactGeneralModel::GetInstance()->IsBlacklistIndex(nPosition);
}

int CContactGroupController::GetGIdByGName(const std::string& strName) const
{
    return CContactGeneralModel::GetInstance()->GetGIdByGName(strName);
}

int CContactGroupController::GetGroupIdByGroupName(const std::string& strName) const
{
    return CContactGeneralModel::GetInstance()->GetGroupIdByGroupName(strName);
}

int CContactGroupController::GetCurrentGroupCount() const
{
    return CContactGeneralModel::GetInstance()->GetCurrentGroupCount();
}

int CContactGroupController::GetMaxGroupCount() const
{
    return CContactGeneralModel::GetInstance()->GetMaxGroupCount();
}

int CContactGroupController::SetMaxGroupCount(int nCount)
{
    return CContactGeneralModel::GetInstance()->SetMaxGroupCount(nCount);
}

bool CContactGroupController::GetGroupSimpleList(ContactGroupSimpleListData* pPage) const
{
    return CContactGeneralModel::GetInstance()->GetGroupSimpleList(pPage);
}

bool CContactGroupController::GetGroupList(ContactGroupListData* pPage, bool bWithBlacklist) const
{
    return CContactGeneralModel::GetInstance()->GetGroupList(pPage, bWithBlacklist);
}

int CContactGroupController::AddGroup(const ContactGroupData& data)
{
    return CContactGeneralModel::GetInstance()->AddGroup(data);
}

int CContactGroupController::UpdateGroupData(const std::string& strOldName, const ContactGroupData& data)
{
    return CContactGeneralModel::GetInstance()->UpdateGroupData(strOldName, data);
}

bool CContactGroupController::RemoveGroup(const std::string& strName)
{
    return CContactGeneralModel::GetInstance()->RemoveGroup(strName);
}

bool CContactGroupController::SaveGroupToXml()
{
    return CContactGeneralModel::GetInstance()->SaveGroupToXml();
}

bool CContactGroupController::ReloadGroupXml()
{
    return CContactGeneralModel::GetInstance()->ReloadGroupXml();
}

bool CContactGroupController::OnTimeoutSaveGroup(uintptr_t uTimerId)
{
    return CContactGeneralModel::GetInstance()->OnTimeoutSaveGroup(uTimerId);
}

} // namespace NS_DIRECTORY
