#pragma once

#include <history/SearchData.h>
#include <workers/TaskAction.h>

namespace NS_SS
{

/// Carries one page of the combined search to its receiver.
class CSuperSearchCBData : public NS_TA::CTaskAction
{
public:
    CSuperSearchCBData() : CTaskAction(NS_TA::TA_REQUEST_SUPER_SEARCH_DATA) {}

    bool Exec() override { return true; }

    SuperSearchListData* GetResultListPtr() { return &m_page; }
    SuperSearchListData GetResultList() const { return m_page; }
    void AppendResult(const SuperSearchItemData& row) { m_page.listItem.push_back(row); }
    void ResetResultList() { m_page.listItem.clear(); }

    /// As it was typed, but in lower case on a page that LDAP hits brought about.
    std::string GetKey() const { return m_page.strKey; }
    void SetKey(const std::string& strKey) { m_page.strKey = strKey; }
    int GetFromIndex() const { return m_page.nFromIndex; }
    void SetFromIndex(int nFromIndex) { m_page.nFromIndex = nFromIndex; }
    int GetSearchCount() const { return m_page.nSearchCount; }
    void SetSearchCount(int nCount) { m_page.nSearchCount = nCount; }
    /// Of the sources that had answered when the page left.
    int GetTotalCount() const { return m_page.nTotalCount; }
    void SetTotalCount(int nTotal) { m_page.nTotalCount = nTotal; }

private:
    SuperSearchListData m_page;
};

} // namespace NS_SS
