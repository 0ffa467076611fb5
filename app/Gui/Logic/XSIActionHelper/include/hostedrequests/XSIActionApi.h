#pragma once

// Runs commands against an account's hosted server in the background. When the network is lost, every pending command
// gets XSI_ERROR_NO_NETWORK. GUI thread only.

#include <KVALib/_chString.h>
#include <hostedrequests/XSIActionCmdBase.h>

/// Gives an XSI_ACTION_RESULT, and on acceptance sets `nId`. The command is taken over unless it has no method; when it
/// cannot be started, it has had its OnRequestError before this returns.
int XSIActionHelper_DoAction(CXSIActionCmdBase* pCommand, const chString& strGroup, int& nId, int nLineID);

/// Holds only until the next request, which reads its line's settings.
void XSIActionHelper_SetUserInfo(const char* pszUserId, const char* pszPassword, const char* pszHost, unsigned uPort);

/// A cancelled command hears nothing more. Its request may still reach the server.
void XSIActionHelper_CancelSpecificRequest(int nId);
void XSIActionHelper_CancelGroupRequest(const char* pszGroup);
void XSIActionHelper_CancelAllRequest();
