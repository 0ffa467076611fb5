// What remote phone books, hosted directories and hosted call logs have in common: where a download stands, how it
// ended, and what a list request answers.
#pragma once

/// How the download of a hosted list ended, as the notifications of its end carry it.
enum HostedLoadResult : int
{
    HOSTED_LOAD_FAILED = 0,
    HOSTED_LOAD_OK = 1,
    HOSTED_LOAD_UNAUTHORIZED = 401, ///< the worker's TA_UNAUTHORIZED, passed on
};

namespace NS_DIRECTORY
{

/// Of one remote page or one hosted list.
enum FileDownloadStatus : int
{
    FILE_STATUS_NONE = 0,
    FILE_STATUS_READY = 1, ///< the only status from which a download starts
    FILE_STATUS_DOWNLOADING = 2,
    FILE_STATUS_LOADED = 3,
    FILE_STATUS_FAILED = 4,
    FILE_STATUS_CANCELLED = 5,
    FILE_STATUS_TOO_DEEP = 6, ///< remote pages only
    FILE_STATUS_NO_FILE = 7,  ///< remote pages only: there is nothing to download
};

enum NetworkListResult : int
{
    NET_LIST_OK = 0,
    NET_LIST_DOWNLOADING = 1, ///< a notification tells when to ask again
    NET_LIST_FAILED = 2,
    NET_LIST_NO_FILE = 3,
    NET_LIST_NO_REMOTE_SOURCE = 4,
    NET_LIST_NO_URL = 5,
    NET_LIST_NO_HOSTED_SOURCE = 6,
    NET_LIST_NO_NETWORK = 7,
    NET_LIST_CANCELLED = 8,
    NET_LIST_TOO_DEEP = 9,
    NET_LIST_ERROR = 11, ///< bad arguments, an unknown page, or a window outside the list
};

bool IsNetworkConnected();

} // namespace NS_DIRECTORY
