#pragma once

// Parks and retrieves calls through the hosted server. Each request returns at once; success shows as call signalling
// and failure as a notification. GUI thread only.

#include <KVALib/_chString.h>

/// Posted to the GUI thread: wParam the account, lParam 1 while a call is parked there, payload a DataParkNotify.
inline constexpr unsigned CALLPARK_MSG_PARKED = 2557;
/// The library's message to itself that the request with the id in wParam is over.
inline constexpr unsigned CALLPARK_MSG_HELPER_FINISHED = 2558;
/// Notifications whose text is the reason. For a failed park, wParam is the SIP call id.
inline constexpr unsigned CALLPARK_NOTIFY_PARK_FAILED = 2560;
inline constexpr unsigned CALLPARK_NOTIFY_RETRIEVE_FAILED = 2561;

/// Starts turning the server's park notices into CALLPARK_MSG_PARKED.
void callPark_Init();

/// The server knows calls by ids of its own, so parking first looks the call up there by the remote number. When it is
/// not found nothing happens. With an empty extension the server chooses.
void callPark_CallPark(int nLocalCallId, const chString& strParkExtension, const chString& strRemoteNumber,
                       int nAccountId);
void callPark_GroupCallPark(int nLocalCallId, const chString& strRemoteNumber, int nAccountId);
void callPark_RetrieveCallPark(const chString& strParkExtension, int nAccountId);
