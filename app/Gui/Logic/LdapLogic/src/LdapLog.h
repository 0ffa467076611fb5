#pragma once

#include <logsink/Log.h>

inline constexpr int LDAP_LOG_MODULE = 34;

#define DIRQUERY_WARN(...) app_log(LDAP_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define DIRQUERY_INFO(...) app_log(LDAP_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
