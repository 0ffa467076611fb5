/*
 * Links the configured sources, the search task and whoever asks. The model's source ids are
 * handed to the task at the start and after each configuration message, and requests reach the
 * task through a relay made for the current requester.
 */
#pragma once

#include "SuperSearchModel.h"

#include <findall/SuperSearchAction.h>
#include <kvamsg/KvaMsgHandler.h>

namespace NS_SS
{

/// Owns the list of sources and the one search task. GUI thread only.
class CSuperSearchController
{
public:
    static CSuperSearchController* GetInstance();
    static void ReleaseInstance();

    bool PreInit();
    bool SearchUnion(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver);
    void ResetKey() { m_pTask->ResetKey(); }
    void ResetCallback(NS_TA::CTaskActionCallbackBase* pReceiver);
    bool GetEnableCfgList(SuperSearchCfgListData* pList) const { return m_model.GetEnableCfgList(pList); }

private:
    class CRelay;

    CSuperSearchController();
    ~CSuperSearchController();

    void OnMessage(const msgObject& msg);
    void MyHandSourcesToTask();

    static CSuperSearchController* m_pInst;
    CSuperSearchModel m_model;
    CSuperSearchAction* const m_pTask;
    std::unique_ptr<CRelay> m_pRelay;
    // Has to stay behind the model and the task: members are built in this order, and the message
    // handler uses both.
    CMsgSubscription m_configChange;
};

} // namespace NS_SS
