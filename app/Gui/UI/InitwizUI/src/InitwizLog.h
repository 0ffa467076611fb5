/*
 * Wraps app_log so that warnings and debug lines share one log module and network information uses
 * another.
 */
#pragma once

#include <firstboot/ZeroLogModules.h>
#include <logsink/Log.h>

#define INITWIZ_WARN(...) app_log(ZERO_REDIRECT_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define INITWIZ_DEBUG(...) app_log(ZERO_REDIRECT_LOG_MODULE, APP_LOG_DEBUG, __VA_ARGS__)
#define INITWIZ_NETWORK_INFO(...) app_log(ZERO_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
