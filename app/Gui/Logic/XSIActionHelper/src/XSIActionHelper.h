#pragma once

#include <hostedrequests/XSIActionCmdBase.h>
#include <hostedrequests/XSIRunner.h>
#include <kvamsg/KvaMsgHandler.h>

#include <list>

/// Keeps the pending commands. A command leaves the list before it gets its report, so it may start or cancel
/// requests from there.
class CXSIActionHelper : public CXSIRunner
{
public:
    static CXSIActionHelper& GetInstance();

    int DoAction(CXSIActionCmdBase* pCommand, const std::string& strGroup, int& nId, int nLineID);

    void CancelSpecificRequest(int nId);
    void CancelGroupRequest(std::string_view group);
    void CancelAllRequest();

private:
    struct SActionMeta
    {
        int nId;
        std::string strGroup;
        std::unique_ptr<CXSIActionCmdBase> pCommand;
    };

    CXSIActionHelper();

    std::list<SActionMeta>::iterator FindAction(int nId);
    void OnTransferDone(int nId, NS_TA::TaskActionErrorType eError, const std::string& strPath) override;
    void OnProcessNetworkMsg(const msgObject& msg);
    void OnNetworkException();

    std::list<SActionMeta> m_listPending;
    CMsgSubscription m_networkWatch;
};
