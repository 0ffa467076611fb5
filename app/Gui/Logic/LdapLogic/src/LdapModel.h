#pragma once

#include <workers/LdapAction.h>
#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <optional>

namespace NS_LDAP
{

/// Runs the searches and keeps the hits of the last one. Requests come from any thread; finished searches come back on
/// the GUI thread, which passes each answer on to the thread that its receiver asked for. `m_lock` guards all members,
/// and is never held while a receiver or the LDAP client is called.
class CLdapModel : public NS_TA::CTaskActionCallbackBase
{
public:
    CLdapModel();

    bool LoadLADPconfig();
    void SetCallBackThread(void* pThread);
    bool SearchAsync(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                     void* pThread);
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

    bool IsOn() const;
    void SetStatus(bool bOn);
    std::string GetName() const;
    void SetName(const std::string& strName);
    bool IsCallInSearchOn() const;
    void SetCallInSearch(bool bOn);
    bool IsCallOutSearchOn() const;
    void SetCallOutSearch(bool bOn);

private:
    using ActionRef = NS_TA::chReferObjectT<NS_TA::CLdapAction>;
    using Hits = std::list<NS_TA::LDAPITEMINFO>;

    /// Every setting that the hits depend on.
    struct ConfigCache
    {
        std::string strNameFilter;
        std::string strNumberFilter;
        std::string strHost;
        std::string strBase;
        std::string strUser;
        std::string strPassword;
        std::string strNameAttr;
        std::string strNumberAttr;
        std::string strDisplayName;
        int nPort = 0;
        int nMaxHits = 0;
        int nVersion = 0;
        bool bSort = false;
        int nTLSMode = 0;

        bool operator==(const ConfigCache&) const = default;
    };

    enum SearchState : int
    {
        SEARCH_NONE = -1,
        SEARCH_DONE = 0,
        SEARCH_RUNNING = 1,
        SEARCH_FAILED = 3,
    };

    struct LastSearchData
    {
        std::string strKey{};
        SearchState nState = SEARCH_NONE;
        const NS_TA::CTaskAction* pAction = nullptr; ///< while it runs
    };

    /// Who waits for an answer, and where. The receiver may be gone by then, so the pointer only tells two apart.
    struct Requester
    {
        const void* pIdentity;
        chProcesserRef receiver;
        std::string strThread;

        void Answer(const ActionRef& answer) const;
    };

    struct RunningSearch
    {
        ActionRef action;
        Requester requester;
        std::optional<Requester> waiting; ///< the latest to ask for the same key meanwhile
    };

    static void MyInitClient();
    static void MyGetLdapConfigData(ConfigCache* pConfig);
    static ActionRef MyCreateAction(const std::string& strKey, int nFromIndex, int nCount);
    /// Turns the action into the answer to its own request. False, with the total but no hits, if there is no such
    /// page.
    static bool MyCopyResult(const Hits& hits, NS_TA::CLdapAction& answer);

    bool MyIsGuiRequestOutstanding() const;
    bool MyReSearch(const ActionRef& action, Requester requester);
    void MyFinishSearch(const NS_TA::CTaskAction* pAction);

    std::mutex m_lock;
    Hits m_listResult;
    std::map<const NS_TA::CTaskAction*, RunningSearch> m_mapCallBack;
    LastSearchData m_lastSearch;
    ConfigCache m_configCache;
};

} // namespace NS_LDAP
