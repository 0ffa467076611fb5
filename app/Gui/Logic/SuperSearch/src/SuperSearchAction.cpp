/*
 * Runs the combined search and sends its pages to the receiver. SetRequest stores the newest
 * request; Exec copies it to m_running and then reads the recent calls, cuts another page from the
 * hits at hand, narrows them, or asks each source in turn. An LDAP answer or the wait timer enters
 * later and works on the same results. MyCheckResult decides whether a page may leave, and
 * MyCallback drops it if a newer request has come in. The mutex guards what the requesting side
 * also touches: the newest request, the receiver, the source ids, the forget flag and the last
 * page.
 */
#include <findall/SuperSearchAction.h>

#include "SuperSearchResults.h"

#include <dirquery/LdapApi.h>
#include <findall/SuperSearchApi.h>
#include <findall/SuperSearchCBData.h>
#include <history/CallLogApi.h>
#include <kva/Thread.h>
#include <misc/Text.h>
#include <workers/LdapAction.h>
#include <workers/TaskActionThreadManager.h>

namespace NS_SS
{
namespace
{

constexpr int kAllHits = 0xFFFFFF;
constexpr int kRecentCount = 10;
constexpr int kLdapHitCount = 1000;
constexpr int kLdapWaitMs = 100;
constexpr int kErrorBadWindow = 72;

} // namespace

CSuperSearchAction::CSuperSearchAction()
    : CTaskAction(NS_TA::TA_REQUEST_SUPER_SEARCH), m_pResults(std::make_unique<CSuperSearchResults>())
{
    SetSync(false);
    SetCallBackThread(uCSystemShareHelpergetGlobalObject().GetLocalThreadByName(NS_TA::CONTACT_SEARCH_THREAD_NAME));
}

CSuperSearchAction::~CSuperSearchAction() = default;

// Raising the serial is what outdates a running search: it compares its own serial before it
// changes the hits and again before it sends. Searching uses the lower-case key, while the raw one
// goes back on the page.
void CSuperSearchAction::SetRequest(const std::string& strKey, int nFromIndex, int nCount,
                                    CTaskActionCallbackBase* pReceiver)
{
    const std::lock_guard lock(m_mutex);
    m_newest = {m_newest.uSerial + 1, CommonAPI_StringConvert(strKey, SCT_TO_LOWER), strKey, nFromIndex, nCount};
    m_pSavedReceiver = pReceiver;
    SetCallback(pReceiver);
}

// Both pointers have to go. With only the callback cleared, a late LDAP answer would put the
// receiver back from m_pSavedReceiver.
void CSuperSearchAction::Withdraw()
{
    const std::lock_guard lock(m_mutex);
    m_pSavedReceiver = nullptr;
    SetCallback(nullptr);
}

// Takes effect at the next full search; a key that repeats or extends the last one still uses the
// old sources unless ResetKey is called too.
void CSuperSearchAction::SetSources(std::vector<std::string> vecSourceId)
{
    const std::lock_guard lock(m_mutex);
    m_vecSourceId = std::move(vecSourceId);
}

void CSuperSearchAction::ResetKey()
{
    const std::lock_guard lock(m_mutex);
    // Only a flag, because the running search reads m_strLastKey without the lock. MyTakeRequest
    // clears the key at the start of the next run.
    m_bForgetLastKey = true;
}

SuperSearchListData CSuperSearchAction::GetResultData() const
{
    const std::lock_guard lock(m_mutex);
    return m_page;
}

void CSuperSearchAction::MyTakeRequest()
{
    const std::lock_guard lock(m_mutex);
    // One run works on this copy throughout, so a request set meanwhile cannot change its key or
    // window halfway.
    m_running = m_newest;
    m_page = MyEmptyPage(m_running.strRawKey);
    if (std::exchange(m_bForgetLastKey, false))
        m_strLastKey.clear();
}

bool CSuperSearchAction::MyIsSuperseded() const
{
    const std::lock_guard lock(m_mutex);
    return m_running.uSerial != m_newest.uSerial;
}

SuperSearchListData CSuperSearchAction::MyEmptyPage(const std::string& strPageKey) const
{
    return {.strKey = strPageKey, .nFromIndex = m_running.nFromIndex, .nSearchCount = m_running.nCount};
}

bool CSuperSearchAction::Exec()
{
    if (!IsRead())
        return true;

    MyTakeRequest();
    // Refused before the hits or the last key are touched, so the next valid request can still
    // build on them.
    if (!PageWindow::Of(m_running.nFromIndex, m_running.nCount, kAllHits))
        return Finish(kErrorBadWindow);

    SetTaskActionErrorType(NS_TA::TA_NO_ERROR);
    return m_running.strKey.empty() ? ReadEmptyByKey() : ReadNonEmptyByKey();
}

bool CSuperSearchAction::ReadEmptyByKey()
{
    ResetSourceCaches();
    m_timerWait.KillTimer();
    m_pResults->Reset();
    // Goes together with emptying the results: a last key without its hits would make the next
    // search narrow an empty list.
    m_strLastKey.clear();

    SuperSearchListData page = MyEmptyPage({});
    if (SuperSearch_IsRecentSearchOpen())
    {
        // The recent list has its own fixed size of 10, whatever count was asked for. With the
        // feature off, the page is still sent, but empty.
        page.nSearchCount = kRecentCount;
        CallLog_SuperSearchRecentOutCall(&page);
    }
    MyCallback(page);
    return true;
}

bool CSuperSearchAction::ReadNonEmptyByKey()
{
    // Asked before anything changes, so that the hits and the last key always belong together.
    if (MyIsSuperseded())
        return false;
    // Same key, so only the window can differ, as when a further page is asked for. "An" after
    // "an" also ends here, and the page carries the new spelling.
    if (m_running.strKey == m_strLastKey)
        return MyCopyResult(m_running.strRawKey);

    // After "an", the key "ann" narrows the hits at hand, while "a" or "bn" asks every source
    // again. The test for an empty last key is needed because every string starts with the empty
    // one.
    const bool bExtendsLastKey = !m_strLastKey.empty() && m_running.strKey.starts_with(m_strLastKey);
    m_strLastKey = m_running.strKey;
    return bExtendsLastKey ? MySearchFromResult() : MyReSearch();
}

bool CSuperSearchAction::MyReSearch()
{
    // A wait left over from the previous key would otherwise fire into the new results.
    m_timerWait.KillTimer();
    {
        const std::lock_guard lock(m_mutex);
        m_pResults->Reset(m_vecSourceId);
    }

    // Without sources the loop below never runs, so this call is what sends the empty page.
    if (m_pResults->Sources().empty())
        MyCheckResult(m_running.strRawKey);
    for (ResultData& source : m_pResults->Sources())
    {
        MyReSearchByType(source);
        // Checked after each source, so that the page can leave before the slower ones are asked.
        // The loop goes on afterwards and gathers the hits for further pages; MyCallback has
        // cleared the callback by then, which keeps the later checks silent.
        MyCheckResult(m_running.strRawKey);
    }
    return true;
}

void CSuperSearchAction::MyReSearchByType(ResultData& source)
{
    if (source.strSourceId == SOURCE_LDAP)
        return MyReSearchLdap(source);

    SourceHits found;
    // The lookup cannot give null: CSuperSearchResults::Reset keeps known ids only, and LDAP was
    // handled above.
    const bool bSearched = FindSourceSearch(source.strSourceId)(m_running.strKey, found);
    m_pResults->AddHits(source, std::move(found));
    source.eState = bSearched ? SOURCE_SEARCHED : SOURCE_FAILED;
}

bool CSuperSearchAction::MySearchFromResult()
{
    // First, since an LDAP answer from the kept hits comes at once and delivers a page.
    m_pResults->Narrow(m_running.strKey);
    // The server limits its hits, so a longer key may find what the shorter one did not.
    if (ResultData* pLdap = m_pResults->MyFindResultByType(SOURCE_LDAP))
        MyReSearchLdap(*pLdap);
    // LDAP is not waited for here. The page leaves with the narrowed hits, and a later answer
    // sends it again.
    return MyCopyResult(m_running.strRawKey);
}

/// A refused search stays "searching", and the wait ends it like a slow one.
void CSuperSearchAction::MyReSearchLdap(ResultData& source)
{
    m_pResults->DropHits(source);
    // Set before the call, since an answer may come from within it and its state must not be
    // overwritten.
    source.eState = SOURCE_SEARCHING;
    Ldap_SearchAsync(m_running.strKey, 0, kLdapHitCount, this, GetCallBackThread());
}

void CSuperSearchAction::OnTaskActionCallback(CTaskAction* pAction)
{
    if (pAction != nullptr && pAction->GetRequestType() == NS_TA::TA_REQUEST_LDAP)
        OnTaskActionCallbackLdap(static_cast<NS_TA::CLdapAction&>(*pAction));
}

void CSuperSearchAction::OnTaskActionCallbackLdap(const NS_TA::CLdapAction& answer)
{
    ResultData* pLdap = m_pResults->MyFindResultByType(SOURCE_LDAP);
    if (pLdap == nullptr)
        return;
    if (!answer.IsOperationSucceed() || answer.GetNumber() != m_strLastKey)
    {
        pLdap->eState = SOURCE_FAILED;
        return;
    }

    SourceHits found;
    // A copy of the answer's list, because the entries point into it and must outlive the answer.
    const auto& listHit = found.Keep(std::make_shared<std::list<NS_TA::LDAPITEMINFO>>(answer.GetDataList()));
    for (const NS_TA::LDAPITEMINFO& hit : listHit)
    {
        // No keypad digits are needed, as LDAP is asked again for each longer key instead of
        // relying on narrowed hits.
        if (!hit.strNumber.empty())
            found.hits.push_back({&found.AddEntry(hit.strName, {hit.strNumber}, false)});
    }
    m_pResults->AddHits(*pLdap, std::move(found));
    pLdap->eState = SOURCE_SEARCHED;
    {
        const std::lock_guard lock(m_mutex);
        // MyCallback cleared the callback with the first page; restoring it lets the late hits
        // bring a second one. After Withdraw the saved receiver is null and nothing is sent.
        SetCallback(m_pSavedReceiver);
    }
    MyCheckResult(m_strLastKey);
}

void CSuperSearchAction::MyCheckResult(const std::string& strPageKey)
{
    if (GetCallback() == nullptr)
        return;

    const bool bSearching = m_pResults->HasSourceIn(SOURCE_SEARCHING);
    const bool bComplete = !bSearching && !m_pResults->HasSourceIn(SOURCE_NOT_SEARCHED);
    const auto window = PageWindow::Of(m_running.nFromIndex, m_running.nCount, kAllHits);
    // Hits behind a searching source do not count yet. With LDAP first and still searching, 30
    // local hits behind it do not release a page that ends at row 20; the wait does. A wait that
    // is already running is not restarted, so further sources cannot prolong it.
    if (bComplete || (window && m_pResults->CountSettled() >= static_cast<size_t>(window->nTo)))
        MyCopyResult(strPageKey);
    else if (bSearching && !m_timerWait.IsTimerRuning())
        m_timerWait.SetSingleShot(kLdapWaitMs, [this] { MyDealTimeoutMessage(); });
}

void CSuperSearchAction::MyDealTimeoutMessage()
{
    // Late hits then line up behind those already shown, and the rows of the page keep their
    // places.
    m_pResults->MoveSearchingToEnd();
    MyCopyResult(m_running.strRawKey);
}

bool CSuperSearchAction::MyCopyResult(const std::string& strPageKey)
{
    // Worked out again because Exec takes over a request before it refuses the window, and a
    // pending timer may then come here with that request.
    const auto window = PageWindow::Of(m_running.nFromIndex, m_running.nCount, kAllHits);
    if (!window)
        return Finish(kErrorBadWindow);

    SuperSearchListData page = MyEmptyPage(strPageKey);
    m_pResults->FillPage(*window, page);
    MyCallback(page);
    return true;
}

void CSuperSearchAction::MyCallback(const SuperSearchListData& page)
{
    // Adopt takes over the one reference the new object has, so it is dropped on every way out.
    const auto record = NS_TA::chReferObjectT<CSuperSearchCBData>::Adopt(SuperSearch_CreateSearchCBAction());
    *record->GetResultListPtr() = page;
    record->SetTaskActionErrorType(NS_TA::TA_NO_ERROR);

    // The receiver lives on another thread, so sending only queues.
    const std::lock_guard lock(m_mutex);
    // Checked under the same lock that SetRequest takes, so no newer request can slip in between
    // this test and the sending.
    if (m_running.uSerial != m_newest.uSerial)
        return;
    m_page = page;
    SendToCallback(record.data());
    SetCallback(nullptr);
}

} // namespace NS_SS
