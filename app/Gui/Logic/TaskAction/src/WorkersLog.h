#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_WORKERS = 58;

#define TA_INFO(...) app_log(LOG_MODULE_WORKERS, APP_LOG_INFO, __VA_ARGS__)
#define TA_WARN(...) app_log(LOG_MODULE_WORKERS, APP_LOG_WARNING, __VA_ARGS__)
