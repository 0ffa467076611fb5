#pragma once

#include <logsink/Log.h>

inline constexpr int LOG_MODULE_HOSTED_FEATURES = 16;

#define FEATURE_INFO(...) app_log(LOG_MODULE_HOSTED_FEATURES, APP_LOG_INFO, __VA_ARGS__)
#define FEATURE_WARN(...) app_log(LOG_MODULE_HOSTED_FEATURES, APP_LOG_WARNING, __VA_ARGS__)

/// Passes on whether a request has started, and logs it when it has not.
inline bool LogUnlessStarted(bool bStarted, const char* pszOperation)
{
    if (!bStarted)
        FEATURE_WARN("%s failed.\n", pszOperation);
    return bStarted;
}
