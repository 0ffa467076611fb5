#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_EVENT_HOOKS = 12;

#define AU_INFO(...) app_log(LOG_MODULE_EVENT_HOOKS, APP_LOG_INFO, __VA_ARGS__)
#define AU_WARN(...) app_log(LOG_MODULE_EVENT_HOOKS, APP_LOG_WARNING, __VA_ARGS__)
