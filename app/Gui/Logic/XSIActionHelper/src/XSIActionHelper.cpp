#include "XSIActionHelper.h"

#include "RequestsLog.h"

#include <misc/Url.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

CXSIActionHelper& CXSIActionHelper::GetInstance()
{
    static CXSIActionHelper s_helper;
    return s_helper;
}

CXSIActionHelper::CXSIActionHelper()
    : CXSIRunner({"xsiaction_cmd", "CXSIActionHelper", "XSIActionHelper", LOG_MODULE_HOSTED_REQUESTS}),
      m_networkWatch(BROAD_MSG_NETWORK_EXCEPTION, [this](msgObject& msg) { OnProcessNetworkMsg(msg); })
{
}

int CXSIActionHelper::DoAction(CXSIActionCmdBase* pCommand, const std::string& strGroup, int& nId, int nLineID)
{
    if (pCommand == nullptr || pCommand->GetActionMethod() == XSI_METHOD_NONE)
        return XSI_ACTION_REFUSED;
    std::unique_ptr<CXSIActionCmdBase> pOwned(pCommand);

    GetUserInfo(nLineID);
    const Request request = {
        pCommand->GetActionMethod(), GetFullURL(pCommand->GetURISuffix()), pCommand->GetCharset(),
        [pCommand](const std::string& strPath) { return pCommand->SaveRequestCmdToFile(strPath.c_str()); }};
    XSI_INFO("CXSIActionHelper::DoAction: uri(%s), method(%d)\n", UrlForLog(request.strUrl).c_str(), request.eMethod);

    const Outcome outcome = StartTransfer(request);
    if (outcome.eResult == XSI_ACTION_ACCEPTED)
    {
        nId = outcome.nId;
        m_listPending.push_back({nId, strGroup, std::move(pOwned)});
    }
    else
    {
        pCommand->OnRequestError(outcome.eError);
    }
    return outcome.eResult;
}

void CXSIActionHelper::CancelSpecificRequest(int nId)
{
    if (const auto found = FindAction(nId); found != m_listPending.end())
        m_listPending.erase(found);
}

void CXSIActionHelper::CancelGroupRequest(std::string_view group)
{
    m_listPending.remove_if([group](const SActionMeta& meta) { return meta.strGroup == group; });
}

void CXSIActionHelper::CancelAllRequest()
{
    m_listPending.clear();
}

std::list<CXSIActionHelper::SActionMeta>::iterator CXSIActionHelper::FindAction(int nId)
{
    return std::find_if(m_listPending.begin(), m_listPending.end(),
                        [nId](const SActionMeta& meta) { return meta.nId == nId; });
}

void CXSIActionHelper::OnTransferDone(int nId, NS_TA::TaskActionErrorType eError, const std::string& strPath)
{
    const auto found = FindAction(nId);
    if (found == m_listPending.end())
    {
        XSI_INFO("CXSIActionHelper::OnTaskActionCallback: taskaction not found.\n");
        return;
    }

    const std::unique_ptr<CXSIActionCmdBase> pCommand = std::move(found->pCommand);
    m_listPending.erase(found);
    if (eError == NS_TA::TA_NO_ERROR)
        pCommand->OnXSIActionResponse(strPath.c_str());
    else
        pCommand->OnRequestError(eError);
}

void CXSIActionHelper::OnProcessNetworkMsg(const msgObject& msg)
{
    XSI_INFO("XSIActionHelper.cpp: network state %d\n", msg.SignedWParam());
    if (msg.wParam == 0)
        OnNetworkException();
}

void CXSIActionHelper::OnNetworkException()
{
    for (const SActionMeta& meta : std::exchange(m_listPending, {}))
        meta.pCommand->OnRequestError(XSI_ERROR_NO_NETWORK);
}
