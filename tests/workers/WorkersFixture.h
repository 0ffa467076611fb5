#pragma once

#include <fetch/Options.h>
#include <kva/Thread.h>
#include <testsupport/RuntimeFixture.h>
#include <workers/NetworkFileAction.h>
#include <workers/TaskActionCallbackBase.h>
#include <workers/TaskActionThreadManager.h>

using namespace NS_TA;

inline std::string CurrentThreadName()
{
    return msgGetCurrentThreadObject()->GetThreadName();
}

template <class Action, class... Args>
chReferObjectT<Action> Make(Args&&... args)
{
    return chReferObjectT<Action>::Adopt(CreateObject<Action>(std::forward<Args>(args)...));
}

/// Keeps the results it is given.
struct Receiver : CTaskActionCallbackBase
{
    void OnTaskActionCallback(CTaskAction* pAction) override
    {
        results.emplace_back(pAction);
        strThread = CurrentThreadName();
    }

    /// Runs the action on a worker, with this as its receiver.
    bool Start(CTaskAction* pAction)
    {
        pAction->SetSync(false);
        pAction->SetCallback(this);
        return TaskAction_ExecAction(pAction);
    }

    std::vector<CTaskActionRef> results;
    std::string strThread;
};

class WorkersFixture : public RuntimeFixture
{
protected:
    static constexpr char kSavedFile[] = "/tmp/saved";

    /// Runs the action on this thread and gives its error type.
    template <class Action>
    static int Run(const chReferObjectT<Action>& action)
    {
        TaskAction_ExecAction(action.data());
        return action->GetTaskActionErrorType();
    }

    static chReferObjectT<CNetworkFileAction> Transfer(const std::string& strUrl)
    {
        return Make<CNetworkFileAction>(kSavedFile, strUrl);
    }

    static int Download(const std::string& strUrl) { return Run(Transfer(strUrl)); }

    /// "http://host" with "u:p" gives "http://u:p@host".
    static std::string WithLogin(std::string strUrl, const std::string& strLogin)
    {
        return strUrl.insert(strUrl.find("//") + 2, strLogin + '@');
    }

    /// Network time is real, so a test of the time-out shortens it.
    static void SetTransferOption(dl_option eOption, int nValue)
    {
        CTaskActionThreadManager::GetInstance();
        ASSERT_EQ(dl_set_option(eOption, nValue), DL_OK);
    }
};
