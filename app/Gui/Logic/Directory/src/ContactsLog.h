#pragma once

#include <logsink/Log.h>

inline constexpr int CONTACTS_LOG_MODULE = 6;

#define CONTACTS_WARN(...) app_log(CONTACTS_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define CONTACTS_INFO(...) app_log(CONTACTS_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
