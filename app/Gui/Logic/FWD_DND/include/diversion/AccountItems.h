#pragma once

// Where the configuration keeps forward and DND, for the phone and for each account. The settings pages write the
// same items.

#include <diversion/Forward.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/Keys.h>

struct ForwardItems
{
    ForwardType eKind;
    const char* pszEnable;
    const char* pszTarget;
    const char* pszOnCode;
    const char* pszOffCode;
};

inline constexpr ForwardItems FORWARD_ITEMS[] = {
    {FWD_ALWAYS, "AF_Enable", "AF_Target", "AF_On_Code", "AF_Off_Code"},
    {FWD_BUSY, "BF_Enable", "BF_Target", "BF_On_Code", "BF_Off_Code"},
    {FWD_NO_ANSWER, "TF_Enable", "TF_Target", "TF_On_Code", "TF_Off_Code"},
};

/// The phone-wide forward, as configuration keys.
inline constexpr ForwardItems PHONE_FORWARD_ITEMS[] = {
    {FWD_ALWAYS, cfg::AlwaysForwardSwitch, cfg::AlwaysForwardTarget, cfg::AlwaysForwardOnCode,
     cfg::AlwaysForwardOffCode},
    {FWD_BUSY, cfg::BusyForwardSwitch, cfg::BusyForwardTarget, cfg::BusyForwardOnCode, cfg::BusyForwardOffCode},
    {FWD_NO_ANSWER, cfg::NoAnswerForwardSwitch, cfg::NoAnswerForwardTarget, cfg::NoAnswerForwardOnCode,
     cfg::NoAnswerForwardOffCode},
};

/// Stored files have no prefix on this one, and it counts rings.
inline constexpr char RING_COUNT_ITEM[] = "Timeout";

inline constexpr char DND_SWITCH_ITEM[] = "DND";
inline constexpr char DND_ON_CODE_ITEM[] = "DND_On_Code";
inline constexpr char DND_OFF_CODE_ITEM[] = "DND_Off_Code";

inline regSection* OpenForwardSection(int nAccountId)
{
    return registryOpen(cfg::kUserIni, ("Account" + std::to_string(nAccountId)).c_str());
}

inline regSection* OpenDndSection(int nAccountId)
{
    return registryOpen(cfg::kUserIni, ("DNDAccount" + std::to_string(nAccountId)).c_str());
}
