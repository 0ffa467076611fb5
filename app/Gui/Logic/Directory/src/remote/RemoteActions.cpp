/*
 * Fetches remote phonebook pages and searches those already loaded, each as an action that reports
 * through its finishing code. A download first gets its file and then has the model parse it, so
 * it succeeds only if both steps do. A search clears its result and fills it through a helper
 * shared by the search actions. The free functions create and release both kinds for callers
 * outside the namespace; whoever creates an action holds a reference and must give it up.
 */
#include <contacts/ContactRemoteActions.h>

#include "RemoteSearchHelper.h"

#include <misc/Text.h>

namespace NS_DIRECTORY
{

CContactRemoteAction::CContactRemoteAction(const std::string& strLocalPath, const std::string& strRemoteUrl)
    : CNetworkFileAction(strLocalPath, strRemoteUrl)
{
    SetRequestType(NS_TA::TA_REQUEST_REMOTE_DOWNLOAD);
}

bool CContactRemoteAction::Exec()
{
    const auto parse = [this](CContactRemoteModel& model) {
        return model.ParseDownloadedFile(GetFilePath(), GetFilePathRemote());
    };
    // The order matters: the file must have arrived before it is parsed, and an action that isn't
    // a read stops before the model is touched.
    const bool bLoaded = CNetworkFileAction::Exec() && IsRead() && CContactRemoteModel::WithInstance(parse);
    return Finish(bLoaded ? NS_TA::TA_NO_ERROR : NS_TA::TA_UNKNOWN_ERROR);
}

CContactRemoteSearchHelper CContactRemoteSearchAction::staSearchHelper;

bool CContactRemoteSearchAction::Read()
{
    m_result.listResult.clear();
    const auto search = [this](CContactRemoteModel&) { return staSearchHelper.SearchLocal(&m_result, m_strUrl); };
    // Without m_bSearchLocal nothing is searched and the action ends with an error, since this
    // method has no other source of hits.
    const bool bAnswered = m_bSearchLocal && CContactRemoteModel::WithInstance(search);
    return Finish(bAnswered ? NS_TA::TA_NO_ERROR : NS_TA::TA_UNKNOWN_ERROR);
}

bool CContactRemoteSearchAction::Write()
{
    return Finish(NS_TA::TA_WRITE_NOT_SUPPORTED);
}

} // namespace NS_DIRECTORY

NS_DIRECTORY::CContactRemoteAction* Directory_CreateContactRemoteAction(const char* pszLocalPath,
                                                                        const char* pszRemoteUrl)
{
    return NS_TA::CreateObject<NS_DIRECTORY::CContactRemoteAction>(std::string(TextOrEmpty(pszLocalPath)),
                                                                   std::string(TextOrEmpty(pszRemoteUrl)));
}

void Directory_DestroyContactRemoteAction(NS_DIRECTORY::CContactRemoteAction* pAction)
{
    // Drops the caller's reference only; an action that others still hold lives on.
    if (pAction != nullptr)
        pAction->Release();
}

NS_DIRECTORY::CContactRemoteSearchAction* TaskAction_CreateRemoteContactSearchAction()
{
    return NS_TA::CreateObject<NS_DIRECTORY::CContactRemoteSearchAction>();
}

void TaskAction_DestroyRemoteContactSearchAction(NS_DIRECTORY::CContactRemoteSearchAction* pAction)
{
    if (pAction != nullptr)
        pAction->Release();
}
