#pragma once

#include <logsink/Log.h>

inline constexpr int HISTORY_LOG_MODULE = 7;

#define HISTORY_WARN(...) app_log(HISTORY_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define HISTORY_INFO(...) app_log(HISTORY_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
