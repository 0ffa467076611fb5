#pragma once

#include <logsink/Log.h>

#define ACCOUNT_LOG(...) app_log(LOG_MODULE_ACCOUNT, APP_LOG_INFO, __VA_ARGS__)

constexpr int LOG_MODULE_ACCOUNT = 11;
