#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <map>
#include <string>

class CCallInfo;

/// A name lookup that is under way.
struct LDAPSearchInfo
{
    /// The session that held the call when the lookup started; the answer names the call only while it still does.
    int iSessionID;
    /// The far party's number, as looked up.
    std::string strNumber;
};

/// Brings the LDAP server's answers to the calls that wait for a name. GUI thread only; the calls are not owned.
class CHelperLDAPInTalk final : public NS_TA::CTaskActionCallbackBase
{
public:
    static CHelperLDAPInTalk* GetInstance();

    /// Replaces an earlier lookup for the call. A null call is ignored, so nothing waits under it.
    void SetSearchCallInfo(CCallInfo* pCall, LDAPSearchInfo search)
    {
        if (pCall != nullptr)
            m_mapPending[pCall] = std::move(search);
    }
    /// Every call record does this when it is destroyed, so the records listed here can be used. True when the call
    /// was waiting for a name.
    bool RemoveCallInfo(CCallInfo* pCall) { return m_mapPending.erase(pCall) != 0; }

    /// Gives the answer to every call that waits for its number, and forgets those calls whether or not it named them.
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    std::map<CCallInfo*, LDAPSearchInfo> m_mapPending;
};
