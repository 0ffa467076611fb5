#pragma once

#include <logsink/Log.h>

namespace KVA_TraceHelper
{

/// Marks the start and the end of a scope in the debug log. The label must outlive it.
class chTraceStack
{
public:
    explicit chTraceStack(const char* pszLabel) : m_pszLabel(pszLabel)
    {
        app_log(LOG_MODULE_PLATFORM, APP_LOG_DEBUG, "enter %s", m_pszLabel);
    }
    ~chTraceStack() { app_log(LOG_MODULE_PLATFORM, APP_LOG_DEBUG, "leave %s", m_pszLabel); }
    chTraceStack(const chTraceStack&) = delete;
    chTraceStack& operator=(const chTraceStack&) = delete;

private:
    const char* const m_pszLabel;
};

} // namespace KVA_TraceHelper
