/*
 * Turns the written name of a key type into its DssKey_Type by a linear search through one
 * constexpr table. Nothing needs setting up first, and a constant name can be resolved at compile
 * time.
 */
#pragma once

#include <keypanel/DssKeyTypes.h>

#include <string_view>

// The names of the key types. All is inline, since cfgmigrate needs it without loading the library.

struct DssKeyTypeName
{
    std::string_view name;
    DssKey_Type eType;
};

// Types without a row, such as DT_HISTORY or DT_MENU, cannot be reached by name. The rows ascend
// by type number, but the search does not rely on that; the names must differ, since the first
// match wins.
inline constexpr DssKeyTypeName kDssKeyTypeNames[] = {
    {"N/A", DT_NA},
    {"Conference", DT_CONFERENCE},
    {"Forward", DT_FORWARD},
    {"Transfer", DT_TRANSFER},
    {"Hold", DT_HOLD},
    {"DND", DT_DND},
    {"Redial", DT_REDIAL},
    {"CallReturn", DT_CALL_RETURN},
    {"SMS", DT_SMS},
    {"PickUp", DT_PICKUP},
    {"CallPark", DT_CALL_PARK},
    {"DTMF", DT_DTMF},
    {"VoiceMail", DT_VOICE_MAIL},
    {"SpeedDial", DT_SPEED_DIAL},
    {"Intercom", DT_INTERCOM},
    {"Line", DT_LINE},
    {"BLF", DT_BLF},
    {"URL", DT_URL},
    {"GroupListen", DT_GROUP_LISTEN},
    {"PublicHold", DT_PUBLIC_HOLD},
    {"PrivateHold", DT_PRIVATE_HOLD},
    {"ShareLine", DT_SHARE_LINE},
    {"XMLGroup", DT_XML_GROUP},
    {"GroupPickUp", DT_GROUP_PICKUP},
    {"Paging", DT_PAGING},
    {"Record", DT_RECORD},
    {"XMLBrowser", DT_XML_BROWSER},
    {"HotDesking", DT_HOT_DESKING},
    {"URLRecord", DT_URL_RECORD},
    {"LDAP", DT_LDAP},
    {"BLFList", DT_BLF_LIST},
    {"Prefix", DT_PREFIX},
    {"Init-Wiz", DT_INITWIZ},
    {"ACD", DT_ACD},
    {"LocalGroup", DT_LOCAL_GROUP},
    {"BroadSoftGroup", DT_BROADSOFT_GROUP},
    {"Meet-me", DT_MEET_ME},
    {"Hoteling", DT_HOTELING},
    {"Trace", DT_ACD_TRACE},
    {"DispCode", DT_DISPOSITION_CODE},
    {"Emergency", DT_EMERGENCY_ESCALATION},
    {"Directories", DT_FAVORITES},
};

/// Case matters. An unknown name gives DT_NA.
constexpr DssKey_Type DssKeyTypeFromName(std::string_view name)
{
    for (const DssKeyTypeName& row : kDssKeyTypeNames)
    {
        if (row.name == name)
            return row.eType;
    }
    // The row "N/A" gives the same value, so the result does not tell an unknown name from a key
    // without a function: "blf" ends here, while "BLF" gives DT_BLF.
    return DT_NA;
}
