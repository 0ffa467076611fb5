#include "RingSelection.h"

#include "RoutineSupport.h"
#include "TextScanner.h"

#include <contacts/DirectoryApi.h>
#include <kva/DeviceFiles.h>
#include <misc/FileList.h>
#include <misc/Text.h>
#include <sundry/PathHider.h>

#include <vector>

namespace
{

const std::string USER_SOUND_FOLDER = "/data/userdata/sound/";
const std::string SYSTEM_SOUND_FOLDER = "/phone/resource/sysdata/sound/";
/// The standard ring cadences.
const std::string SYSTEM_RING_FOLDER = "/phone/resource/sysdata/ring/";
const std::string DEFAULT_RING = "Ring1.wav";

constexpr char RINGTONE_PREFIX[] = "ringtone-";
constexpr char CADENCE_PREFIX[] = "Bellcore-dr";
constexpr char MELODY_PREFIX[] = "MyMelody";

using RingList = std::vector<std::string>;

RingList GetRingFileByPath(const std::string& strFolder)
{
    std::list<std::string> listFiles;
    CommonAPI_FindFilesInDirectory(&listFiles, strFolder, ".wav,.WAV", false, false);
    listFiles.sort();
    return {listFiles.begin(), listFiles.end()};
}

/// Rings count from 1. Empty when the list has no such entry.
std::string EntryOf(const RingList& rings, int iNumber)
{
    return iNumber >= 1 && static_cast<size_t>(iNumber) <= rings.size() ? rings[iNumber - 1] : std::string();
}

/// The user's file of a name wins over the built-in one.
std::string GetRingPathByName(const std::string& strName, const std::string& strSystemFolder)
{
    if (strName.empty())
        return {};

    for (const std::string& strPath : {USER_SOUND_FOLDER + strName, strSystemFolder + strName})
    {
        if (DeviceFiles::IsFile(strPath))
            return strPath;
    }
    return USER_SOUND_FOLDER + DEFAULT_RING;
}

std::string IfExists(const std::string& strPath)
{
    return DeviceFiles::IsFile(strPath) ? strPath : std::string();
}

std::optional<int> NumberAfter(const char* pszPrefix, const char* pszText)
{
    CTextScanner scanner(pszText);
    return scanner.Skip(pszPrefix) ? scanner.Number() : std::nullopt;
}

} // namespace

std::string GetRingOfContact(const char* pszNumber)
{
    const std::string strRing = Directory_GetContactRingByNumber(pszNumber, "");
    return EqualsNoCase(strRing, "default") ? std::string() : IfExists(strRing);
}

std::string GetRingOfAlertInfo(const sipua_ext_user_info_t& caller)
{
    const std::optional<int> cadence = NumberAfter(CADENCE_PREFIX, caller.ring_name);
    if (cadence && IsSettingOn(cfg::AlertInfo))
    {
        const std::string strName = EntryOf(GetRingFileByPath(SYSTEM_RING_FOLDER), *cadence);
        if (!strName.empty())
            return IfExists(GetRingPathByName(strName, SYSTEM_RING_FOLDER));
    }

    for (const char* pszPrefix : {RINGTONE_PREFIX, CADENCE_PREFIX, MELODY_PREFIX})
    {
        if (const std::optional<int> number = NumberAfter(pszPrefix, caller.ring_name))
            return IfExists(
                GetRingPathByName(EntryOf(GetRingFileByPath(SYSTEM_SOUND_FOLDER), *number), SYSTEM_SOUND_FOLDER));
    }
    return {};
}

std::string GetRingOfAccount(const std::string& strSetting)
{
    if (strSetting.empty() || EqualsNoCase(strSetting, "default") || EqualsNoCase(strSetting, "common"))
        return {};

    const bool bBareName = strSetting.find_first_of(":/") == std::string::npos;
    std::string strPath = bBareName ? "Resource:" + strSetting : strSetting;
    return IfExists(CommonUnits_Hide2Real(strPath, PH_RING));
}

std::string GetRingOfPhone()
{
    const std::string strPath = GetRingOfAccount(configParser_GetConfigString(cfg::CurrentRing));
    return strPath.empty() ? SYSTEM_SOUND_FOLDER + DEFAULT_RING : strPath;
}

std::string GetRingByIndex(int iIndex)
{
    if (iIndex == 0)
        return SYSTEM_SOUND_FOLDER + DEFAULT_RING;

    RingList rings = GetRingFileByPath(SYSTEM_SOUND_FOLDER);
    const RingList userRings = GetRingFileByPath(USER_SOUND_FOLDER);
    rings.insert(rings.end(), userRings.begin(), userRings.end());

    const std::string strName = EntryOf(rings, iIndex);
    return GetRingPathByName(strName.empty() ? DEFAULT_RING : strName, SYSTEM_SOUND_FOLDER);
}

bool HasRingURL(const sipua_ext_user_info_t& caller)
{
    return std::string_view(caller.ring_source) == "Alert-Info";
}

TONE_TYPE GetToneOfRingName(const char* pszRing)
{
    switch (NumberAfter(RINGTONE_PREFIX, pszRing).value_or(NumberAfter(CADENCE_PREFIX, pszRing).value_or(1)))
    {
    case 1:
        return IsSettingOn(cfg::AlertInfo) ? TONE_CALL_WAITING_ALERT_INFO : TONE_CALL_WAITING_1;
    case 2:
        return TONE_CALL_WAITING_2;
    case 3:
        return TONE_CALL_WAITING_3;
    case 4:
        return TONE_CALL_WAITING_4;
    default:
        return TONE_CALL_WAITING_1;
    }
}
