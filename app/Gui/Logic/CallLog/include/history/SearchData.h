// The rows and pages of the call log's search and of the combined search. A search appends rows and writes the total.
#pragma once

#include <list>
#include <string>

/// One number of one party.
struct SuperSearchItemData
{
    std::string strName{};
    std::string strNumber{};

    void Reset() { *this = {}; }
};

struct SuperSearchListData
{
    std::list<SuperSearchItemData> listItem{};
    std::string strKey{}; ///< the key that the page answers
    int nFromIndex = 0;
    int nSearchCount = 0;
    int nTotalCount = 0;

    void Reset() { *this = {}; }
};

struct CallLogSearchData
{
    std::string strName{}; ///< the number, for a party without a name
    std::string strNumber{};

    void Reset() { *this = {}; }
};

struct CallLogSearchListData
{
    std::list<CallLogSearchData> listItem{};
    int nFromIndex = 0;
    int nCountToGet = 0;
    int nTotalCount = 0;

    void Reset() { *this = {}; }
};
