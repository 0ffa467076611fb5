#pragma once

// What the XML browser and its screens say to each other. GUI thread only.

#include <pushpages/PageData.h>

#include <map>

/// Stands for the top page where an element id is asked for.
inline constexpr int XB_TOP_ELEMENT = -1;

struct XMLLogicToUIData
{
    XML_ELEMENT_TYPE type = XET_NONE;
    int elementId = XB_TOP_ELEMENT;
    void* data = nullptr; ///< the XB...Data record of that type, valid until the page is closed
};

/// Each with what its data points to.
enum XB_ACTION_TYPE : int
{
    XB_ACTION_BLANK_KEY = 12,     ///< has no effect
    XB_ACTION_OTHER_SOFTKEY = 99, ///< XBSoftkeyPress; has no effect
    XB_ACTION_EXIT = 100,         ///< closes this page
    XB_ACTION_SELECT = 101,       ///< int item
    XB_ACTION_RUN_URI = 102,      ///< the URI's characters
    XB_ACTION_DIAL = 103,         ///< int item
    XB_ACTION_LINE_KEY = 104,     ///< XBLineKeyPress
    XB_ACTION_PREVIOUS = 105,
    XB_ACTION_NEXT = 106,
    XB_ACTION_DIGIT_KEY = 107,      ///< int key
    XB_ACTION_EXIT_ALL = 109,       ///< works with any element id
    XB_ACTION_FOCUS = 110,          ///< int item
    XB_ACTION_SUBMIT = 111,         ///< XBInputValues on an InputScreen, elsewhere int item
    XB_ACTION_DOWNLOAD_DONE = 112,  ///< the characters of the file's path; null after a failure
    XB_ACTION_COMPRESS_IMAGE = 113, ///< CompressImgParam
    XB_ACTION_COMPRESS_DONE = 114,  ///< CompressImgParam
    XB_ACTION_OFF_HOOK = 117,       ///< int item
    XB_ACTION_HANDFREE = 118,       ///< int item
    XB_ACTION_STAR_OR_POUND = 119,  ///< int item; no page takes it
};

struct XBSoftkeyPress
{
    std::string uri;
    int item = 0;
};

struct XBLineKeyPress
{
    int lineKey = 0; ///< from 0
    int item = 0;
};

/// The text of each field, by its position.
using XBInputValues = std::map<int, std::string>;

enum XB_TIP_TYPE : int
{
    XB_TIP_LOADING = 1,
    XB_TIP_LOADING_IMAGE = 2,
    XB_TIP_LOAD_ERROR = 3,
    XB_TIP_IMAGE_LOAD_ERROR = 4,
    XB_TIP_NO_FILE = 5,
    XB_TIP_LAYOUT_ERROR = 6,
    XB_TIP_INVALID_URI = 8,
    XB_TIP_FILE_TOO_LARGE = 9,
    XB_TIP_IMAGE_TOO_LARGE = 10,
    XB_TIP_NO_NETWORK = 11,
    XB_TIP_TOO_MANY_ITEMS = 12,
    XB_TIP_NO_SUBMIT_URL = 13,
    XB_TIP_RESET = 15,
    XB_TIP_REBOOT = 16,
};

/// Fills in the page that `data.elementId` names, and its real id. False when there is none, and while a call keeps
/// pages off the screen.
bool xmlbrowser_GetData(XMLLogicToUIData& data);

/// True when the page took the action. It may close pages and redraw the browser before it returns.
bool xmlbrowser_OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData);
