#pragma once

// Manages the Anywhere locations of one line on its hosted server. Requests return at once and end in one of the
// notifications below. The cache follows list and modify answers only: after adding or deleting, ask for the list
// again. GUI thread only.

#include <reachme/Location.h>

enum ANYWHERE_ACTION : int
{
    ANYWHERE_ACTION_NONE = 0,
    ANYWHERE_ACTION_LIST = 1,
    ANYWHERE_ACTION_DETAIL = 2,
    ANYWHERE_ACTION_DELETE = 3,
    ANYWHERE_ACTION_MODIFY = 4,
    ANYWHERE_ACTION_ADD = 5,
    ANYWHERE_ACTION_QUERY_EXIST = 6,
};

inline constexpr unsigned ANYWHERE_NOTIFY_LIST_READ = 2568;
/// For each request that fails: wParam the ANYWHERE_ACTION, lParam the error code.
inline constexpr unsigned ANYWHERE_NOTIFY_FAILED = 2569;
/// Once for a batch, and only when all of it has succeeded; so is ANYWHERE_NOTIFY_MODIFIED.
inline constexpr unsigned ANYWHERE_NOTIFY_DELETED = 2571;
inline constexpr unsigned ANYWHERE_NOTIFY_ADDED = 2572;
inline constexpr unsigned ANYWHERE_NOTIFY_MODIFIED = 2573;
/// For these two wParam is 1 when the answer held a location.
inline constexpr unsigned ANYWHERE_NOTIFY_EXIST_ANSWERED = 2574;
inline constexpr unsigned ANYWHERE_NOTIFY_DETAIL_READ = 2575;

/// The account whose server the requests go to. Set it before the first one.
void AnyWhere_SetLineID(int nLineID);
int AnyWhere_GetLineID();
/// With the scheme. Holds until a request reads the line's settings again.
void AnyWhere_SetHost(const std::string& strHost);
void AnyWhere_SetTemporalDirPath(const std::string& strFolder);

/// Empties the cache. True when the request is under way.
bool AnyWhere_RequestAllLocationList();
void AnyWhere_RequestLocationDetail(const std::string& strNumber);
void AnyWhere_RequestQueryLocationExist(const std::string& strNumber);
void AnyWhere_RequestAddLocation(const SAYWLocation& location);
/// `strNumber` is the one that the server knows; the location may have a new one.
void AnyWhere_RequestModifyLocation(const std::string& strNumber, const SAYWLocation& location);
/// Pairs numbers and locations by position, blocking for 2 ms after each. False when there is no pair.
bool AnyWhere_RequestModifyMutilLocations(const std::vector<std::string>& vecNumbers,
                                          const SAYWLocationArray& locations);
void AnyWhere_RequestDeleteLocation(const std::string& strNumber);
/// Deletes the cached locations, blocking for 20 ms after each.
void AnyWhere_RequestDeleteAllLocation();

/// A cancelled request brings no notification, though it may still reach the server.
void AnyWhere_CancelLatestRequest();
void AnyWhere_CancelAllRequest();

void AnyWhere_GetAllLocationsQueryResultList(SAYWLocationArray& locations);
int AnyWhere_GetCachedLocationCount();
bool AnyWhere_GetCachedLocationInfoByNumber(const std::string& strNumber, SAYWLocation& location);
/// Compares with the cached numbers less one leading "0".
bool AnyWhere_CheckNumberExit(const char* pszNumber);
/// The answer to the last detail request or existence query; false when it has no number.
bool AnyWhere_GetLocationDetailQueryResult(SAYWLocation& location);
