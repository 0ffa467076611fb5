#pragma once

#include <history/SearchData.h>
#include <kva/Timer.h>
#include <workers/TaskActionCallbackBase.h>

#include <vector>

namespace NS_TA
{
class CLdapAction;
}

namespace NS_SS
{

class CSuperSearchResults;
struct ResultData;

/// The combined search: one long-lived task that is queued again for every request, and that also receives the answers
/// of its own LDAP searches. Count references on its CTaskAction part only.
///
/// Requests do not pile up. The newest replaces the one before, under `m_mutex`; each run works on a copy, and stops
/// delivering as soon as there is a newer one. The hits belong to the search thread alone.
class CSuperSearchAction : public NS_TA::CTaskActionCallbackBase, public NS_TA::CTaskAction
{
public:
    CSuperSearchAction();
    ~CSuperSearchAction() override;

    /// Any thread may call these. A receiver must be withdrawn before it is destroyed.
    void SetRequest(const std::string& strKey, int nFromIndex, int nCount, CTaskActionCallbackBase* pReceiver);
    void Withdraw();
    /// Their ids in search order, for the next full search.
    void SetSources(std::vector<std::string> vecSourceId);
    /// The next search is a full one.
    void ResetKey();
    /// The page as far as the latest run has built it.
    SuperSearchListData GetResultData() const;

    bool Exec() override;
    void OnTaskActionCallback(CTaskAction* pAction) override;

private:
    struct Request
    {
        unsigned uSerial = 0;
        std::string strKey; ///< in lower case
        std::string strRawKey;
        int nFromIndex = 0;
        int nCount = 0;
    };

    void MyTakeRequest();
    bool MyIsSuperseded() const;
    SuperSearchListData MyEmptyPage(const std::string& strPageKey) const;

    bool ReadEmptyByKey();
    bool ReadNonEmptyByKey();
    bool MyReSearch();
    void MyReSearchByType(ResultData& source);
    bool MySearchFromResult();
    void MyReSearchLdap(ResultData& source);
    void OnTaskActionCallbackLdap(const NS_TA::CLdapAction& answer);
    void MyDealTimeoutMessage();

    void MyCheckResult(const std::string& strPageKey);
    bool MyCopyResult(const std::string& strPageKey);
    void MyCallback(const SuperSearchListData& page);

    mutable std::mutex m_mutex;
    Request m_newest;
    /// The task's own receiver is cleared by the first page of a request. This one stays, for late LDAP hits.
    CTaskActionCallbackBase* m_pSavedReceiver = nullptr;
    std::vector<std::string> m_vecSourceId;
    bool m_bForgetLastKey = false;
    SuperSearchListData m_page;

    Request m_running;
    std::string m_strLastKey; ///< the key that the hits stand for
    const std::unique_ptr<CSuperSearchResults> m_pResults;
    chThreadTimer m_timerWait;
};

} // namespace NS_SS
