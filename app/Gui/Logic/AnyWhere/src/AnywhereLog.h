#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_ANYWHERE = 14;

#define AYW_INFO(...) app_log(LOG_MODULE_ANYWHERE, APP_LOG_INFO, __VA_ARGS__)
#define AYW_WARN(...) app_log(LOG_MODULE_ANYWHERE, APP_LOG_WARNING, __VA_ARGS__)
