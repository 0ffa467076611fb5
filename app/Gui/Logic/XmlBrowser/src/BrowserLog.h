#pragma once

#include <logsink/Log.h>

inline constexpr int XB_LOG_MODULE = 39;

#define XB_WARN(...) app_log(XB_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define XB_INFO(...) app_log(XB_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
#define XB_DEBUG(...) app_log(XB_LOG_MODULE, APP_LOG_DEBUG, __VA_ARGS__)
#define XB_NULL_POINTER(pszSource) XB_INFO("Unexpected NULL pointer ! File:[%s] Line:[%d]\n", pszSource, __LINE__)
