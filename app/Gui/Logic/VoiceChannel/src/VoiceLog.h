#pragma once

#include <logsink/Log.h>
#include <KVALib/_chTrace.h>

constexpr int LOG_MODULE_VOICE = 32;

#define VOICE_LOG(...) app_log(LOG_MODULE_VOICE, APP_LOG_INFO, __VA_ARGS__)
#define VOICE_WARNING(source, text) KVA_TraceHelper::kvaWarningMessage(0, source, __LINE__, text)
