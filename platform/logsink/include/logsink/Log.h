// The phone's log. Each library writes under its own module number. Any thread may call these.
#pragma once

#include <cstdarg>

/// The levels of syslog: the lower, the graver.
enum AppLogLevel
{
    APP_LOG_EMERGENCY = 0,
    APP_LOG_ALERT = 1,
    APP_LOG_CRITICAL = 2,
    APP_LOG_ERROR = 3,
    APP_LOG_WARNING = 4,
    APP_LOG_NOTICE = 5,
    APP_LOG_INFO = 6,
    APP_LOG_DEBUG = 7,
};

/// The module of the platform layer's own lines.
inline constexpr int LOG_MODULE_PLATFORM = 99;

/// Writes one line to standard error when the module's level lets it pass. A final newline is optional.
void app_log(int nModule, int nLevel, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));
void app_vlog(int nModule, int nLevel, const char* pszFormat, va_list args) __attribute__((format(printf, 3, 0)));
bool app_log_enabled(int nModule, int nLevel);

/// Applies a comma-separated list of "MODULE=LEVEL", where MODULE is a number or "ANY": "ANY =3, 22=7". Until then
/// every module is at `APP_LOG_WARNING`. False, and nothing changes, when the text is malformed.
bool app_log_set_levels(const char* pszSpecification);

/// Takes the lines in place of standard error, one at a time and without their newline. It must not log.
using AppLogWriter = void (*)(int nModule, int nLevel, const char* pszLine);
/// Null brings standard error back.
void app_log_set_writer(AppLogWriter pWriter);
