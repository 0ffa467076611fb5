/*
 * CC_LOG logs at info level under call completion's module number.
 */
#pragma once

#include <logsink/Log.h>

constexpr int LOG_MODULE_CALL_COMPLETION = 18;

#define CC_LOG(...) app_log(LOG_MODULE_CALL_COMPLETION, APP_LOG_INFO, __VA_ARGS__)
