#include "SuperSearchController.h"

#include <contacts/ContactRemoteModel.h>
#include <findall/SuperSearchApi.h>
#include <findall/SuperSearchCBData.h>
#include <kva/Thread.h>
#include <logsink/Log.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_SS
{
namespace
{

constexpr int kSearchLogModule = 10;

} // namespace

/// Stands between the task and one requester. What is queued for a receiver dies with it, so destroying the relay
/// takes back the pages that are already on their way.
class CSuperSearchController::CRelay : public NS_TA::CTaskActionCallbackBase
{
public:
    explicit CRelay(CTaskActionCallbackBase* pRequester) { m_route.SetCallback(pRequester); }

    /// Null once the requester is gone.
    const CTaskActionCallbackBase* GetRequester() const { return m_route.GetCallback(); }

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override { m_route.SendToCallback(pAction); }

private:
    CSuperSearchCBData m_route; ///< never sent itself: an action is the safe way to refer to a receiver
};

CSuperSearchController* CSuperSearchController::m_pInst = nullptr;

CSuperSearchController* CSuperSearchController::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CSuperSearchController;
    return m_pInst;
}

void CSuperSearchController::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

CSuperSearchController::CSuperSearchController()
    : m_pTask(SuperSearch_CreateSearchAction()),
      m_configChange(BROAD_MSG_CONFIG_CHANGE, [this](msgObject& msg) { OnMessage(msg); })
{
    MyHandSourcesToTask();
}

CSuperSearchController::~CSuperSearchController()
{
    m_pTask->Withdraw();
    // The task must end on the search thread, where its timer or an LDAP answer may be using it right now.
    chThreadLocal* pThread = m_pTask->GetCallBackThread();
    if (pThread == nullptr || !pThread->PostCall([pTask = m_pTask] { SuperSearch_DestroySearchAction(pTask); }))
        SuperSearch_DestroySearchAction(m_pTask);
}

bool CSuperSearchController::PreInit()
{
    ContactRemoteListData unused;
    NS_DIRECTORY::CContactRemoteModel::GetInstance()->GetContactListByClickAction(
        &unused, "OpenSubPage(remote_phonebook_1)", {}, true);
    return true;
}

bool CSuperSearchController::SearchUnion(const std::string& strKey, int nFromIndex, int nCount,
                                         NS_TA::CTaskActionCallbackBase* pReceiver)
{
    if (!m_pRelay || m_pRelay->GetRequester() != pReceiver)
    {
        m_pTask->Withdraw();
        m_pRelay = std::make_unique<CRelay>(pReceiver);
    }
    m_pTask->SetRequest(strKey, nFromIndex, nCount, m_pRelay.get());
    return TaskAction_ExecAction(m_pTask);
}

void CSuperSearchController::ResetCallback(NS_TA::CTaskActionCallbackBase* pReceiver)
{
    if (!m_pRelay || m_pRelay->GetRequester() != pReceiver)
        return;
    m_pTask->Withdraw();
    m_pRelay.reset();
}

void CSuperSearchController::OnMessage(const msgObject& msg)
{
    if (msg.SignedWParam() != ST_SUPERSEARCH)
        return;

    app_log(kSearchLogModule, APP_LOG_INFO, "Super search: begin to reload configure!\n");
    m_model.ReloadConfigure();
    MyHandSourcesToTask();
    ResetKey();
}

void CSuperSearchController::MyHandSourcesToTask()
{
    SuperSearchCfgListData sources;
    GetEnableCfgList(&sources);

    std::vector<std::string> vecSourceId;
    for (const SuperSearchCfgItemData& source : sources.listItem)
        vecSourceId.push_back(source.strIdName);
    m_pTask->SetSources(std::move(vecSourceId));
}

} // namespace NS_SS
