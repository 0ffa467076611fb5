// The remote phone book's items as its callers see them: copies, which belong to whoever holds them.
#pragma once

#include <list>
#include <string>
#include <vector>

enum RemoteItemType : int
{
    REMOTE_ITEM_NONE = 0, ///< page keys have no kind of their own
    REMOTE_ITEM_MENU = 1,
    REMOTE_ITEM_UNIT = 2,
    REMOTE_ITEM_HOT_KEY = 3,
};

/// A menu, or a directory entry with its numbers.
struct ContactRemoteItemData
{
    int nType = REMOTE_ITEM_NONE;
    std::string strName;
    std::list<std::string> listNumber;
    std::string strExtra;

    void Reset() { *this = {}; }
};

/// A window of a page. The caller sets the first row and the count (0 for all); the model appends the rows and sets
/// the number of rows on the whole page.
struct ContactRemoteListData
{
    std::list<ContactRemoteItemData> listItem;
    int nIndexFrom = 0;
    int nCountToGet = 0;
    int nSelectedIndex = -1;
    int nTotalCount = 0;
    bool bHasNextPage = false;
    bool bHasPrevPage = false;

    void Reset() { *this = {}; }
};

struct RemoteSearchItemData
{
    std::string strName;
    int nType = REMOTE_ITEM_NONE;
    std::vector<std::string> vecNumber;

    void Reset() { *this = {}; }
};

/// A search and its answer. The caller sets the key and the window; the search appends the hits and sets the total.
struct RemoteSearchListData
{
    std::list<RemoteSearchItemData> listResult;
    std::string strKey;
    int nFromIndex = 0;
    int nCountToGet = 0;
    int nTotalCount = 0;

    void Reset() { *this = {}; }
};
