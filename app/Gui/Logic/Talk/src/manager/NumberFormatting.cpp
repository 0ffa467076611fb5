// What a dialled text means: which account carries the call, where the INVITE goes and whom the screen shows.

#include <callcore/TalklogicManager.h>

#include "common/SipAddress.h"

#include <callcore/CallFunctions.h>
#include <callcore/CallInfo.h>
#include <callcore/DialRuleController.h>

#include <lines/AccountManager.h>
#include <sundry/EmergencyManager.h>

namespace
{

constexpr char DEFAULT_SIP_PORT[] = ":5060";

// Keeps apart where the call goes and what the user sees. FormatAccountAndNumber hands strTarget
// back to its caller and puts shown into the call's remote info.
struct Route
{
    bool bDirectIP = false; ///< the call must go over the direct-IP account
    std::string strTarget;
    SipAddress shown;
};

std::string Cleaned(std::string strNumber)
{
    RemoveInvalidChar(strNumber);
    return strNumber;
}

/// The keypad has no dot.
std::string StarsAsDots(std::string strText)
{
    ReplaceChar(strText, '*', '.');
    return strText;
}

Route RouteToNumber(const std::string& strNumber, const std::string& strServer)
{
    // Only the target is cleaned here; the shown number is cleaned later, when it is put into the
    // call.
    return {false, SipAddress{Cleaned(strNumber), strServer}.ToURI(), {strNumber, strServer}};
}

Route RouteToAddress(const std::string& strAddress)
{
    // The part before the colon serves as the number, and the whole text with its port as the
    // host. An address typed without a port gets the default one.
    const size_t uColon = strAddress.find(':');
    Route route = RouteToNumber(strAddress.substr(0, uColon),
                                uColon == std::string::npos ? strAddress + DEFAULT_SIP_PORT : strAddress);
    route.bDirectIP = true;
    return route;
}

Route RouteToURI(const std::string& strDialed, const std::string& strServer)
{
    const SipAddress dialed = SipAddress::Split(strDialed);
    // An IP address in the user part wins over the host behind the '@', which is then ignored.
    if (IsValidIP(dialed.strUser.c_str()))
        return RouteToAddress(dialed.strUser);
    if (dialed.strHost.empty())
        return {false, Cleaned(strDialed), {strDialed, strServer}};

    // A party on another server is shown with that server, so that it can be called again.
    const SipAddress target = {Cleaned(dialed.strUser), StarsAsDots(dialed.strHost)};
    const std::string strShown = target.strHost == strServer ? target.strUser : target.strUser + '@' + target.strHost;
    return {false, target.ToURI(), {strShown, strServer}};
}

// The order matters: text with an '@' is a URI, then an IP address is looked for, and only what is
// left is a plain number. The dial plan is therefore not applied to addresses.
Route FindRoute(std::string strDialed, const CAccount* pAccount, bool bDialPlan)
{
    const std::string strServer = pAccount != nullptr ? pAccount->GetServerName() : std::string();
    if (strDialed.find('@') != std::string::npos)
        return RouteToURI(strDialed, strServer);
    // The stars are replaced in a copy, so a code such as *67, which is no IP address, keeps its
    // star when it is dialled.
    if (const std::string strAddress = StarsAsDots(strDialed); IsValidIP(strAddress.c_str()))
        return RouteToAddress(strAddress);

    if (bDialPlan && pAccount != nullptr)
        CTalklogicManager::GetInstance()->GetReplaceNumber(strDialed, pAccount->GetAccountId());
    return RouteToNumber(strDialed, pAccount != nullptr && pAccount->IsDirectIPAccount() ? "" : strServer);
}

} // namespace

// On success strNumber changes from the dialled text to the target. On failure neither it nor the
// call has been altered.
bool CTalklogicManager::FormatAccountAndNumber(CCallInfo* pCall, std::string& strNumber, const char* pszName,
                                               bool bDialPlan)
{
    if (pCall == nullptr || pszName == nullptr)
        return false;

    CAccount* pChosen = pCall->m_pSipAccount;
    const bool bChosenUnusable = pChosen != nullptr && !pChosen->IsAccountUsable();
    const Route route = FindRoute(strNumber, pChosen, bDialPlan);
    // Without a chosen account only a dialled IP address finds a carrier; a plain number ends in
    // false below.
    CAccount* pCarrier =
        route.bDirectIP || bChosenUnusable ? CAccountManager::GetInstance()->GetDirectIPAccount() : pChosen;
    if (pCarrier == nullptr)
        return false;

    pCall->m_pSipAccount = pCarrier;
    // The carrier has just replaced the chosen account in the call, so the chosen one is kept
    // here.
    if (bChosenUnusable)
        pCall->m_pLogAccount = pChosen;
    pCall->m_iCallID = GetRand();
    pCall->m_eCallType = CALL_TYPE_DIALED;

    SipUserInfo& remote = pCall->m_tRemoteInfo;
    remote = {Cleaned(route.shown.strUser), pszName, route.shown.strHost};
    pCall->SetContactInfo(true);
    pCall->SetVideoPhoneContact();
    // The number stands in for the name only after the contact steps above have run, so that they
    // still see whether a name was given.
    if (remote.strName.empty())
        remote.strName = remote.strNumber;

    strNumber = route.strTarget;
    return true;
}

// An emergency number is left exactly as dialled. For others the area code is tried only if no
// replace rule matched, so the two are not combined.
void CTalklogicManager::GetReplaceNumber(std::string& strNumber, int iAccountID) const
{
    if (NS_CU::CEmergencyManager::GetInstance()->IsEmergencyNumber(strNumber, false))
        return;

    const CDialRuleController* pRules = CDialRuleController::GetControllerInstance();
    if (!pRules->GetReplaceNumber(strNumber, strNumber, iAccountID))
        pRules->GetAreaCodeNumber(strNumber, strNumber, iAccountID);
}
