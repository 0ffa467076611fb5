#include "BrowserLog.h"
#include "PageParsers.h"
#include "PageReading.h"

#include <keypanel/DssKeyTypes.h>

namespace
{

constexpr size_t MAX_CONFIG_ITEMS = 1000;

constexpr Word<DssKey_Type> KEY_TYPE_NAMES[] = {
    {"N/A", DT_NA},
    {"Line", DT_LINE},
    {"SpeedDial", DT_SPEED_DIAL},
    {"BLF", DT_BLF},
    {"BLFList", DT_BLF_LIST},
    {"VoiceMail", DT_VOICE_MAIL},
    {"PickUp", DT_PICKUP},
    {"GroupPickUp", DT_GROUP_PICKUP},
    {"CallPark", DT_CALL_PARK},
    {"Intercom", DT_INTERCOM},
};

constexpr Word<const char*> DOTTED_PARAMETERS[] = {
    {"DKtype", "type"}, {"Line", "line"}, {"Value", "value"}, {"Label", "label"}, {"PickupValue", "pickup_value"},
};

void ParseConfigItems(pugi::xml_node root, std::vector<ConfigItem>& items)
{
    for (const pugi::xml_node node : root.children("Item"))
        items.push_back({"", "", "", node.child_value()});
}

void ParseConfigV1(pugi::xml_node root, std::vector<ConfigItem>& items)
{
    // Servers do call the section "Session".
    for (const pugi::xml_node node : root.children("ConfigurationItem"))
        items.push_back({node.child_value("Path"), node.child_value("Session"), node.child_value("Parameter"),
                         node.child_value("Value")});
}

/// Splits "section.parameter=value". A missing separator leaves the whole text on either side of it.
ConfigItem ScanConfig(std::string_view text)
{
    const size_t uDot = text.find('.');
    const size_t uEquals = text.find('=');
    const size_t uParam = uDot + 1;
    const size_t uParamLength = uEquals >= uParam ? uEquals - uParam : text.npos;
    return {"", TrimString(text.substr(0, uDot)), TrimString(text.substr(uParam, uParamLength)),
            TrimString(text.substr(uEquals + 1))};
}

/// The provisioning name of the key that an old section such as "memory1" stands for.
std::optional<std::string> DottedKeyName(std::string_view section, std::optional<int> expModule)
{
    if (const std::optional<int> key = NumberAfter("memory", section))
        return "memorykey." + std::to_string(*key);
    if (const std::optional<int> key = NumberAfter("linekey", section))
        return "linekey." + std::to_string(*key);
    if (const std::optional<int> key = NumberAfter("expkey", section); key && expModule)
        return "expansion_module." + std::to_string(*expModule) + ".key." + std::to_string(*key);
    return std::nullopt;
}

std::optional<ConfigItem> TranslateKeySetting(std::string_view text, std::optional<int> expModule)
{
    if (text.empty())
        return std::nullopt;

    // The value may be a password, and without a separator before it the other two parts hold it as well.
    ConfigItem item = ScanConfig(text);
    const ConfigItem names = ScanConfig(text.substr(0, text.find('=')));
    XB_INFO("before szSection[%s], szParam[%s]\n", names.szSection.c_str(), names.szParam.c_str());

    const std::optional<std::string> keyName = DottedKeyName(item.szSection, expModule);
    if (!keyName)
    {
        XB_INFO("Unknown section name [%s]\n", names.szSection.c_str());
        return std::nullopt;
    }

    item.szParam = FindWord(DOTTED_PARAMETERS, item.szParam).value_or("");
    if (const std::optional<DssKey_Type> type = FindWord(KEY_TYPE_NAMES, item.szValue); type && item.szParam == "type")
        item.szValue = std::to_string(*type);
    item.szValue = *keyName + "." + item.szParam + " = " + item.szValue;
    return item;
}

void ParseConfigV2(pugi::xml_node root, std::vector<ConfigItem>& items)
{
    for (const pugi::xml_node path : root.children())
    {
        const std::string_view config = DetectAttr(path, "config");
        if (config.empty())
            continue;

        const std::optional<int> expModule = NumberAfter("EXP", config);
        for (const pugi::xml_node node : path.children("Item"))
        {
            if (std::optional<ConfigItem> item = TranslateKeySetting(node.child_value(), expModule))
                items.push_back(std::move(*item));
        }
    }
}

struct ConfigForm
{
    CONFIG_TYPE eType;
    void (*pfnParse)(pugi::xml_node root, std::vector<ConfigItem>& items);
};

/// By the name of the root's first child.
constexpr Word<ConfigForm> CONFIG_FORMS[] = {
    {"Item", {CONFIG_TYPE_LINES, ParseConfigItems}},
    {"ConfigurationItem", {CONFIG_TYPE_INI_KEYS, ParseConfigV1}},
    {"Path", {CONFIG_TYPE_LINES, ParseConfigV2}},
};

} // namespace

PARSE_ERROR ParseConfiguration(pugi::xml_node root, XBConfigData& page)
{
    const std::optional<ConfigForm> form = FindWord(CONFIG_FORMS, root.first_child().name());
    if (!form)
        return PARSE_REFUSED;

    page.configType = form->eType;
    page.attr.beep = ReadUnlessNo(root, "Beep");
    form->pfnParse(root, page.items);
    return page.items.size() > MAX_CONFIG_ITEMS ? PARSE_REFUSED : PARSE_OK;
}
