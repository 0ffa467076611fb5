#pragma once

// Parks and retrieves calls through the hosted server. Each request returns at once; success shows as call signalling
// and failure as a notification. GUI thread only.

#include <KVALib/_chString.h>

/// Posted to the GUI thread: wParam the account, lParam 1 while a call is parked there, payload a DataParkNotify.
inline constexpr unsigned CALLPARK_MSG_PARKED = 2557;
/// Notifications whose text is the reason. For a failed park, wParam is the SIP call id.
inline constexpr unsigned CALLPARK_NOTIFY_PARK_FAILED = 2560;
inline constexpr unsigned CALLPARK_NOTIFY_RETRIEVE_FAILED = 2561;

void callPark_Init();

void callPark_CallPark(int nLocalCallId, const chString& strParkExtension, const chString& strRemoteNumber,
                       int nAccountId);
void callPark_GroupCallPark(int nLocalCallId, const chString& strRemoteNumber, int nAccountId);
void callPark_RetrieveCallPark(const chString& strParkExtension, int nAccountId);
