/*
 * Sends voice traces to the application log and warnings to the KVA trace helper.
 */
#pragma once

#include <KVALib/_chTrace.h>
#include <logsink/Log.h>

constexpr int LOG_MODULE_VOICE = 38;

#define VOICE_LOG(...) app_log(LOG_MODULE_VOICE, APP_LOG_INFO, __VA_ARGS__)
#define VOICE_WARNING(source, text) KVA_TraceHelper::kvaWarningMessage(0, source, __LINE__, text)
