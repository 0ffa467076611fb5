/*
 * Wraps the app's log sink and the KVA trace helper in two macros for the browser's views.
 */
#pragma once

#include <logsink/Log.h>

inline constexpr int XBUI_LOG_MODULE = 40;

#define XBUI_INFO(...) app_log(XBUI_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
/// Needs <KVALib/_chTrace.h>.
#define XBUI_TRACE(text) ::KVA_TraceHelper::kvaWarningMessage(0, __FILE__, __LINE__, text)
