// The remote phone book's background work.
#pragma once

#include <contacts/ContactRemoteData.h>
#include <workers/NetworkFileAction.h>

namespace NS_DIRECTORY
{

class CContactRemoteSearchHelper;

/// Downloads one page and, on the same thread, reads it into the model. Any failure is TA_UNKNOWN_ERROR.
class CContactRemoteAction : public NS_TA::CNetworkFileAction
{
public:
    CContactRemoteAction(const std::string& strLocalPath, const std::string& strRemoteUrl);

    bool Exec() override;
};

/// One search of the downloaded pages, and its answer.
class CContactRemoteSearchAction : public NS_TA::CTaskAction
{
public:
    CContactRemoteSearchAction() : CTaskAction(NS_TA::TA_REQUEST_REMOTE_SEARCH) {}

    bool Exec() override { return IsRead() ? Read() : Write(); }
    bool Read();
    bool Write();

    void SetKey(const std::string& strKey) { m_result.strKey = strKey; }
    const std::string& GetKey() const { return m_result.strKey; }
    /// The page that is searched, with all below it.
    void SetUrl(const std::string& strUrl) { m_strUrl = strUrl; }
    const std::string& GetUrl() const { return m_strUrl; }
    void SetFromIndex(int nIndex) { m_result.nFromIndex = nIndex; }
    int GetFromIndex() const { return m_result.nFromIndex; }
    void SetCountToGet(int nCount) { m_result.nCountToGet = nCount; }
    int GetCountToGet() const { return m_result.nCountToGet; }
    void SetTotalCount(int nCount) { m_result.nTotalCount = nCount; }
    int GetTotalCount() const { return m_result.nTotalCount; }
    /// Without it the action finds nothing.
    void SetSearchLocal(bool bSearchLocal) { m_bSearchLocal = bSearchLocal; }
    bool IsSearchLocal() const { return m_bSearchLocal; }

    void SetResultList(const std::list<RemoteSearchItemData>& hits) { m_result.listResult = hits; }
    std::list<RemoteSearchItemData> GetResultList() const { return m_result.listResult; }
    RemoteSearchListData GetResultListData() const { return m_result; }

    /// Serves every search action.
    static CContactRemoteSearchHelper staSearchHelper;

private:
    std::string m_strUrl;
    bool m_bSearchLocal = false;
    RemoteSearchListData m_result;
};

} // namespace NS_DIRECTORY

/// The caller holds one reference, which the matching destroy function drops. Null is ignored.
NS_DIRECTORY::CContactRemoteAction* Directory_CreateContactRemoteAction(const char* pszLocalPath,
                                                                        const char* pszRemoteUrl);
void Directory_DestroyContactRemoteAction(NS_DIRECTORY::CContactRemoteAction* pAction);
NS_DIRECTORY::CContactRemoteSearchAction* TaskAction_CreateRemoteContactSearchAction();
void TaskAction_DestroyRemoteContactSearchAction(NS_DIRECTORY::CContactRemoteSearchAction* pAction);
