/*
 * Gives callers plain functions for the hosted services of a line, and two checks, of an account
 * and of a phone number. The CLID, RO and SRP functions pass their arguments on to the single
 * manager of their service, which holds the state. A query or set returns whether the request has
 * started; its outcome comes later as a notification. The MBLT, GNF and CFNR functions start no
 * request: they return false or leave the caller's record as it is.
 */
#include <hostedfeatures/CallControlApi.h>

#include "AnonymousCall.h"
#include "RemoteOffice.h"
#include "SimultaneousRing.h"

#include <misc/Text.h>
#include <paramdb/ConfigParser.h>

bool BWCallControl_IsAccountXSIEnable(int nLineID)
{
    // The line is tested first, so that no setting is looked up for a negative one. Both the user
    // ID and the host address have to be filled in.
    return nLineID >= 0 && !configParser_GetAccountString(cfg::AccountBroadsoftXSIUserID, nLineID).empty() &&
           !configParser_GetAccountString(cfg::AccountBroadsoftXSIHostAddr, nLineID).empty();
}

bool BWCallControl_CheckPhoneNumberValid(const char* pszText, int nMaxLength)
{
    const std::string_view text = TextOrEmpty(pszText);
    // The length counts separators and the plus sign too: with nMaxLength 5, "+1234" passes and
    // "+12345" does not. A plus sign is accepted only as the first character, which the search
    // then skips by starting at index 1; "12+3" fails at index 2.
    return !text.empty() && std::ssize(text) <= nMaxLength &&
           text.find_first_not_of("0123456789- ", text.starts_with('+') ? 1 : 0) == std::string_view::npos;
}

bool CLID_QueryAnonymousCallState(int nLineID)
{
    return CCLIDManager::GetInstance().QueryAnonymousCallState(nLineID);
}

bool CLID_SetAnonymousCallState(bool bOn, int nLineID)
{
    return CCLIDManager::GetInstance().SetAnonymousCallState(bOn, nLineID);
}

bool CLID_GetAnonymousCallState(int nLineID)
{
    return CCLIDManager::GetInstance().GetAnonymousCallState(nLineID);
}

bool CLID_QueryAnonymousCallRejectionState(int nLineID)
{
    return CCLIDManager::GetInstance().QueryAnonymousCallRejectionState(nLineID);
}

bool CLID_SetAnonymousCallRejectonState(bool bOn, int nLineID)
{
    return CCLIDManager::GetInstance().SetAnonymousCallRejectionState(bOn, nLineID);
}

bool CLID_GetAnonymousCallRejectionState(int nLineID)
{
    return CCLIDManager::GetInstance().GetAnonymousCallRejectionState(nLineID);
}

void CLID_CancelRequest()
{
    CCLIDManager::GetInstance().CancelRequest();
}

bool RO_QueryRemoteOffice(int nLineID)
{
    return CRemoteOfficeManager::GetInstance().QueryRemoteOffice(nLineID);
}

bool RO_SetRemoteOffice(bool bActive, const char* pszNumber, int nLineID)
{
    // The null test has to come first, because the manager takes a std::string, which must not be
    // built from a null pointer.
    return pszNumber != nullptr && CRemoteOfficeManager::GetInstance().SetRemoteOffice(bActive, pszNumber, nLineID);
}

bool RO_GetRemoteOfficeInfo(SRemoteOffice& state, int nLineID)
{
    // True for every line; one without a stored state gives an inactive record with an empty
    // number.
    return CRemoteOfficeManager::GetInstance().GetRemoteOfficeInfo(state, nLineID);
}

void RO_CancelRequest()
{
    CRemoteOfficeManager::GetInstance().CancelRequest();
}

bool SRP_QuerySimultaneousRing(int nLineID)
{
    return CSimultaneousRingManager::GetInstance().QuerySimultaneousRing(nLineID);
}

bool SRP_SetSimultaneousRing(const SSimultaneousRing& settings, int nLineID)
{
    return CSimultaneousRingManager::GetInstance().SetSimultaneousRing(settings, nLineID);
}

bool SRP_GetSimultaneousRingInfo(SSimultaneousRing& settings, int nLineID)
{
    return CSimultaneousRingManager::GetInstance().GetSimultaneousRingInfo(settings, nLineID);
}

bool SRP_CheckNumberExit(const char* pszNumber)
{
    // Looks only at the current line's locations, so an earlier query, set or getter call must
    // have named a line.
    return CSimultaneousRingManager::GetInstance().CheckNumberExit(pszNumber);
}

void SRP_CancelRequest()
{
    CSimultaneousRingManager::GetInstance().CancelRequest();
}

bool MBLT_QueryMobility(int)
{
    return false;
}

bool MBLT_SetMobility(const SMobility&, int)
{
    return false;
}

void MBLT_GetMobilityInfo(SMobility&, int) {}

void MBLT_CancelRequest() {}

bool GNF_QueryGnf(int)
{
    return false;
}

void GNF_GetGnfInfo(SGroupNightForward&, int) {}

void GNF_CancelRequest() {}

bool CFNR_SetForwardNotReachable(bool, const char*, int)
{
    return false;
}

bool CFNR_QueryForwardNotReachable(int)
{
    return false;
}

void CFNR_GetForwardNotReachableInfo(SCallForwardNotReachable&, int) {}

void CFNR_CancelRequest() {}
