#pragma once

#include "../callcore/CallFixture.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <prefs/PageController.h>
#include <prefs/SettingApi.h>
#include <sundry/Status.h>

using namespace NS_SETTING;

/// The whole phone, with the means to look at what the settings leave behind.
class SettingsFixture : public CallFixture
{
public:
    static std::string Ini(const std::string& strFile, const char* pszSection, const char* pszItem)
    {
        return kvaGetRegistryString(strFile.c_str(), pszSection, pszItem, "(none)").str();
    }

    /// Nothing when the item is not on the status list.
    static std::optional<std::string> StatusText(int nId)
    {
        TopPhoneStateList list;
        list.nCountToGet = TopPhoneStateList::MAX_COUNT;
        CommonUnits_GetTopStateList(&list);
        for (const PhoneStateData& item : list.arrState)
        {
            if (item.nId == nId)
                return item.strText;
        }
        return std::nullopt;
    }

    std::vector<msgObject> ConfigChanges() { return Notifications().Of(BROAD_MSG_CONFIG_CHANGE); }

    static Matcher<const msgObject&> IsChange(int nSection, int lParam)
    {
        return IsMessage(BROAD_MSG_CONFIG_CHANGE, nSection, lParam);
    }

    /// Until `Unblock`, nothing can be saved in this folder, though what it held can no longer be read either.
    void Block(const std::string& strFolder)
    {
        ASSERT_TRUE(DeviceFiles::Rename(strFolder, strFolder + ".away") && DeviceFiles::Replace(strFolder, ""));
    }
    void Unblock(const std::string& strFolder)
    {
        ASSERT_TRUE(DeviceFiles::Remove(strFolder) && DeviceFiles::Rename(strFolder + ".away", strFolder));
    }
};
