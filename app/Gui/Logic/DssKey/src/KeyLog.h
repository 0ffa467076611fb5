#pragma once

#include <keypanel/DssKeyTypes.h>
#include <logsink/Log.h>

#define KEY_ERROR(...) app_log(KEY_LOG_MODULE, APP_LOG_ERROR, __VA_ARGS__)
#define KEY_WARN(...) app_log(KEY_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define KEY_INFO(...) app_log(KEY_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
#define KEY_DEBUG(...) app_log(KEY_LOG_MODULE, APP_LOG_DEBUG, __VA_ARGS__)
