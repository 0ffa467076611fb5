#include <hostedrequests/XSIRunner.h>

#include <board/Network.h>
#include <kva/DeviceFiles.h>
#include <logsink/Log.h>
#include <workers/NetworkFileAction.h>

#include <climits>

#define RUNNER_INFO(...) app_log(m_names.nLogModule, APP_LOG_INFO, __VA_ARGS__)

namespace
{

constexpr char NO_FILE[] = "null";

/// The file belongs to the transfer and not to the command: a worker may still read or write it after a cancellation.
class CXSITransfer : public NS_TA::CNetworkFileAction
{
public:
    CXSITransfer(int nId, EActionMethod eMethod, const std::string& strPath, const std::string& strUrl)
        : CNetworkFileAction(strPath, strUrl), m_nId(nId)
    {
        SetSync(false);
        SetRead(eMethod == XSI_METHOD_GET);
        SetPut(eMethod == XSI_METHOD_PUT);
        SetDelete(eMethod == XSI_METHOD_DELETE);
    }
    ~CXSITransfer() override { RemoveFile(); }

    int GetId() const { return m_nId; }

    void RemoveFile()
    {
        if (!IsDelete() && !std::exchange(m_bFileRemoved, true))
            DeviceFiles::Remove(GetFilePath());
    }

private:
    const int m_nId;
    bool m_bFileRemoved = false;
};

} // namespace

void CXSIRunner::GetUserInfo(int nLineID)
{
    RUNNER_INFO("%s::GetUserInfo(int nLineID = %d)\n", m_names.pszClass, nLineID);
    m_server = XSIServer::OfAccount(nLineID);
}

CXSIRunner::Outcome CXSIRunner::StartTransfer(const Request& request)
{
    if (request.eMethod < XSI_METHOD_POST || request.eMethod > XSI_METHOD_DELETE)
        return {XSI_ACTION_REFUSED, NS_TA::TA_UNKNOWN_ERROR};

    const bool bHasFile = request.eMethod != XSI_METHOD_DELETE;
    const std::string strPath = bHasFile ? m_strTemporaryFolder + GetUniqueTmpFileName() : NO_FILE;
    if (bHasFile && !DeviceFiles::CreateExclusive(strPath, {}, DeviceFiles::Access::OwnerOnly))
    {
        RUNNER_INFO("%s: cannot create %s\n", m_names.pszClass, strPath.c_str());
        return {XSI_ACTION_FAILED, NS_TA::TA_UNKNOWN_ERROR};
    }

    m_nLastId = m_nLastId % INT_MAX + 1;
    const auto transfer = NS_TA::chReferObjectT<CXSITransfer>::Adopt(
        NS_TA::CreateObject<CXSITransfer>(m_nLastId, request.eMethod, strPath, request.strUrl));
    if (bHasFile && !request.fnWriteBody(strPath))
    {
        RUNNER_INFO("%s(SaveRequestCmdToFile) failed(%s).\n", m_names.pszClass, strPath.c_str());
        return {XSI_ACTION_FAILED, NS_TA::TA_UNKNOWN_ERROR};
    }
    if (!netIsNetworkReady())
        return {XSI_ACTION_FAILED, XSI_ERROR_NO_NETWORK};

    transfer->SetUsername(m_server.strUserId);
    transfer->SetPassword(m_server.strPassword);
    transfer->SetCharset(request.strCharset);
    transfer->SetCallback(this);
    if (!TaskAction_ExecAction(transfer.data()))
    {
        RUNNER_INFO("%s:TaskAction_ExecAction failed.\n", m_names.pszShort);
        return {XSI_ACTION_FAILED, transfer->GetTaskActionErrorType()};
    }
    RUNNER_INFO("%s:TaskAction_ExecAction\n", m_names.pszShort);
    return {XSI_ACTION_ACCEPTED, NS_TA::TA_NO_ERROR, transfer->GetId()};
}

void CXSIRunner::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (auto* pTransfer = dynamic_cast<CXSITransfer*>(pAction))
    {
        OnTransferDone(pTransfer->GetId(), pTransfer->GetTaskActionErrorType(), pTransfer->GetFilePath());
        // The worker may hold its reference a moment longer; the file need not wait for that.
        pTransfer->RemoveFile();
    }
}

std::string CXSIRunner::GetUniqueTmpFileName()
{
    // An earlier process may have left files behind, and an earlier runner's transfers may still be using theirs.
    std::string strName;
    do
        strName = m_names.pszFilePrefix + std::to_string(m_uNextFile++);
    while (DeviceFiles::Exists(m_strTemporaryFolder + strName));
    return strName;
}
