// Forward and do not disturb as the account sections of user.ini hold them, and the text commands of management tools.

#include "EntryPoint.h"

#include <diversion/AccountItems.h>
#include <diversion/ForwardText.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace
{

const std::string FORWARD_SECTION = "Account0";
const std::string DND_SECTION = "DNDAccount0";

/// The items that an earlier input may have left are emptied, so that each input stands alone.
void ClearAccountSections()
{
    for (const ForwardItems& items : FORWARD_ITEMS)
    {
        for (const char* pszItem : {items.pszEnable, items.pszTarget, items.pszOnCode, items.pszOffCode})
            kvaSetRegistryString(cfg::kUserIni, FORWARD_SECTION.c_str(), pszItem, "");
    }
    kvaSetRegistryString(cfg::kUserIni, FORWARD_SECTION.c_str(), RING_COUNT_ITEM, "");
    for (const char* pszItem : {DND_SWITCH_ITEM, DND_ON_CODE_ITEM, DND_OFF_CODE_ITEM})
        kvaSetRegistryString(cfg::kUserIni, DND_SECTION.c_str(), pszItem, "");
}

/// The first byte chooses the modes of forward and DND and the section that the items go to. The first line is a
/// tool's command; each further line is an item and its value. A call then comes in, and the forwards are listed.
void FeedAccountSections(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const uint8_t uChoice = input.Byte();
    configParser_SetConfigInt(cfg::ForwardMode, uChoice & 1);
    configParser_SetConfigInt(cfg::DndMode, (uChoice >> 1) & 1);
    const std::string& strSection = (uChoice & 4) != 0 ? DND_SECTION : FORWARD_SECTION;
    const std::string strCommand = input.Line();

    ClearAccountSections();
    while (!input.AtEnd())
    {
        const std::string strLine = input.Line();
        const size_t uEquals = strLine.find('=');
        kvaSetRegistryString(cfg::kUserIni, strSection.c_str(), strLine.substr(0, uEquals).c_str(),
                             uEquals == std::string::npos ? "" : strLine.substr(uEquals + 1).c_str());
    }
    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_FORWARD);
    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_DND);

    fwd_SetPhoneCfg(strCommand.c_str());
    chString strText;
    fwd_GetFwdInfo(strText, 0);
    phone.Ring();
}

const EntryPoints DIVERSION_ENTRIES = {
    {"diversion_sections", FeedAccountSections},
};

} // namespace
