#pragma once

#include <ZVSTL/ZVList.h>
#include <keypanel/DssKeyTypes.h>

#include <string>

/// How a line key behaves when the keys fill several pages.
enum DSSKEY_LOCK_TYPE : int
{
    DSSKEY_LOCK_NONE = 0,
    DSSKEY_LOCK_FLOAT = 1,  ///< Its page comes up when it gets a call.
    DSSKEY_LOCK_LOCKED = 2, ///< It keeps its place on every page.
};

/// A label that is our own text for the key's type, and so may be translated.
inline constexpr int LABEL_KIND_DEFAULT = -1;
/// A label to show as it is. A positive kind counts the leading characters that are our own text.
inline constexpr int LABEL_KIND_CONFIGURED = 0;

/// One key as its file describes it and, once the key has filled in the rest, as the screens show it.
struct DssKeyLogicData
{
    void clear() { *this = DssKeyLogicData(); }

    int iLockType = DSSKEY_LOCK_NONE;
    DssKey_Type eKeyType = DT_UNSET;
    int iLabelKind = LABEL_KIND_DEFAULT;
    std::string strLabel;
    std::string strValue;     ///< A number, URL or code. A line key has its lock type here.
    std::string strExtension; ///< A pickup code, an intercom prefix or a conference room.
    DSSKEY_MODULE_TYPE eModuleType = DMT_NONE;
    int iStatus = DS_NONE;
    ZVList<int> listLineStatus; ///< The talk status of a line key that holds a call.
    int iEXPIndex = -1;
    int iDsskeyID = -1;   ///< The position on its panel.
    int iLine = -1;       ///< The account, with a negative one for the first that is usable; or a group key's group.
    int iLineInFile = -1; ///< As the file has it.
    DSSKEYINFO dsskeyInfo;
};
