#pragma once

#include <logsink/Log.h>

inline constexpr int TALK_LOG_MODULE = 3;

#define TALK_ERROR(...) app_log(TALK_LOG_MODULE, APP_LOG_ERROR, __VA_ARGS__)
#define TALK_WARN(...) app_log(TALK_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define TALK_INFO(...) app_log(TALK_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
#define TALK_DEBUG(...) app_log(TALK_LOG_MODULE, APP_LOG_DEBUG, __VA_ARGS__)

/// Traces a request that is refused because it should not have been made. Needs <KVALib/_chTrace.h>.
#define TALK_TRACE(text) ::KVA_TraceHelper::kvaWarningMessage(0, __FILE__, __LINE__, text)
