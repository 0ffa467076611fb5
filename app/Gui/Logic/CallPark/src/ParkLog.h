#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_CALL_PARK = 19;

#define PARK_INFO(...) app_log(LOG_MODULE_CALL_PARK, APP_LOG_INFO, __VA_ARGS__)
#define PARK_WARN(...) app_log(LOG_MODULE_CALL_PARK, APP_LOG_WARNING, __VA_ARGS__)
