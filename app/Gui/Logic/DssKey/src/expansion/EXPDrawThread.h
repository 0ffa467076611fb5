#pragma once

#include <kva/Thread.h>

/// Turns each EXP_DRAW_COMMAND into requests to the expansion port, in order, so that the slow device never holds the
/// GUI thread up. A command for a module that is not there is dropped, and a request that fails is not repeated.
class CEXPDrawThread final : public chThreadLocal
{
public:
    CEXPDrawThread();
    ~CEXPDrawThread() override;

    int TryThreadMessage(msgObject& msg) override;

private:
    /// False when the command lacks its record.
    static bool OnEXPMsgCtrl(const msgObject& msg);
    static bool OnIdle(msgObject& msg);
};
