#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_MENU = 57;

#define MENU_INFO(...) app_log(LOG_MODULE_MENU, APP_LOG_INFO, __VA_ARGS__)
