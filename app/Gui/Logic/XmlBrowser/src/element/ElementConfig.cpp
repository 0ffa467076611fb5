#include "ElementConfig.h"

#include "BrowserLog.h"

#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

namespace
{

constexpr char CONFIG_FILE[] = "/tmp/xml_browser_config.cfg";
constexpr char SETTING_LINES_HEADER[] = "#!cfgform:1.0.0.0\n\n";

std::string FormatSettingLines(const std::vector<ConfigItem>& items)
{
    std::string strText;
    for (const ConfigItem& item : items)
    {
        if (!item.szValue.empty())
            strText += item.szValue + "\n";
    }
    return strText;
}

/// Provisioning expects the blanks inside the brackets.
std::string FormatIniKeys(const std::vector<ConfigItem>& items)
{
    std::string strText;
    std::string strSection;
    for (const ConfigItem& item : items)
    {
        if (item.szValue.empty())
            continue;
        if (std::exchange(strSection, item.szSection) != item.szSection)
            strText += "[ " + item.szSection + " ]\npath = " + item.szPath + "\n";
        strText += item.szParam + " = " + item.szValue + "\n";
    }
    return strText;
}

} // namespace

void CElementConfig::AfterCreate()
{
    CElementBase::AfterCreate();
    ModifyConfig();
}

void CElementConfig::ModifyConfig() const
{
    const XBConfigData& page = _GetXData<XBConfigData>();
    const bool bLines = page.configType == CONFIG_TYPE_LINES;
    const std::string strSettings = bLines ? FormatSettingLines(page.items) : FormatIniKeys(page.items);
    if (!DeviceFiles::Replace(CONFIG_FILE, (bLines ? SETTING_LINES_HEADER : "") + strSettings))
    {
        XB_INFO("open failed. [%s]\n", CONFIG_FILE);
        return;
    }
    if (strSettings.empty())
        return;

    XB_INFO("post message to autop for config updating !\n");
    msgPostMsgToThreadEx(msgGetThreadByName(PROVISION_THREAD_NAME), AUTOP_MSG_APPLY_FILE, 0, 0, sizeof CONFIG_FILE,
                         CONFIG_FILE);
}
