#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_SHARED_LINE = 53;
inline constexpr int LOG_MODULE_SHARED_LINE_PARK = 15;

#define SCA_INFO(...) app_log(LOG_MODULE_SHARED_LINE, APP_LOG_INFO, __VA_ARGS__)
#define SCA_DEBUG(...) app_log(LOG_MODULE_SHARED_LINE, APP_LOG_DEBUG, __VA_ARGS__)
#define SCA_WARN(...) app_log(LOG_MODULE_SHARED_LINE, APP_LOG_WARNING, __VA_ARGS__)
