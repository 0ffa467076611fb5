#pragma once

#include <contacts/ContactData.h>
#include <workers/TaskAction.h>

namespace NS_DIRECTORY
{

class CContactGeneralSearchHelper;

/// One search of the local contacts on its way to the search thread and back. Each request has an action of its own.
class CLocalContactSearchAction final : public NS_TA::CTaskAction
{
public:
    /// The outcome when the page asked for does not exist.
    static constexpr int SEARCH_REFUSED = 70;

    explicit CLocalContactSearchAction(std::shared_ptr<CContactGeneralSearchHelper> pSearchHelper);

    bool Exec() override { return IsRead() ? Read() : Write(); }

    void SetSearchString(const std::string& strKey) { m_strKey = strKey; }
    const std::string& GetSearchString() const { return m_strKey; }
    void SetSearchGroupId(int nGroupId) { m_nGroupId = nGroupId; }
    int GetSearchGroupId() const { return m_nGroupId; }
    void SetSearchBeginIndex(int nIndex) { m_result.m_nIndexFrom = nIndex; }
    int GetSearchBeginIndex() const { return m_result.m_nIndexFrom; }
    void SetSearchCount(int nCount) { m_result.m_nCountToGet = nCount; }
    int GetSearchCount() const { return m_result.m_nCountToGet; }
    void SetShowMutlNumber(bool bMutlNumber) { m_bMutlNumber = bMutlNumber; }
    bool IsShowMutlNumber() const { return m_bMutlNumber; }

    ContactGeneralSearchItemListData* GetSearchResult() { return &m_result; }

private:
    bool Read();
    bool Write() { return Finish(NS_TA::TA_WRITE_NOT_SUPPORTED); }

    const std::shared_ptr<CContactGeneralSearchHelper> m_pSearchHelper;
    ContactGeneralSearchItemListData m_result;
    std::string m_strKey;
    int m_nGroupId = -1;
    bool m_bMutlNumber = false;
};

} // namespace NS_DIRECTORY
