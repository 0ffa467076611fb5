#pragma once

#include <kva/Thread.h>
#include <workers/TaskAction.h>

namespace NS_TA
{

enum ThreadNameGeneratedWay
{
    TNGW_NONE = 0,
    TNGW_TICK_COUNT = 1,
};

/// A worker: runs the actions posted to it one at a time, in order.
class CTaskActionThread final : public chThreadLocal
{
public:
    /// The name is provisional: the pool sets the real one before the launch.
    CTaskActionThread() : chThreadLocal(GenerateThreadName(TNGW_TICK_COUNT)) {}
    ~CTaskActionThread() override;

    /// False for a null or synchronous action, and when the thread does not run. Any thread may post.
    bool PostAction(CTaskAction* pAction);
    /// True while no action runs or waits here.
    bool IsIdle() const { return m_nOutstanding == 0; }
    /// The actions that run or wait here.
    int Outstanding() const { return m_nOutstanding; }

    int TryThreadMessage(msgObject& msg) override;

private:
    static std::string GenerateThreadName(ThreadNameGeneratedWay eWay);
    bool RunAction(CTaskActionRef action);
    /// Each typed letter posts a search. Gives the newest of those that wait and drops the others unanswered.
    CTaskActionRef FilterContactSearchMsg(CTaskActionRef action);

    std::atomic<int> m_nOutstanding = 0;
};

} // namespace NS_TA
