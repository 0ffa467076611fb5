#include "AnywhereHttpActionHelper.h"

#include "AnywhereLog.h"

#include <misc/Url.h>
#include <reachme/AnywhereModel.h>

#include <algorithm>

XSI_ACTION_RESULT CAnywhereHttpActionHelper::DoAction(std::unique_ptr<IAnywhereCmdParser> pCommand)
{
    const EActionMethod eMethod = pCommand->GetActionMethod();
    const auto writeBody = [&](const std::string& strPath) {
        return eMethod == XSI_METHOD_GET || pCommand->SaveRequestCmdToFile(strPath);
    };
    const Request request = {eMethod, GetFullURL(pCommand->GetURISuffix()), pCommand->GetCharset(), writeBody};
    AYW_INFO("CAnywhereHttpActionHelper::DoAction: uri(%s), method(%d)\n", UrlForLog(request.strUrl).c_str(), eMethod);

    const Outcome outcome = StartTransfer(request);
    if (outcome.eResult == XSI_ACTION_ACCEPTED)
        m_listPending.push_back({outcome.nId, std::move(pCommand)});
    else
        m_model.OnRequestError(pCommand->GetActionType(), outcome.eError);
    return outcome.eResult;
}

void CAnywhereHttpActionHelper::OnNetworkException()
{
    for (const SActionMeta& meta : std::exchange(m_listPending, {}))
        m_model.OnRequestError(meta.pCommand->GetActionType(), XSI_ERROR_NO_NETWORK);
}

void CAnywhereHttpActionHelper::CancelLatestRequest()
{
    if (!m_listPending.empty())
        m_listPending.pop_back();
}

std::unique_ptr<IAnywhereCmdParser> CAnywhereHttpActionHelper::TakeCommand(int nId)
{
    const auto found = std::find_if(m_listPending.begin(), m_listPending.end(),
                                    [nId](const SActionMeta& meta) { return meta.nId == nId; });
    if (found == m_listPending.end())
        return nullptr;

    std::unique_ptr<IAnywhereCmdParser> pCommand = std::move(found->pCommand);
    m_listPending.erase(found);
    return pCommand;
}

void CAnywhereHttpActionHelper::OnTransferDone(int nId, NS_TA::TaskActionErrorType eError, const std::string& strPath)
{
    const std::unique_ptr<IAnywhereCmdParser> pCommand = TakeCommand(nId);
    if (pCommand == nullptr)
    {
        AYW_WARN("CAnywhereHttpActionHelper::OnTaskActionCallback: taskaction not found.\n");
    }
    else if (eError != NS_TA::TA_NO_ERROR)
    {
        AYW_WARN("CAnywhereHttpActionHelper::OnTaskActionCallback: taskactionerr(%d)\n", eError);
        m_model.OnRequestError(pCommand->GetActionType(), eError);
    }
    else
    {
        // What an unreadable answer means depends on the request, so the model judges it.
        pCommand->ParseReponseCmd(strPath);
        m_model.OnBroadWorksCommandResponse(*pCommand);
    }
}
