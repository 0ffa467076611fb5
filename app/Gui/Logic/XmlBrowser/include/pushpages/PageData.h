#pragma once

// What the parser makes of a page that the screens show. Texts are UTF-8 and come straight from the network.

#include <ZVSTL/ZVVector.h>

#include <string>
#include <vector>

enum XML_ELEMENT_TYPE : int
{
    XET_NONE = 0,
    XET_TEXT_MENU = 1,
    XET_TEXT_SCREEN = 2,
    XET_INPUT_SCREEN = 3,
    XET_DIRECTORY = 4,
    XET_EXECUTE = 5,
    XET_STATUS = 6,
    XET_CONFIGURATION = 7,
    XET_IMAGE_MENU = 8,
    XET_IMAGE_SCREEN = 9,
    XET_FORMATTED_TEXT = 10,
};

enum XB_SOFTKEY_TYPE : int
{
    XB_SOFTKEY_NONE = 0, ///< a position that the page leaves out
    XB_SOFTKEY_EXIT = 1,
    XB_SOFTKEY_SELECT = 2,
    XB_SOFTKEY_DIAL = 3,
    XB_SOFTKEY_SUBMIT = 4,
    XB_SOFTKEY_PREVIOUS = 5,
    XB_SOFTKEY_NEXT = 6,
    XB_SOFTKEY_MORE = 7,
    XB_SOFTKEY_DOT = 8,
    XB_SOFTKEY_BACKSPACE = 9,
    XB_SOFTKEY_NEXT_SPACE = 10,
    XB_SOFTKEY_CHANGE_MODE = 11,
    XB_SOFTKEY_EMPTY = 12,
    XB_SOFTKEY_CUSTOM = 13, ///< runs its URI
};

enum X_FONT_TYPE : int
{
    X_FONT_SMALL = 0,
    X_FONT_NORMAL = 1,
    X_FONT_DOUBLE = 2,
    X_FONT_LARGE = 3, ///< bigger than double
};

enum TEXT_FONT_ALIGN : int
{
    TEXT_ALIGN_LEFT = 0,
    TEXT_ALIGN_CENTER = 1,
    TEXT_ALIGN_RIGHT = 2,
    TEXT_ALIGN_UNSET = 4, ///< drawn centred
};

enum TEXT_FONT_COLOR : int
{
    TEXT_COLOR_WHITE = 0,
    TEXT_COLOR_BLACK = 1,
    TEXT_COLOR_RED = 2,
    TEXT_COLOR_GREEN = 3,
    TEXT_COLOR_BROWN = 4,
    TEXT_COLOR_BLUE = 5,
    TEXT_COLOR_MAGENTA = 6,
    TEXT_COLOR_CYAN = 7,
    TEXT_COLOR_LIGHT_GRAY = 8,
    TEXT_COLOR_DARK_GRAY = 9,
    TEXT_COLOR_LIGHT_RED = 10,
    TEXT_COLOR_LIGHT_GREEN = 11,
    TEXT_COLOR_YELLOW = 12,
    TEXT_COLOR_LIGHT_BLUE = 13,
    TEXT_COLOR_LIGHT_MAGENTA = 14,
    TEXT_COLOR_LIGHT_CYAN = 15,
};

enum MENU_STYLE : int
{
    MENU_STYLE_NUMBERED = 0,
    MENU_STYLE_NONE = 1,
    MENU_STYLE_RADIO = 2,
};

enum INPUT_TYPE : int
{
    INPUT_TYPE_IP = 0,
    INPUT_TYPE_STRING = 1,
    INPUT_TYPE_NUMBER = 2,
    INPUT_TYPE_TIME_US = 3,
    INPUT_TYPE_TIME_INT = 4,
    INPUT_TYPE_DATE_US = 5,
    INPUT_TYPE_DATE_INT = 6,
    INPUT_TYPE_EMPTY = 7, ///< never editable
};

enum INPUT_LANGUAGE : int
{
    INPUT_LANGUAGE_ENGLISH = 0,
    INPUT_LANGUAGE_FRENCH = 1,
    INPUT_LANGUAGE_GERMAN = 2,
    INPUT_LANGUAGE_ITALIAN = 3,
    INPUT_LANGUAGE_SPANISH = 4,
};

enum INPUT_DISPLAY_MODE : int
{
    INPUT_DISPLAY_NORMAL = 0,    ///< each prompt above its field
    INPUT_DISPLAY_CONDENSED = 1, ///< beside it
};

enum IMAGE_MODE : int
{
    IMAGE_MODE_NORMAL = 1,
    IMAGE_MODE_FULL_SCREEN = 2,
};

/// For either axis.
enum IMAGE_ALIGN : int
{
    IMAGE_ALIGN_START = 0,
    IMAGE_ALIGN_CENTER = 1,
    IMAGE_ALIGN_END = 2,
};

/// A fetched picture goes from downloading through scaling to ready, unless one of the two fails.
enum IMAGE_STATE : int
{
    IMAGE_DOWNLOADING = 0,
    IMAGE_SCALING = 1,
    IMAGE_DOWNLOAD_FAILED = 2,
    IMAGE_SCALING_FAILED = 3,
    IMAGE_READY = 4,
};

inline constexpr int XB_DEFAULT_TIMEOUT_SECONDS = 45;
/// Of a TextScreen's text, the longest running text that the browser shows.
inline constexpr size_t XB_MAX_TEXT_BYTES = 2000;

struct SoftkeyParam
{
    XB_SOFTKEY_TYPE type = XB_SOFTKEY_NONE;
    std::string label;
    std::string uri;
};

/// By position, up to the last one that the page defines.
using SoftkeySet = ZVVector<SoftkeyParam>;

struct MenuItem
{
    std::string prompt;
    std::string uri;
    std::string dial;
    std::string selection;
};

struct DirMenuItem
{
    std::string prompt;
    std::string uri; ///< the number to dial
};

struct InputField
{
    INPUT_TYPE type = INPUT_TYPE_STRING;
    bool password = false;
    bool editable = true;
    std::string prompt;
    std::string parameter;
    std::string selection;
    std::string defaultText;
};

struct ImageItem
{
    IMAGE_ALIGN verticalAlign = IMAGE_ALIGN_CENTER;
    IMAGE_ALIGN horizontalAlign = IMAGE_ALIGN_CENTER;
    std::string url;
    std::string localPath; ///< empty when the URL ends in no usable file name
    bool fetch = false;    ///< false for a picture that was put on the phone beforehand
    IMAGE_STATE state = IMAGE_READY;
    int width = 0;
    int height = 0;
};

struct XURIItem
{
    std::string uri;
    char key = 0;
};

/// What the dial-pad keys do on an image page.
struct XURIList
{
    std::string base;
    std::vector<XURIItem> items;
};

struct LineData
{
    X_FONT_TYPE size = X_FONT_NORMAL;
    TEXT_FONT_ALIGN align = TEXT_ALIGN_UNSET;
    TEXT_FONT_COLOR color = TEXT_COLOR_BLACK;
    std::string text;
};

struct StatusItem
{
    X_FONT_TYPE size = X_FONT_NORMAL;
    TEXT_FONT_ALIGN align = TEXT_ALIGN_LEFT;
    TEXT_FONT_COLOR color = TEXT_COLOR_BLACK;
    std::string account;
    std::string text;
    std::string iconPath;
    std::string sessionId;
};

/// The attributes of every page that is shown.
struct PageAttr
{
    bool beep = true;
    std::string cancelAction;                 ///< nothing acts on it
    int timeout = XB_DEFAULT_TIMEOUT_SECONDS; ///< without a key before the browser closes; 0 for never
    bool lockIn = false;                      ///< only the soft keys work
};

struct TitledPageAttr : PageAttr
{
    bool titleWrap = true;
    std::string title;
};

struct TextMenuAttr : TitledPageAttr
{
    int defaultIndex = 0; ///< from 0; may be negative
    MENU_STYLE style = MENU_STYLE_NUMBERED;
    bool wrapList = true;
};

struct TextScreenAttr : TitledPageAttr
{
    std::string doneAction;
    bool wrapList = true;
};

struct FormattedTextAttr : PageAttr
{
    std::string doneAction;
};

struct InputAttr : TitledPageAttr
{
    int defaultIndex = 0;
    INPUT_TYPE type = INPUT_TYPE_STRING; ///< like the password flag, for fields that do not say
    bool password = false;
    INPUT_LANGUAGE inputLanguage = INPUT_LANGUAGE_ENGLISH;
    INPUT_DISPLAY_MODE displayMode = INPUT_DISPLAY_NORMAL;
    std::string url;
};

struct DirectoryAttr : TitledPageAttr
{
    int defaultIndex = 0;
    std::string next;
    std::string previous;
};

struct ImageAttr : PageAttr
{
    std::string doneAction;
    IMAGE_MODE mode = IMAGE_MODE_NORMAL;
};

struct XBTextMenuData
{
    TextMenuAttr attr;
    std::vector<MenuItem> items;
    SoftkeySet softkeys;
};

struct XBTextScreenData
{
    TextScreenAttr attr;
    std::string text;
    SoftkeySet softkeys;
};

struct XBFormattedTextData
{
    FormattedTextAttr attr;
    std::vector<LineData> header;
    std::vector<LineData> body; ///< the part that scrolls
    std::vector<LineData> footer;
    SoftkeySet softkeys;
};

struct XBInputData
{
    InputAttr attr;
    std::vector<InputField> fields;
    SoftkeySet softkeys;
};

struct XBDirectoryData
{
    DirectoryAttr attr;
    std::vector<DirMenuItem> items;
    SoftkeySet softkeys;
};

/// For an ImageMenu as well.
struct XBImageScreenData
{
    ImageAttr attr;
    ImageItem image;
    XURIList uriList;
    SoftkeySet softkeys;
};
