/*
 * ACD_INFO logs at info level under the call centre's module number.
 */
#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_CALL_CENTER = 17;

#define ACD_INFO(...) app_log(LOG_MODULE_CALL_CENTER, APP_LOG_INFO, __VA_ARGS__)
