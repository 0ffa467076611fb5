#pragma once

#include <contacts/ContactData.h>

#include <cstdint>

namespace NS_DIRECTORY
{

/// The groups of CContactGeneralModel, which documents each operation, for callers that need nothing else of it.
/// GUI thread only.
class CContactGroupController
{
public:
    static CContactGroupController* GetInstance();

    bool IsBlacklistIndex(int nPosition) const;
    int GetGIdByGName(const std::string& strName) const;
    int GetGroupIdByGroupName(const std::string& strName) const;
    bool GetGroupDataByClickAction(ContactGroupData* pData, const std::string& strAction) const;
    int GetCurrentGroupCount() const;
    int GetMaxGroupCount() const;
    int SetMaxGroupCount(int nCount);
    bool GetGroupSimpleList(ContactGroupSimpleListData* pPage) const;
    bool GetGroupList(ContactGroupListData* pPage, bool bWithBlacklist) const;

    int AddGroup(const ContactGroupData& data);
    int UpdateGroupData(const std::string& strOldName, const ContactGroupData& data);
    bool RemoveGroup(const std::string& strName);

    bool SaveGroupToXml();
    bool ReloadGroupXml();
    bool OnTimeoutSaveGroup(uintptr_t uTimerId);
};

/// Refuses every edit: contacts are edited through CContactGeneralModel.
class CContactEditorController
{
public:
    static CContactEditorController* GetInstance();

    int AddContact(const ContactGeneralItemData&) { return -1; }
    int UpdateContactData(const std::string&, const ContactGeneralItemData&) { return -1; }
};

} // namespace NS_DIRECTORY
