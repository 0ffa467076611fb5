#include "LdapModel.h"

#include "LdapLog.h"

#include <kva/Thread.h>
#include <misc/PagedList.h>
#include <protocol/ThreadNames.h>
#include <workers/TaskActionThreadManager.h>

#include <algorithm>

namespace NS_LDAP
{
namespace
{

constexpr char kUnknownName[] = "Name Unknown";

bool IsRealHit(const NS_TA::LDAPITEMINFO& hit)
{
    return !hit.strName.empty() || !hit.strNumber.empty();
}

chThreadLocal* ThreadNamed(std::string_view name)
{
    return uCSystemShareHelpergetGlobalObject().GetLocalThreadByName(name);
}

} // namespace

void CLdapModel::Requester::Answer(const ActionRef& answer) const
{
    if (chThreadLocal* pThread = ThreadNamed(strThread))
        pThread->SendProxyMessage(TM_TASK_ACTION, 0, 0, receiver, msgPayload::Of(NS_TA::CTaskActionRef(answer.data())));
}

CLdapModel::CLdapModel()
{
    MyInitClient();
    MyGetLdapConfigData(&m_configCache);
    SetCallBackThread(nullptr);
}

void CLdapModel::SetCallBackThread(void* pThread)
{
    CTaskActionCallbackBase::SetCallBackThread(pThread != nullptr ? pThread : ThreadNamed(GUI_THREAD_NAME));
}

bool CLdapModel::SearchAsync(const std::string& strKey, int nFromIndex, int nCount,
                             NS_TA::CTaskActionCallbackBase* pReceiver, void* pThread)
{
    if (strKey.empty() || pReceiver == nullptr || !IsOn())
        return false;

    LoadLADPconfig();
    ConfigCache config;
    MyGetLdapConfigData(&config);
    Requester requester{pReceiver, chProcesserRef(pReceiver),
                        pThread != nullptr ? static_cast<chThreadLocal*>(pThread)->GetThreadName() : GUI_THREAD_NAME};
    const ActionRef action = MyCreateAction(strKey, nFromIndex, nCount);
    action->SetSort(config.bSort);

    std::unique_lock lock(m_lock);
    // What the user asked for, and the name of a caller, go before suggestions.
    if (requester.strThread == NS_TA::CONTACT_SEARCH_THREAD_NAME && MyIsGuiRequestOutstanding())
        return false;

    const bool bSame = strKey == m_lastSearch.strKey && config == m_configCache;
    m_configCache = std::move(config);
    if (bSame && m_lastSearch.nState == SEARCH_RUNNING)
    {
        DIRQUERY_INFO("In Searching!\n");
        m_mapCallBack.at(m_lastSearch.pAction).waiting = std::move(requester);
        return true;
    }
    if (!bSame || m_lastSearch.nState != SEARCH_DONE)
        return MyReSearch(action, std::move(requester));

    if (!MyCopyResult(m_listResult, *action.data()))
        return false;
    lock.unlock();
    DIRQUERY_INFO("CLdapModel::MyCopyResult begin to call back!\n");
    pReceiver->OnTaskActionCallback(action.data());
    return true;
}

bool CLdapModel::MyIsGuiRequestOutstanding() const
{
    return std::any_of(m_mapCallBack.begin(), m_mapCallBack.end(), [](const auto& entry) {
        const RunningSearch& search = entry.second;
        return search.requester.strThread == GUI_THREAD_NAME ||
               (search.waiting && search.waiting->strThread == GUI_THREAD_NAME);
    });
}

CLdapModel::ActionRef CLdapModel::MyCreateAction(const std::string& strKey, int nFromIndex, int nCount)
{
    ActionRef action = ActionRef::Adopt(TaskAction_CreateLdapAction());
    action->SetSync(false);
    action->SetNumber(strKey);
    action->SetFromIndex(nFromIndex);
    action->SetCountToGet(nCount);
    return action;
}

/// Called under the lock, so that nobody can start to wait for a search that then does not run.
bool CLdapModel::MyReSearch(const ActionRef& action, Requester requester)
{
    m_listResult.clear();
    m_lastSearch = {.strKey = action->GetNumber(), .nState = SEARCH_FAILED};
    action->SetCallback(this);

    DIRQUERY_INFO("Ldap model: create ldap instance %p\n", static_cast<void*>(action.data()));
    DIRQUERY_INFO("Ldap model: execute %p\n", static_cast<void*>(action.data()));
    if (!TaskAction_ExecAction(action.data()))
        return false;

    m_lastSearch.nState = SEARCH_RUNNING;
    m_lastSearch.pAction = action.data();
    m_mapCallBack.emplace(action.data(), RunningSearch{action, std::move(requester), std::nullopt});
    return true;
}

void CLdapModel::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (pAction == nullptr || pAction->GetRequestType() != NS_TA::TA_REQUEST_LDAP)
        DIRQUERY_INFO("CLdapModel::OnTaskActionCallback None ldap acton\n");
    else
        MyFinishSearch(pAction);
}

void CLdapModel::MyFinishSearch(const NS_TA::CTaskAction* pAction)
{
    std::unique_lock lock(m_lock);
    const auto entry = m_mapCallBack.extract(pAction);
    if (entry.empty())
    {
        DIRQUERY_INFO("CLdapModel::OnTaskActionCallback None callback!\n");
        return;
    }

    const RunningSearch& search = entry.mapped();
    NS_TA::CLdapAction& finished = *search.action.data();
    if (pAction == m_lastSearch.pAction)
    {
        m_lastSearch.nState = finished.IsOperationSucceed() ? SEARCH_DONE : SEARCH_FAILED;
        m_lastSearch.pAction = nullptr;
        m_listResult = finished.GetDataList();
    }
    lock.unlock();

    DIRQUERY_INFO("Ldap model: OnTaskActionCallback, begin to copy result.\n");
    if (finished.IsOperationSucceed())
        MyCopyResult(std::exchange(finished.GetDataList(), {}), finished);
    search.requester.Answer(search.action);
    if (search.waiting && search.waiting->pIdentity != search.requester.pIdentity)
    {
        DIRQUERY_INFO("m_pWaitBase Call Back!\n");
        search.waiting->Answer(search.action);
    }
    DIRQUERY_INFO("Ldap model: Release ldap instance %p\n", static_cast<const void*>(pAction));
}

bool CLdapModel::MyCopyResult(const Hits& hits, NS_TA::CLdapAction& answer)
{
    answer.SetTaskActionErrorType(NS_TA::TA_NO_ERROR);
    answer.SetTotalCount(static_cast<int>(std::count_if(hits.begin(), hits.end(), IsRealHit)));
    const auto window = PageWindow::Of(answer.GetFromIndex(), answer.GetCountToGet(), hits.size());
    if (!window)
        return false;

    int nPosition = 0;
    for (const NS_TA::LDAPITEMINFO& hit : hits)
    {
        if (IsRealHit(hit) && window->Contains(nPosition++))
            answer.GetDataList().push_back({hit.strName.empty() ? kUnknownName : hit.strName, hit.strNumber});
    }
    return true;
}

} // namespace NS_LDAP
