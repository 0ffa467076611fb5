#pragma once

#include <kvamsg/KvaMsgHandler.h>
#include <logsink/Log.h>

#include <pugixml.hpp>

inline constexpr int PRESENCE_LOG_MODULE = 64;

#define PRESENCE_ERROR(...) app_log(PRESENCE_LOG_MODULE, APP_LOG_ERROR, __VA_ARGS__)
#define PRESENCE_WARN(...) app_log(PRESENCE_LOG_MODULE, APP_LOG_WARNING, __VA_ARGS__)
#define PRESENCE_INFO(...) app_log(PRESENCE_LOG_MODULE, APP_LOG_INFO, __VA_ARGS__)
#define PRESENCE_DEBUG(...) app_log(PRESENCE_LOG_MODULE, APP_LOG_DEBUG, __VA_ARGS__)

inline void NotifyScreens(unsigned uNotification)
{
    KvaMsgHandler_NotifyApp(false, uNotification, 0, 0);
}

/// The child of that name. Its absence is logged under the label, unless the parent was missing already.
inline pugi::xml_node RequiredChild(const pugi::xml_node& parent, const char* pszName, const char* pszLabel = nullptr)
{
    const pugi::xml_node child = parent.child(pszName);
    if (parent && !child)
        PRESENCE_ERROR("%s node empty!", pszLabel != nullptr ? pszLabel : pszName);
    return child;
}
