/*
 * A file download marked as a caller's picture request, with functions to create and release it.
 */
#include <callcore/SipPicAction.h>

CSipPicAction::CSipPicAction(const std::string& strLocalPath, const std::string& strURL)
    : CNetworkFileAction(strLocalPath, strURL)
{
    SetRequestType(NS_TA::TA_REQUEST_CALLER_PICTURE);
}

bool CSipPicAction::Exec()
{
    // An action that is not set to read ends as TA_UNKNOWN_ERROR, even when the transfer itself
    // went well.
    return Finish(CNetworkFileAction::Exec() && IsRead() ? NS_TA::TA_NO_ERROR : NS_TA::TA_UNKNOWN_ERROR);
}

CSipPicAction* talklogic_CreateSipPicAction(const char* pszLocalPath, const char* pszURL)
{
    if (pszLocalPath == nullptr || pszURL == nullptr)
        return nullptr;
    return NS_TA::CreateObject<CSipPicAction>(pszLocalPath, pszURL);
}

void talklogic_DestroySipPicAction(CSipPicAction* pAction)
{
    if (pAction != nullptr)
        pAction->Release();
}
