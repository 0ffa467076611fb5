#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <string>

namespace NS_TA
{
class CNetworkFileAction;
}

/// The provisioning side of the setup: waits for the network, starts the provisioning program and shows its result.
///
/// In redirect mode it first finds the server. The redirect service answers 302 with the server's URL, and that server
/// is probed for the model's file and the phone's own in turn:
///   302      follow it
///   401      once more with a login that is known and untried, otherwise ask the user for one
///   failure  try the other file, up to three failures in all
///   success  keep the login, and hand the URL to the provisioning program
/// GUI thread only; the downloads run on a worker.
class CAutopControl : public NS_TA::CTaskActionCallbackBase
{
public:
    CAutopControl();

    /// Reads the settings for a new run.
    void Init();
    /// Forgets the run, so that a request still under way has no effect.
    void Exit();

    bool IsRedirectEnable() const;
    void SetUserName(const std::string& strUserName);
    void SetPassword(const std::string& strPassword) { m_strPassword = strPassword; }
    void SetRebootByAutop(bool bReboot) { m_bRebootByAutop = bReboot; }
    bool IsRebootByAutop() const { return m_bRebootByAutop; }

    /// The promise, kept across a reboot, to provision at the next start.
    static void SetAutopNow(bool bNow);
    static bool IsAutopNow();

    /// Blocks until the phone has an address. False without a cable, and when none comes in time.
    static bool WaitingForNetwork();
    /// Sends the next request: to the redirect service, or to the server once that is known.
    void ReadyRedirect();
    void LaunchAutoP();

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    enum class Login
    {
        Withheld,
        Offered,
    };

    bool PostStart() const;

    void ConnectServer();
    void ConnectWithMac(Login eLogin);
    void ConnectWithCfg(Login eLogin);
    void ReadyToConnect(const std::string& strUrl, Login eLogin);
    /// The server's URL for that file. A URL that came with a file name of its own keeps it.
    std::string PacketCfg(const std::string& strFile);
    /// The server's URL with the login in it.
    std::string PacketRedirectURL() const;
    /// Moves a login out of the server's URL.
    void ParseUserName();

    void OnRedirected();
    void OnRefused();
    void OnFailed();
    void OnAccepted(const NS_TA::CNetworkFileAction& action);
    /// For the retries that neither the user nor the failure count would ever end.
    void RetryAtOnce();

    std::string m_strServerUrl; ///< empty until the redirect service has answered
    std::string m_strServiceUrl;
    std::string m_strUserName;
    std::string m_strPassword;
    int m_nFailures = 0;
    int m_nRetries = 0; ///< since the user last gave a login
    bool m_bRedirectEnabled = false;
    bool m_bAskOnRefusal = true;
    bool m_bFileNameAppended = false;
    bool m_bModelFileNext = true;
    bool m_bFirstConnection = true;
    bool m_bProgramStartedHere = false;
    bool m_bRebootByAutop = false;
};

/// Lives from its first use to the end of the process.
CAutopControl* GetAutopController();
