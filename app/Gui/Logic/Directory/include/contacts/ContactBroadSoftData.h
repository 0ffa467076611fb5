// The hosted directory's entries as its callers see them: copies, which belong to whoever holds them.
#pragma once

#include <list>
#include <string>

enum BroadSoftItemType : int
{
    BST_ITEM_NONE = 0,
    BST_ITEM_GROUP = 1,
    BST_ITEM_PERSONAL = 2,
    BST_ITEM_COMMON = 3,
    BST_ITEM_ENTERPRISE = 4,
    BST_ITEM_CUSTOM = 5,
};

/// One entry, or the criteria of a search on the server. Criteria are the name, number, extension, mobile number,
/// e-mail address and department.
struct ContactBroadSoftItemData
{
    int nType = BST_ITEM_NONE;
    std::string strName; ///< "First,Last", except in the personal directory and the common lists
    std::string strNumber;
    std::string strUserId;
    std::string strGroupId;
    std::string strExtension;
    std::string strMobile;
    std::string strYahooId;
    std::string strPaper;
    std::string strEmailAddress;
    std::string strTitle;
    std::string strLocation;
    std::string strAddressLine1;
    std::string strAddressLine2;
    std::string strCity;
    std::string strState;
    std::string strZip;
    std::string strSpare;
    std::string strDepartment;
    std::string strImpId;

    void Reset() { *this = {}; }
};

/// A window of a list. The caller sets the first row and the count (0 for all); the model appends the rows and sets
/// the size of the whole list.
struct ContactBroadSoftListData
{
    std::list<ContactBroadSoftItemData> listItem;
    int nIndexFrom = 0;
    int nCountToGet = 0;
    int nTotalCount = 0;

    void Reset() { *this = {}; }
};
