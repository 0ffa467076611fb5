#pragma once

// The states of an appearance, and the text in which the server reports them.

#include <sharedline/SharedLineData.h>

#include <string_view>

/// No server has more; the bound keeps a wild index from growing the table of states without end. As a sound report
/// names each appearance once, it also bounds the appearances that one report may bring.
inline constexpr int MAX_APPEARANCE_INDEX = 1000;

inline constexpr std::string_view APPEARANCE_INDEX_FIELD = "appearance-index=";

struct AppearanceState
{
    BLF_STATUS_CODE eStatus;
    std::string_view keyword;
    int nPriority; ///< of several states on one key, the lowest shows
    DSSKEY_LIGHT eLight;
};

/// That of CN_SCA_STATUS_NONE for a code that is no appearance's.
const AppearanceState& DescribeAppearanceState(BLF_STATUS_CODE eStatus);

/// The appearances that have a usable index, in the order of the text; the first MAX_APPEARANCE_INDEX of them.
std::vector<SCA_Info> ParseAppearances(std::string_view text);
