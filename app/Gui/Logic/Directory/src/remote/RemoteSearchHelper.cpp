#include "RemoteSearchHelper.h"

#include "../ContactsLog.h"

#include <misc/Text.h>
#include <sundry/CommonUnits.h>

#include <algorithm>

namespace NS_DIRECTORY
{

bool CRM2RSID(RemoteSearchItemData* pHit, const ContactRemoteMenu* pMenu)
{
    if (pHit == nullptr || pMenu == nullptr)
        return false;
    pHit->strName = pMenu->m_strName;
    pHit->nType = REMOTE_ITEM_MENU;
    return true;
}

bool CRU2RSID(RemoteSearchItemData* pHit, const ContactRemoteUnit* pUnit)
{
    if (pHit == nullptr || pUnit == nullptr)
        return false;
    pHit->strName = pUnit->m_strName;
    pHit->nType = REMOTE_ITEM_UNIT;
    pHit->vecNumber.assign(pUnit->m_listNumber.begin(), pUnit->m_listNumber.end());
    return true;
}

template <class Numbers>
bool CContactRemoteSearchHelper::MyIsMatch(const std::string& strName, const Numbers& numbers,
                                           const std::string& strKey) const
{
    const auto matches = [&](const std::string& strText) { return CommonAPI_StringMatch(strText, strKey); };
    if (m_nSearchType != KeyKind::Keypad)
        return matches(strName);
    return matches(CommonUnits_ToKeyString(strName)) || std::any_of(numbers.begin(), numbers.end(), matches);
}

bool CContactRemoteSearchHelper::SearchLocal(RemoteSearchListData* pData, const std::string& strUrl)
{
    if (pData == nullptr || strUrl.empty())
        return false;

    const chAutoLock lock(m_lock);
    const std::string& strKey = pData->strKey;
    m_nSearchType = CommonAPI_IsSearchByT9(strKey) ? KeyKind::Keypad : KeyKind::Text;
    const bool bSame = !m_strLastKey.empty() && strUrl == m_strLastUrl && EqualsNoCase(strKey, m_strLastKey);
    const bool bNarrower = strUrl == m_strLastUrl && IsOneCharacterLonger(strKey, m_strLastKey);
    // An empty key walks the pages and becomes the last key like any other, but is answered with no hits.
    if (!bSame && !bNarrower && !MyReSearchLocal(strKey, strUrl))
        return false;
    if (strKey.empty())
        return false;

    const auto window = PageWindow::Of(pData->nFromIndex, pData->nCountToGet, m_listHit.size());
    if (!window)
        return false;
    if (bNarrower)
    {
        m_listHit.remove_if([&](const auto& hit) { return !MyIsMatch(hit.strName, hit.vecNumber, strKey); });
        m_strLastKey = strKey;
    }
    pData->nTotalCount = CopyNamedHits(m_listHit, *window, pData->listResult);
    return true;
}

void CContactRemoteSearchHelper::ResetKey()
{
    const chAutoLock lock(m_lock);
    m_strLastKey.clear();
    m_listHit.clear();
}

bool CContactRemoteSearchHelper::MyReSearchLocal(const std::string& strKey, const std::string& strUrl)
{
    const CContactRemoteModel* pModel = CContactRemoteModel::m_pInst;
    if (pModel == nullptr)
        return false;

    CONTACTS_INFO("CContactRemoteSearchHelper::MyReSearchLocal begin\n");
    m_listHit.clear();
    const chAutoLock lock(pModel->m_treeLock);
    if (const CContactRemoteModel::Node* pPage = pModel->m_tree.Find(strUrl))
        MySearchPage(*pPage, strKey);
    m_strLastKey = strKey;
    m_strLastUrl = strUrl;
    CONTACTS_INFO("CContactRemoteSearchHelper::MyReSearchLocal end\n");
    return true;
}

void CContactRemoteSearchHelper::MySearchPage(const CContactRemoteModel::Node& page, const std::string& strKey)
{
    for (const auto& pChild : page.GetChildren())
    {
        const ContactRemoteItemBase* pItem = pChild->GetData().pItem.get();
        const bool bSource = pItem == nullptr;
        const ContactRemoteUnit* pUnit = Base2Unit(pItem);
        if (bSource || Base2Menu(pItem) != nullptr)
            MySearchPage(*pChild, strKey);
        else if (pUnit != nullptr && MyIsMatch(pUnit->m_strName, pUnit->m_listNumber, strKey))
            CRU2RSID(&m_listHit.emplace_back(), pUnit);
    }
}

} // namespace NS_DIRECTORY
