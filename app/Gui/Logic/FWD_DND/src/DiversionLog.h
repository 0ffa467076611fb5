#pragma once

#include <logsink/Log.h>

constexpr int LOG_MODULE_DIVERSION = 29;

#define DIVERSION_LOG(...) app_log(LOG_MODULE_DIVERSION, APP_LOG_INFO, __VA_ARGS__)
#define DIVERSION_WARNING(...) app_log(LOG_MODULE_DIVERSION, APP_LOG_WARNING, __VA_ARGS__)
