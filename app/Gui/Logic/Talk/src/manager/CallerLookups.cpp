// The far party's name and picture.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"
#include "lookup/ImageFromSIPHelper.h"

#include <callcore/BaseRoutine.h>
#include <callcore/CallInfo.h>
#include <callcore/LDAPInTalkHelper.h>
#include <callcore/SessionManager.h>

#include <contacts/DirectoryApi.h>
#include <dirquery/LdapApi.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <workers/LdapAction.h>

// The sources are asked in a fixed order: local contacts, remote contacts, then the BSFT
// directory. A later one is asked only while the name is still empty, so a local name always wins.
std::string CTalklogicManager::GetNameFromContact(const char* pszNumber, bool bSearchRemote) const
{
    if (TextOrEmpty(pszNumber).empty())
        return {};

    std::string strName = Directory_GetContactNameByNumber(pszNumber);
    // The remote search needs both the caller's consent and the configuration switch.
    if (strName.empty() && bSearchRemote && configParser_GetConfigInt(cfg::SearchNameFromRemoteSwitch) == 1)
        strName = Directory_GetRemoteContactNameByNumber(pszNumber);
    if (strName.empty() && configParser_GetConfigInt(cfg::BSFTActive) == 1)
        strName = Directory_GetBstContactNameByNumber(pszNumber);
    return strName;
}

// True means that LDAP is switched on and a search was tried. It does not promise a result, and it
// is also returned when the search could not be started.
bool CTalklogicManager::SearchFromLDAP(CSingleSession* pSession)
{
    if (pSession == nullptr)
        return false;
    CCallInfo* pCall = pSession->GetCallInfo();
    if (pCall == nullptr)
    {
        TALK_WARN("[TALK] Error, Invalid CCallInfo pointer !\n");
        return false;
    }
    if (configParser_GetConfigInt(cfg::LDAPSwitch) != 1)
        return false;

    TALK_INFO("[TALK] Search remote info from ldap.\n");
    const std::string strNumber = pCall->m_tRemoteInfo.strNumber;
    CHelperLDAPInTalk* pReceiver = CHelperLDAPInTalk::GetInstance();
    // The call is registered before the search starts, so that the receiver already knows it when
    // hits arrive. If the search is refused, the entry is taken out again, since no answer will
    // come for it.
    pReceiver->SetSearchCallInfo(pCall, {pSession->GetSessionID(), strNumber});
    if (!Ldap_SearchAsync(strNumber, 0, 0, pReceiver, nullptr))
        pReceiver->RemoveCallInfo(pCall);
    return true;
}

// Returns true only if the name changed. The number must equal the one searched for, and a hit
// that repeats the current name is passed over: with "Desk" shown, hits "Desk" and "Lobby" for the
// same number end in "Lobby".
bool CTalklogicManager::ProcessLdap(const LDAPSearchInfo& search, CCallInfo& call,
                                    const std::list<NS_TA::LDAPITEMINFO>& listHits)
{
    for (const NS_TA::LDAPITEMINFO& hit : listHits)
    {
        if (hit.strNumber == search.strNumber && hit.strName != call.m_tRemoteInfo.strName)
        {
            call.m_tRemoteInfo.strName = hit.strName;
            return true;
        }
    }
    return false;
}

void CTalklogicManager::UpdateCallerImage(int iCallID, const char* pszURL)
{
    TALK_INFO("UpdateCallerImage\n");
    // The call being dialled has no id yet, and a picture for no call belongs to none.
    if (pszURL == nullptr || iCallID == NO_CALL_ID)
        return;

    // Nobody would see a picture for a call that the phone does not hold.
    const CBaseRoutine* pRoutine = CSessionManager::GetInstance()->FindRoutineByCallID(iCallID);
    if (pRoutine == nullptr)
        return;

    const std::string strURL = pszURL;
    // The stored URL is what marks a picture as already requested, so a repeated notice for the
    // same URL starts no second download.
    if (pRoutine->GetCallInfo()->GetCallerImageURL() == strURL)
    {
        TALK_INFO("CallerImage doesn't change, skip update\n");
        return;
    }
    TALK_INFO("CallerImage changed, Downloading...\n");
    // Copied before the overwrite below, because it is needed to undo that overwrite when the
    // download is refused.
    const std::string strBefore = pRoutine->GetCallInfo()->GetCallerImageURL();
    pRoutine->GetCallInfo()->SetCallerImageURL(pszURL);

    // A picture that the workers refuse leaves the call as if it had not been named, so that naming it again
    // fetches it.
    if ((strURL.starts_with("http://") || strURL.starts_with("https://")) &&
        !CHelperImageFromSIP::GetInstance()->Download(*pRoutine->GetCallInfo(), strURL))
        pRoutine->GetCallInfo()->SetCallerImageURL(strBefore.c_str());
}
