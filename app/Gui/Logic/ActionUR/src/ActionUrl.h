#pragma once

#include <callcore/ActionUrlData.h>
#include <kva/Timer.h>
#include <workers/TaskActionCallbackBase.h>

namespace NS_AU
{

/// Reports events by HTTP GET: to the URL configured for each, and to the remote controller once one has announced
/// itself. Nobody waits for a reply or reads it.
class CActionUrl : public NS_TA::CTaskActionCallbackBase
{
public:
    /// The first call reports that start-up is complete. The object stays until the process ends.
    static CActionUrl* GetInstance();

    /// True when the request for the configured URL has been started; the remote controller does not count.
    bool Send(int nEvent, const ActionUrlData& data = {});
    void SendPhoneInfo();
    /// Acknowledges the remote controller's announcement.
    void SendIpOk();

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    void MyInit();
    void OnTimeOut();
    static int OnConfigChangeMsg(msgObject& msg);

    static std::string GetOperationString(int nEvent);
    static void GetAccountList(std::string& strAccounts);
    std::string MyReplaceVar(const std::string& strUrl, const ActionUrlData& data);
    const std::string& RefreshAddress();
    bool IsIPChange() const;
    bool Fetch(const std::string& strUrl);

    static CActionUrl* m_pInst;

    std::string m_strLastAddress; ///< As of the last request.
    chThreadTimer m_phoneInfoTimer;
};

/// "http://" is assumed where there is none.
std::string WithScheme(const std::string& strUrl);
std::string WithEndSlash(const std::string& strUrl);

} // namespace NS_AU
