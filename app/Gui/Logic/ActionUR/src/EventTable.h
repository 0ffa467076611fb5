#pragma once

namespace NS_AU
{

struct EventRow
{
    int nEvent;
    const char* pszUrlKey;              ///< The setting that holds the administrator's URL.
    const char* pszControllerPath = ""; ///< Empty for an event that the remote controller is not told.
    const char* pszControllerQuery = "";
};

/// Null for a number that is no ACTION_URL_EVENT.
const EventRow* FindEvent(int nEvent);

} // namespace NS_AU
