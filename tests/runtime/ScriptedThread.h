#pragma once

#include <kva/Thread.h>

/// A launched thread that hands every message except the idle query to a function.
class ScriptedThread : public chThreadLocal
{
public:
    using Script = std::function<void(msgObject&)>;

    ScriptedThread(const char* pszName, Script script) : chThreadLocal(pszName), m_script(std::move(script)) {}
    ~ScriptedThread() override { Stop(); }

    bool Start() { return uCSystemShareHelpergetGlobalObject().LaunchLocalThread(*this); }
    void Stop() { uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(this); }

    int TryThreadMessage(msgObject& msg) override
    {
        if (msg.message != TM_IDLE)
            m_script(msg);
        return 1;
    }

private:
    const Script m_script;
};
