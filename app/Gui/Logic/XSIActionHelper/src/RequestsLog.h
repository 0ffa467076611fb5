#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_HOSTED_REQUESTS = 41;

#define XSI_INFO(...) app_log(LOG_MODULE_HOSTED_REQUESTS, APP_LOG_INFO, __VA_ARGS__)
