/*
 * Hands a finished LDAP search to the calls that wait for its number. Several calls may wait for
 * one number, so the callback walks all of m_mapPending, and the window is refreshed once at the
 * end.
 */
#include <callcore/LDAPInTalkHelper.h>

#include "TalkLog.h"

#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>

#include <workers/LdapAction.h>

CHelperLDAPInTalk* CHelperLDAPInTalk::GetInstance()
{
    static CHelperLDAPInTalk s_instance;
    return &s_instance;
}

void CHelperLDAPInTalk::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    TALK_INFO("CHelperLDAPInTalk::OnTaskActionCallback begin\n");
    auto* pSearch = dynamic_cast<NS_TA::CLdapAction*>(pAction);
    if (pSearch == nullptr)
        return;

    CTalklogicManager* pTalk = CTalklogicManager::GetInstance();
    bool bRenamed = false;
    for (auto it = m_mapPending.begin(); it != m_mapPending.end();)
    {
        const auto& [pCall, search] = *it;
        if (search.strNumber != pSearch->GetNumber())
        {
            ++it;
            continue;
        }

        // The record may be gone by now, so pCall is compared with the session's own before it is
        // dereferenced.
        const CBaseSession* pSession = CSessionManager::GetInstance()->GetSession(search.iSessionID);
        if (pSession != nullptr && pSession->GetCallInfoAsSub() == pCall && pSearch->IsOperationSucceed())
            bRenamed |= pTalk->ProcessLdap(search, *pCall, pSearch->GetDataList());
        it = m_mapPending.erase(it);
    }

    if (bRenamed)
        pTalk->UpdateWnd();
}
