#pragma once

// A parsed page, and the records of the pages that act without being shown.

#include <pushpages/PageData.h>

#include <variant>

struct ExecuteAttr
{
    bool beep = true;
};

struct ExecuteItem
{
    std::string uri;
};

struct XBExecuteData
{
    ExecuteAttr attr;
    std::vector<ExecuteItem> items;
};

inline constexpr int STATUS_DEFAULT_TIMEOUT_SECONDS = 30;

struct StatusAttr
{
    bool beep = true;
    bool wrapList = true;
    int timeout = STATUS_DEFAULT_TIMEOUT_SECONDS; ///< 0 keeps the lines until they are replaced
    std::string sessionId;
};

struct XBStatusData
{
    StatusAttr attr;
    std::vector<StatusItem> items; ///< none of them without a text
};

enum CONFIG_TYPE : int
{
    CONFIG_TYPE_LINES = 0,    ///< each item's value is a whole line of a provisioning file
    CONFIG_TYPE_INI_KEYS = 1, ///< each item names an ini file, a section and a key
};

struct ConfigAttr
{
    bool beep = true;
};

struct ConfigItem
{
    std::string szPath;
    std::string szSection;
    std::string szParam;
    std::string szValue;
};

struct XBConfigData
{
    CONFIG_TYPE configType = CONFIG_TYPE_LINES;
    ConfigAttr attr;
    std::vector<ConfigItem> items;
};

struct XMLParseData
{
    XML_ELEMENT_TYPE type = XET_NONE;
    size_t fileBytes = 0; ///< of the page's file
    std::variant<XBTextMenuData, XBTextScreenData, XBInputData, XBDirectoryData, XBExecuteData, XBStatusData,
                 XBConfigData, XBImageScreenData, XBFormattedTextData>
        data;
};

/// The largest page file that is parsed, whoever wrote it.
inline constexpr size_t XB_MAX_PAGE_BYTES = 1024 * 1024;

enum PARSE_ERROR : int
{
    PARSE_OK = 0,
    PARSE_NO_FILE = 1,
    PARSE_MALFORMED = 2,
    PARSE_OVER_LIMIT = 3,
    PARSE_NO_OBJECT = 4,
    PARSE_TOO_LARGE = 5, ///< the file held more than its size said when it was measured
    PARSE_NO_TEXT = 6,
    PARSE_EMPTY_TEXT = 7,
    PARSE_REFUSED = 9,
};
