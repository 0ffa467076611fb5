#pragma once

#include <hostedrequests/XSIRequest.h>
#include <hostedrequests/XSIServer.h>
#include <workers/TaskActionCallbackBase.h>

#include <functional>

/// The transport under a request runner: the server's address, the temporary files and the transfers. The derived
/// class keeps the commands. GUI thread only; it may be destroyed while transfers run.
///
/// Each transfer has a private file of its own, which goes when the transfer is over, even if nobody waits for it.
class CXSIRunner : public NS_TA::CTaskActionCallbackBase
{
public:
    /// Takes address and login from the line's settings.
    void GetUserInfo(int nLineID);

    void SetUserId(const std::string& strUserId) { m_server.strUserId = strUserId; }
    void SetPassword(const std::string& strPassword) { m_server.strPassword = strPassword; }
    void SetHost(const std::string& strHost) { m_server.strHost = strHost; }
    void SetPort(unsigned uPort) { m_server.uPort = uPort; }
    /// With its final '/'.
    void SetTemporalDirPath(const std::string& strFolder) { m_strTemporaryFolder = strFolder; }

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) final;

protected:
    struct Request
    {
        EActionMethod eMethod;
        std::string strUrl;
        std::string strCharset;
        std::function<bool(const std::string& strPath)> fnWriteBody; ///< not called for DELETE
    };

    struct Outcome
    {
        XSI_ACTION_RESULT eResult;
        NS_TA::TaskActionErrorType eError = NS_TA::TA_NO_ERROR;
        int nId = 0; ///< of an accepted request; never 0
    };

    /// How a runner names its files and itself in the log.
    struct Names
    {
        const char* pszFilePrefix; ///< of the temporary files, which are numbered
        const char* pszClass;      ///< "CXSIActionHelper"
        const char* pszShort;      ///< "XSIActionHelper"
        int nLogModule;
    };

    explicit CXSIRunner(const Names& names) : m_names(names) {}

    std::string GetFullURL(const std::string& strSuffix) const { return m_server.UserRoot() + strSuffix; }
    Outcome StartTransfer(const Request& request);
    /// Comes for every accepted request, so also for one that the derived class has dropped meanwhile.
    virtual void OnTransferDone(int nId, NS_TA::TaskActionErrorType eError, const std::string& strPath) = 0;

private:
    std::string GetUniqueTmpFileName();

    const Names m_names;
    XSIServer m_server;
    std::string m_strTemporaryFolder = "/tmp/";
    unsigned m_uNextFile = 0;
    int m_nLastId = 0;
};
