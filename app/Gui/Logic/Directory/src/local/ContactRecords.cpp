#include "local/ContactRecords.h"

#include <history/CallLogModel.h>
#include <history/SearchData.h>
#include <sundry/CommonUnits.h>
#include <sundry/MediaLists.h>

#include <algorithm>
#include <utility>

namespace NS_DIRECTORY
{
namespace
{

std::string PlayableRing(const std::string& strRing)
{
    return CommonUnits_IsRingExist(strRing) ? strRing : std::string();
}

} // namespace

int RefuseWith(CONTACT_ERROR eError)
{
    CommonUnits_SetErrorId(eError);
    return REFUSED;
}

bool FailWith(CONTACT_ERROR eError)
{
    CommonUnits_SetErrorId(eError);
    return false;
}

StoredGroup FixedGroup(int nGroupId)
{
    return {.m_nId = nGroupId,
            .m_strDisplayName = nGroupId == GROUP_ID_BLACKLIST ? GROUP_NAME_BLACKLIST : GROUP_NAME_ALL_CONTACTS,
            .m_bReadOnly = true};
}

bool RestoreFixedName(StoredGroup& group)
{
    if (!MyIsGroupReadOnly(group.m_nId))
        return false;

    const std::string strFixedName = FixedGroup(group.m_nId).m_strDisplayName;
    return std::exchange(group.m_strDisplayName, strFixedName) != strFixedName;
}

StoredContact MyCGID2ID(int nGroupId, const ContactGeneralItemData& data, bool bFavorate)
{
    return {.m_strDisplayName = data.m_strDisplayName,
            .m_strOfficeNumber = data.m_strOfficeNumber,
            .m_strMobileNumber = data.m_strMobileNumber,
            .m_strOtherNumber = data.m_strOtherNumber,
            .m_strRing = data.m_strRing,
            .m_strPhoto = data.m_strPhoto,
            .m_strNameIndex = CommonUnits_ToKeyString(data.m_strDisplayName),
            .m_nLine = data.m_nLine,
            .m_nSelectedPhoto = data.m_nSelectedPhoto,
            .m_nGroupId = nGroupId,
            .m_bFavorate = bFavorate};
}

std::optional<ContactGeneralItemData> MyID2CGID(const StoredContact& contact, const StoredGroups& groups)
{
    const StoredGroup* pGroup = FindGroup(groups, contact.m_nGroupId);
    if (pGroup == nullptr)
        return std::nullopt;

    const bool bHasPhoto = CommonUnits_IsContactImageExist(contact.m_strPhoto);
    return ContactGeneralItemData{.m_strDisplayName = contact.m_strDisplayName,
                                  .m_strGroupName = pGroup->m_strDisplayName,
                                  .m_strOfficeNumber = contact.m_strOfficeNumber,
                                  .m_strMobileNumber = contact.m_strMobileNumber,
                                  .m_strOtherNumber = contact.m_strOtherNumber,
                                  .m_strRing = PlayableRing(contact.m_strRing),
                                  .m_strPhoto = bHasPhoto ? contact.m_strPhoto : CommonUnits_GetDefaultContactImage(),
                                  .m_nLine = contact.m_nLine,
                                  .m_nSelectedPhoto = contact.m_nSelectedPhoto};
}

StoredGroup MyCGD2GD(int nGroupId, const ContactGroupData& data)
{
    return {nGroupId, data.m_strDisplayName, data.m_strRing, MyIsGroupReadOnly(nGroupId)};
}

ContactGroupData MyGD2CGD(const StoredGroup& group)
{
    return {group.m_strDisplayName, PlayableRing(group.m_strRing)};
}

const StoredGroup* FindGroup(const StoredGroups& groups, int nGroupId)
{
    const auto itGroup = std::ranges::find(groups, nGroupId, &StoredGroup::m_nId);
    return nGroupId != -1 && itGroup != groups.end() ? &*itGroup : nullptr;
}

void NameLoggedCallsOf(const std::vector<const StoredContact*>& contacts)
{
    std::list<SuperSearchItemData> listNames;
    for (const StoredContact* pContact : contacts)
    {
        for (const std::string* pNumber :
             {&pContact->m_strOfficeNumber, &pContact->m_strMobileNumber, &pContact->m_strOtherNumber})
        {
            if (!pNumber->empty())
                listNames.push_back({pContact->m_strDisplayName, *pNumber});
        }
    }
    NS_CALLLOG::CCallLogModel::GetInstance()->UpdateDispName(listNames);
}

} // namespace NS_DIRECTORY
