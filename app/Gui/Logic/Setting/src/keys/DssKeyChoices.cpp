// The two lists in which the key pages offer the key types.

#include <prefs/DssKeyController.h>

#include <keypanel/DssKeyTypeNames.h>

#include <span>

namespace NS_SETTING
{
namespace
{

constexpr std::string_view TYPE_NAMES[KEY_TYPE_LIST_SIZE] = {
    "N/A",       "",    "SpeedDial", "Intercom", "Line",  "BLF",      "BLFList",   "URL",          "ShareLine",
    "URLRecord", "ACD", "Meet-me",   "Hoteling", "Trace", "DispCode", "Emergency", "RetrievePark",
};

constexpr std::string_view EVENT_NAMES[KEY_EVENT_LIST_SIZE] = {
    "Conference", "Forward",    "Transfer",       "Hold",        "DND",         "Redial",      "CallReturn",
    "SMS",        "PickUp",     "CallPark",       "DTMF",        "VoiceMail",   "GroupListen", "Init-Wiz",
    "Prefix",     "PublicHold", "PrivateHold",    "XMLGroup",    "GroupPickUp", "Paging",      "Record",
    "LDAP",       "LocalGroup", "BroadSoftGroup", "Directories", "XMLBrowser",  "KeyGuard",    "HotDesking",
};

/// Newer than the configurations that the shared table of names was made for.
constexpr DssKeyTypeName NEWER_TYPES[] = {{"KeyGuard", DT_KEYPAD_LOCK}, {"RetrievePark", DT_RETRIEVE_PARK}};

DssKey_Type TypeOfName(std::string_view name)
{
    for (const DssKeyTypeName& row : NEWER_TYPES)
    {
        if (row.name == name)
            return row.eType;
    }
    return DssKeyTypeFromName(name);
}

int FindType(std::span<const std::string_view> names, int nType)
{
    for (size_t uPosition = 0; uPosition < names.size(); ++uPosition)
    {
        if (TypeOfName(names[uPosition]) == nType)
            return static_cast<int>(uPosition);
    }
    return -1;
}

std::string NameAt(std::span<const std::string_view> names, int nPosition)
{
    const auto uPosition = static_cast<size_t>(nPosition);
    return uPosition < names.size() ? std::string(names[uPosition]) : "";
}

} // namespace

std::string CDssKeyController::GetDssKeyNameByType(int nPosition, bool bKeyEvent) const
{
    return bKeyEvent ? NameAt(EVENT_NAMES, nPosition) : NameAt(TYPE_NAMES, nPosition);
}

int CDssKeyController::GetDssKeyType(const std::string& strName) const
{
    return TypeOfName(strName);
}

bool CDssKeyController::MapDssKeyTypeToUI(int nType, int& nPosition) const
{
    nPosition = FindType(TYPE_NAMES, nType);
    if (nPosition >= 0)
        return false;

    nPosition = FindType(EVENT_NAMES, nType);
    return true;
}

} // namespace NS_SETTING
