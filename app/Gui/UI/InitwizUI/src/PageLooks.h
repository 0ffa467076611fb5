#pragma once

#include <viewcore/SoftKey.h>

#include <array>
#include <string>

// What each page of the setup dialog shows, and which keys lead on from it.

inline constexpr char ZERO_ACTION_QUIT[] = "Quit";
inline constexpr char ZERO_ACTION_CANCEL[] = "Cancel";
inline constexpr char ZERO_ACTION_EXIT[] = "exit";
inline constexpr char ZERO_ACTION_SUBMIT[] = "submit";

enum ZeroPageType : int
{
    ZPT_UNKNOWN = -1,
    ZPT_MAIN = 0,
    ZPT_NETWORK = 1,
    ZPT_UPDATING = 2,
    ZPT_UPDATE_FAIL = 3,
    ZPT_UPDATE_FINISH = 4,
    ZPT_NETWORK_CHECK = 5,
    ZPT_NETWORK_FAIL = 6,
    ZPT_REBOOTING = 7,
    ZPT_REDIRECTOR_NOTE = 8,
    ZPT_REDIRECTOR_CONFIG = 9,
    ZPT_REDIRECTOR_FAILED = 10,
    ZPT_REDIRECTOR_FINISH = 11,
    ZPT_STATUS = 12,
};

/// What follows a page that is only shown for a moment.
enum DELAY_OPERATOR_TYPE : int
{
    DELAY_NONE = 0,
    DELAY_NETWORK_FAIL = 1,
    DELAY_UPDATE_FAIL = 2,
    DELAY_UPDATE_FINISH = 3,
};

struct ZeroSoftKey
{
    const char* pszLabel = "";
    const char* pszAction = "";
};

/// The texts are translation keys, misspelt or not.
struct ZeroPageLook
{
    ZeroPageType eType = ZPT_UNKNOWN;
    const char* pszName = "";
    const char* pszTitle = "Init Wiz";
    const char* pszText = "";
    std::array<ZeroSoftKey, SOFTKEY_COUNT> softKeys{};
    const char* pszOkAction = nullptr;
    const char* pszCancelAction = nullptr;
    DELAY_OPERATOR_TYPE eDelayed = DELAY_NONE;
};

/// A blank page for a name that is not known.
const ZeroPageLook& GetPageLook(const std::string& strName);
