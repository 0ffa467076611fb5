#pragma once

#include <logsink/Log.h>

inline constexpr int INITWIZ_LOG_MODULE = 43;
inline constexpr int INITWIZ_NETWORK_LOG_MODULE = 42;

#define INITWIZ_WARN(...) app_log(INITWIZ_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define INITWIZ_DEBUG(...) app_log(INITWIZ_LOG_MODULE, APP_LOG_DEBUG, __VA_ARGS__)
#define INITWIZ_NETWORK_INFO(...) app_log(INITWIZ_NETWORK_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
