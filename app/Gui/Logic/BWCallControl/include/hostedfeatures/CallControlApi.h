#pragma once

// Reads and changes the call-control services that the hosted server keeps for a line. GUI thread only.
//
// A query or a set answers whether its request is under way. The outcome is one of the notifications below, after which
// the getter gives what the server has confirmed. An answer that cannot be understood brings no notification, and
// neither does a cancelled request.

#include <hostedfeatures/FeatureRecords.h>

// lParam is the line. wParam is the error code of a failure, else 0 unless said otherwise.

inline constexpr unsigned CLID_NOTIFY_BLOCKING_SET = 2579;
inline constexpr unsigned CLID_NOTIFY_BLOCKING_READ = 2580; ///< wParam: the state
inline constexpr unsigned CLID_NOTIFY_REJECTION_SET = 2581;
inline constexpr unsigned CLID_NOTIFY_REJECTION_READ = 2582; ///< wParam: the state
inline constexpr unsigned CLID_NOTIFY_FAILED = 2583;         ///< for both services; lParam is always 0

/// These two carry the state in wParam and the number, without a terminating zero, as data.
inline constexpr unsigned RO_NOTIFY_SET = 2590;
inline constexpr unsigned RO_NOTIFY_READ = 2591;
inline constexpr unsigned RO_NOTIFY_FAILED = 2592;

inline constexpr unsigned SRP_NOTIFY_SET = 2601;
inline constexpr unsigned SRP_NOTIFY_READ = 2602;
inline constexpr unsigned SRP_NOTIFY_FAILED = 2603;

inline constexpr unsigned MBLT_NOTIFY_SET = 2688;
inline constexpr unsigned MBLT_NOTIFY_READ = 2689; ///< wParam: whether it is active
inline constexpr unsigned MBLT_NOTIFY_FAILED = 2690;

inline constexpr unsigned GNF_NOTIFY_SET = 2699;
inline constexpr unsigned GNF_NOTIFY_READ = 2700;
inline constexpr unsigned GNF_NOTIFY_FAILED = 2701;

inline constexpr char kszBroadsoftACServiceName[] = "CallingLineIDDeliveryBlocking";
inline constexpr char kszBroadsoftACRServiceName[] = "AnonymousCallRejection";

/// Whether the line has a hosted server and a user on it.
bool BWCallControl_IsAccountXSIEnable(int nLineID);
/// Digits, blanks and '-', after an optional '+'. An empty text is invalid.
bool BWCallControl_CheckPhoneNumberValid(const char* pszText, int nMaxLength);

// Withholding the own number, and rejecting callers who withhold theirs.
bool CLID_QueryAnonymousCallState(int nLineID);
bool CLID_SetAnonymousCallState(bool bOn, int nLineID);
bool CLID_GetAnonymousCallState(int nLineID);
bool CLID_QueryAnonymousCallRejectionState(int nLineID);
bool CLID_SetAnonymousCallRejectonState(bool bOn, int nLineID);
bool CLID_GetAnonymousCallRejectionState(int nLineID);
void CLID_CancelRequest();

// Remote office: taking the line's calls at another number.
bool RO_QueryRemoteOffice(int nLineID);
bool RO_SetRemoteOffice(bool bActive, const char* pszNumber, int nLineID);
bool RO_GetRemoteOfficeInfo(SRemoteOffice& state, int nLineID);
void RO_CancelRequest();

// Simultaneous ring. For set and get, line -1 stands for the line named last.
bool SRP_QuerySimultaneousRing(int nLineID);
/// Empty addresses are left out, and an empty list switches the service off.
bool SRP_SetSimultaneousRing(const SSimultaneousRing& settings, int nLineID);
bool SRP_GetSimultaneousRingInfo(SSimultaneousRing& settings, int nLineID);
/// Whether the line named last has exactly this address in its list.
bool SRP_CheckNumberExit(const char* pszNumber);
void SRP_CancelRequest();

// These do nothing and answer false. Mobility and group night forward are reached through <hostedfeatures/Mobility.h>
// and <hostedfeatures/GroupNightForward.h>; the phone has no forward-when-unreachable service.
bool MBLT_QueryMobility(int nLineID);
bool MBLT_SetMobility(const SMobility& settings, int nLineID);
void MBLT_GetMobilityInfo(SMobility& settings, int nLineID);
void MBLT_CancelRequest();
bool GNF_QueryGnf(int nLineID);
void GNF_GetGnfInfo(SGroupNightForward& values, int nLineID);
void GNF_CancelRequest();
bool CFNR_SetForwardNotReachable(bool bOn, const char* pszNumber, int nLineID);
bool CFNR_QueryForwardNotReachable(int nLineID);
void CFNR_GetForwardNotReachableInfo(SCallForwardNotReachable& state, int nLineID);
void CFNR_CancelRequest();
