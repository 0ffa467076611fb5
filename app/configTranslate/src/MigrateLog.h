#pragma once

#include <logsink/TraceStack.h>

inline constexpr int LOG_MODULE_CFGMIGRATE = 60;

#define MIGRATE_ERROR(...) app_log(LOG_MODULE_CFGMIGRATE, APP_LOG_ERROR, __VA_ARGS__)
#define MIGRATE_WARN(...) app_log(LOG_MODULE_CFGMIGRATE, APP_LOG_WARNING, __VA_ARGS__)
#define MIGRATE_INFO(...) app_log(LOG_MODULE_CFGMIGRATE, APP_LOG_INFO, __VA_ARGS__)
