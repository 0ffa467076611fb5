#include "local/ContactGeneralSearchHelper.h"

#include <misc/Text.h>

namespace NS_DIRECTORY
{
namespace
{

constexpr size_t NUMBERS_PER_CONTACT = 3;

bool MatchesDigits(const StoredContact& contact, const std::string& strKey)
{
    return CommonAPI_StringMatch(contact.m_strOfficeNumber, strKey) ||
           CommonAPI_StringMatch(contact.m_strMobileNumber, strKey) ||
           CommonAPI_StringMatch(contact.m_strOtherNumber, strKey) ||
           CommonAPI_StringMatch(contact.m_strNameIndex, strKey);
}

} // namespace

void CContactGeneralSearchHelper::SetContacts(ContactSnapshot pContacts)
{
    const std::lock_guard lock(m_mutex);
    ResetKey();
    m_pContacts = std::move(pContacts);
}

void CContactGeneralSearchHelper::ResetKey()
{
    m_strLastKey.clear();
    m_vecResult.clear();
}

bool CContactGeneralSearchHelper::Search(ContactGeneralSearchItemListData* pPage, int nGroupId,
                                         const std::string& strKey, bool bMutlNumber)
{
    if (pPage == nullptr || nGroupId < 0)
        return false;

    const std::lock_guard lock(m_mutex);
    if (strKey.empty())
    {
        ResetKey();
        return true;
    }

    const std::string strLowerKey = CommonAPI_StringConvert(strKey, SCT_TO_LOWER);
    const bool bFollowsLast = !m_strLastKey.empty() && nGroupId == m_nLastGroupId &&
                              strLowerKey.starts_with(m_strLastKey) && strLowerKey.size() <= m_strLastKey.size() + 1;
    if (!bFollowsLast)
    {
        CollectGroup(nGroupId);
        Narrow(strLowerKey);
    }

    // Judged before narrowing: a user who has scrolled down and types on gets an empty page and the new total.
    const std::optional<PageWindow> window = WindowOf(*pPage, bMutlNumber);
    if (!window)
        return false;
    if (strLowerKey != m_strLastKey)
        Narrow(strLowerKey);

    CopyPage(*pPage, *window);
    pPage->m_strKey = strKey;
    return true;
}

void CContactGeneralSearchHelper::CollectGroup(int nGroupId)
{
    m_nLastGroupId = nGroupId;
    m_vecResult.clear();
    for (const SearchableContact& contact : *m_pContacts)
    {
        if (contact.stored.IsListedIn(nGroupId))
            m_vecResult.push_back(&contact);
    }
}

void CContactGeneralSearchHelper::Narrow(const std::string& strKey)
{
    const bool bDigits = CommonAPI_IsSearchByT9(strKey);
    std::erase_if(m_vecResult, [&](const SearchableContact* pContact) {
        return !(bDigits ? MatchesDigits(pContact->stored, strKey)
                         : CommonAPI_StringMatch(pContact->stored.m_strDisplayName, strKey));
    });
    m_strLastKey = strKey;
}

std::optional<PageWindow> CContactGeneralSearchHelper::WindowOf(const ContactGeneralSearchItemListData& page,
                                                                bool bMutlNumber) const
{
    // One more than there are, so that the page just behind the last hit is empty and not refused.
    return page.WindowIn((m_vecResult.size() + 1) * (bMutlNumber ? NUMBERS_PER_CONTACT : 1));
}

void CContactGeneralSearchHelper::CopyPage(ContactGeneralSearchItemListData& page, PageWindow window) const
{
    int nHits = 0;
    for (const SearchableContact* pContact : m_vecResult)
    {
        if (window.Contains(nHits++) && pContact->shown)
            page.m_listData.push_back(*pContact->shown);
    }
    page.m_nTotalCount = nHits;
}

} // namespace NS_DIRECTORY
