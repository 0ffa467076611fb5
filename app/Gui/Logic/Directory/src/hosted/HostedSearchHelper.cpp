#include "HostedSearchHelper.h"

#include "../ContactsLog.h"
#include "HostedEntries.h"

#include <misc/Text.h>
#include <sundry/CommonUnits.h>

namespace NS_DIRECTORY
{

bool CContactBSTSearchHelper::Search(ContactBroadSoftListData* pPage, const std::string& strSource,
                                     const std::string& strKey)
{
    CONTACTS_INFO("CContactBSTSearchHelper::Search strSearch[%s]\n", strKey.c_str());
    if (pPage == nullptr || strSource.empty())
        return false;
    if (strKey.empty())
    {
        Forget();
        return true;
    }

    const chAutoLock lock(m_lock);
    const std::string strLowerKey = CommonAPI_StringConvert(strKey, SCT_TO_LOWER);
    if (strLowerKey == m_strLastKey && strSource == m_strLastSource)
        return MyCopyResult(*pPage);

    m_nSearchMode = CommonAPI_IsSearchByT9(strKey) ? KeyKind::Keypad : KeyKind::Text;
    return MyIsFromLastSearch(strLowerKey, strSource) ? MySearchFromResult(*pPage, strLowerKey)
                                                      : MyReSearch(*pPage, strSource, strLowerKey);
}

void CContactBSTSearchHelper::Forget()
{
    const chAutoLock lock(m_lock);
    m_strLastKey.clear();
    m_strLastSource.clear();
    m_listResult.clear();
}

bool CContactBSTSearchHelper::MyIsFromLastSearch(const std::string& strKey, const std::string& strSource) const
{
    return strSource == m_strLastSource && IsOneCharacterLonger(strKey, m_strLastKey);
}

bool CContactBSTSearchHelper::MyIsMatch(const ContactBroadSoftItemData& item, const std::string& strKey) const
{
    const auto matches = [&](const std::string& strText) { return CommonAPI_StringMatch(strText, strKey); };
    if (m_nSearchMode != KeyKind::Keypad)
        return matches(item.strName);
    return matches(CommonAPI_TrimString(item.strNumber, "+", STT_LEADING)) || matches(item.strMobile) ||
           matches(item.strExtension) || matches(CommonUnits_ToKeyString(item.strName));
}

bool CContactBSTSearchHelper::MyCopyResult(ContactBroadSoftListData& page) const
{
    const auto window = PageWindow::Of(page.nIndexFrom, page.nCountToGet, m_listResult.size());
    if (window)
        page.nTotalCount = CopyNamedHits(m_listResult, *window, page.listItem);
    return window.has_value();
}

bool CContactBSTSearchHelper::MySearchFromResult(ContactBroadSoftListData& page, const std::string& strKey)
{
    const auto window = PageWindow::Of(page.nIndexFrom, page.nCountToGet, m_listResult.size());
    if (!window)
        return false;
    m_listResult.remove_if([&](const ContactBroadSoftItemData& item) { return !MyIsMatch(item, strKey); });
    m_strLastKey = strKey;
    page.nTotalCount = CopyNamedHits(m_listResult, *window, page.listItem);
    return true;
}

bool CContactBSTSearchHelper::MyReSearch(ContactBroadSoftListData& page, const std::string& strSource,
                                         const std::string& strKey)
{
    Forget();

    // Entries never change once they are listed, so the walk needs only its own hold on them and not the model's lock.
    EntryList entries;
    {
        const chAutoLock lock(m_model.m_lock);
        const CContactBroadSoftModel::ListItemData* pList = m_model.MyGetListToSearch(strSource);
        if (pList == nullptr)
            return true;
        entries = pList->listItem;
    }
    for (const auto& pEntry : entries)
    {
        if (ContactBroadSoftItemData item = ToItemData(*pEntry); MyIsMatch(item, strKey))
            m_listResult.push_back(std::move(item));
    }
    m_strLastKey = strKey;
    m_strLastSource = strSource;
    return MyCopyResult(page);
}

} // namespace NS_DIRECTORY
