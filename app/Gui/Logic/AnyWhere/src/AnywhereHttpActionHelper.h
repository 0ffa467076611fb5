#pragma once

#include "AnywhereCommands.h"
#include "AnywhereLog.h"

#include <hostedrequests/XSIRunner.h>

#include <list>

class CAnywhereModel;

/// Keeps the pending Anywhere commands, and brings each one's answer or error to the model.
class CAnywhereHttpActionHelper : public CXSIRunner
{
public:
    explicit CAnywhereHttpActionHelper(CAnywhereModel& model)
        : CXSIRunner({"anywhere_cmd", "CAnywhereHttpActionHelper", "Anywhere", LOG_MODULE_ANYWHERE}), m_model(model)
    {
    }

    /// When the request cannot be started, the model has had the error before this returns.
    XSI_ACTION_RESULT DoAction(std::unique_ptr<IAnywhereCmdParser> pCommand);

    void OnNetworkException();
    void CancelLatestRequest();
    void CancelAllRequest() { m_listPending.clear(); }

private:
    struct SActionMeta
    {
        int nId;
        std::unique_ptr<IAnywhereCmdParser> pCommand;
    };

    /// Takes the command out of the list; null when it has been dropped.
    std::unique_ptr<IAnywhereCmdParser> TakeCommand(int nId);
    void OnTransferDone(int nId, NS_TA::TaskActionErrorType eError, const std::string& strPath) override;

    CAnywhereModel& m_model;
    std::list<SActionMeta> m_listPending;
};
