#include <callcore/SipPicAction.h>

CSipPicAction::CSipPicAction(const std::string& strLocalPath, const std::string& strURL)
    : CNetworkFileAction(strLocalPath, strURL, NS_TA::TA_SIP_PICTURE)
{
}

bool CSipPicAction::Exec()
{
    const bool bDownloaded = CNetworkFileAction::Exec() && IsRead();
    SetTaskActionErrorType(bDownloaded ? NS_TA::TAE_SUCCEED : NS_TA::TAE_SIP_PICTURE);
    return bDownloaded;
}

CSipPicAction* talklogic_CreateSipPicAction(const char* pszLocalPath, const char* pszURL)
{
    if (pszLocalPath == nullptr || pszURL == nullptr)
        return nullptr;

    auto* pAction = new CSipPicAction(pszLocalPath, pszURL);
    pAction->AddRef();
    pAction->SetCreatFlag(true);
    return pAction;
}

void talklogic_DestroySipPicAction(CSipPicAction* pAction)
{
    if (pAction != nullptr)
        pAction->Release();
}
