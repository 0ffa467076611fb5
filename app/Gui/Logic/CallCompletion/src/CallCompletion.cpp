/*
 * Forwards the plain call completion functions to the single CCallCompletion, which holds the
 * subscription and all the rules.
 */
#include <busyretry/CallCompletion.h>

#include "CallCompletionManager.h"

#include <misc/Text.h>

using NS_CC::CCallCompletion;

bool CallCompletion_Init()
{
    // Creating the object is what registers its message handlers, so completion events are heard
    // from here on.
    CCallCompletion::GetInstance();
    return true;
}

bool CallCompletion_Final()
{
    // Ends a running subscription too. A later call of the other functions would create the object
    // again.
    CCallCompletion::ReleaseInstance();
    return true;
}

bool CallCompletion_Subscibe(int nAccountId, int nCallId, const char* pszDisplayName, const char* pszUserName,
                             const char* pszServer)
{
    // TextOrEmpty replaces null texts, so callers may leave out what they do not know.
    return CCallCompletion::GetInstance()->Subscibe(
        nAccountId, nCallId,
        NS_CC::MakeParty(TextOrEmpty(pszDisplayName), TextOrEmpty(pszUserName), TextOrEmpty(pszServer)));
}

bool CallCompletion_UnsubscribeByCallId(int nCallId)
{
    return CCallCompletion::GetInstance()->Unsubscribe(nCallId);
}

bool CallCompletion_UnsubscribeByInfo(int nAccountId, const char* pszUserName, const char* pszServer)
{
    return CCallCompletion::GetInstance()->Unsubscribe(nAccountId, TextOrEmpty(pszUserName), TextOrEmpty(pszServer));
}

bool CallCompletion_UnsubscribeAll()
{
    CCallCompletion::GetInstance()->UnsubscribeAll();
    return true;
}

bool CallCompletion_Wait(int nCallId)
{
    return CCallCompletion::GetInstance()->Wait(nCallId);
}

bool CallCompletion_CallOut(int nCallId)
{
    return CCallCompletion::GetInstance()->CallOut(nCallId);
}

bool CallCompletion_GetSubscribeData(CallCompletionData* pData)
{
    // The pointer is tested first; *pData is written only when there is a subscription to report.
    return pData != nullptr && CCallCompletion::GetInstance()->GetSubscribeData(*pData);
}
