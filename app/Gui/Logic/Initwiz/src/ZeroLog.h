#pragma once

#include <firstboot/ZeroLogModules.h>
#include <logsink/Log.h>

inline constexpr int ZERO_MODEL_FILE_LOG_MODULE = 8;

#define ZERO_WARN(...) app_log(ZERO_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define ZERO_INFO(...) app_log(ZERO_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
