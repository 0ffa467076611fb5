#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_SUNDRY = 22;

#define CU_INFO(...) app_log(LOG_MODULE_SUNDRY, APP_LOG_INFO, __VA_ARGS__)
#define CU_WARN(...) app_log(LOG_MODULE_SUNDRY, APP_LOG_WARNING, __VA_ARGS__)
#define CU_ERROR(...) app_log(LOG_MODULE_SUNDRY, APP_LOG_ERROR, __VA_ARGS__)
