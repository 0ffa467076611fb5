/*
 * Holds the constant table that gives each page of the setup dialog its title, text, soft keys,
 * the actions for OK and Cancel, and what follows after a delay. GetPageLook searches it by name.
 * A field that an entry leaves out keeps its default from ZeroPageLook, so a page without a
 * pszCancelAction has a null one and a page without softKeys has blank keys.
 */
#include "PageLooks.h"

#include <firstboot/ZeroPages.h>

namespace
{

// The main window labels these two after the focused field.
constexpr ZeroSoftKey KEY_IME{"", SOFTKEY_ACTION_IME};
constexpr ZeroSoftKey KEY_DELETE{"", SOFTKEY_ACTION_DELETE};

// Fills the fourth key and leaves the three before it blank: OnlyKey("OK", ZERO_ACTION_BACK) gives
// {}, {}, {}, {"OK", ZERO_ACTION_BACK}.
constexpr std::array<ZeroSoftKey, SOFTKEY_COUNT> OnlyKey(const char* pszLabel, const char* pszAction)
{
    return {{{}, {}, {}, {pszLabel, pszAction}}};
}

constexpr ZeroPageLook BLANK_PAGE;

// Entries are found by pszName, so their order is free and differs from that of ZeroPageType:
// ZPT_STATUS, 12, stands second. Within an entry the designators must follow the order of the
// members in ZeroPageLook, or the table does not compile.
constexpr ZeroPageLook PAGE_LOOKS[] = {
    {.eType = ZPT_MAIN,
     .pszName = ZERO_PAGE_MAIN,
     .pszText = "Update, ok or cancel?",
     .softKeys = {{{"Cancel", ZERO_ACTION_QUIT}, {"Status", ZERO_ACTION_STATUS}, {}, {"OK", ZERO_ACTION_NEXT}}},
     .pszOkAction = ZERO_ACTION_NEXT,
     .pszCancelAction = ZERO_ACTION_QUIT},
    {.eType = ZPT_STATUS,
     .pszName = ZERO_PAGE_STATUS,
     .pszTitle = "Status",
     .softKeys = OnlyKey("OK", ZERO_ACTION_BACK)},
    {.eType = ZPT_NETWORK,
     .pszName = ZERO_PAGE_NETWORK,
     .pszTitle = "Network",
     .softKeys = {{{"Back", ZERO_ACTION_BACK}, KEY_IME, KEY_DELETE, {"Next", ZERO_ACTION_NEXT}}},
     .pszOkAction = ZERO_ACTION_NEXT,
     .pszCancelAction = ZERO_ACTION_BACK},
    {.eType = ZPT_NETWORK_CHECK, .pszName = ZERO_PAGE_NETWORK_CHECK, .pszText = "Network Checking..."},
    {.eType = ZPT_NETWORK_FAIL,
     .pszName = ZERO_PAGE_NETWORK_FAIL,
     .pszText = "Network Unavailable",
     .eDelayed = DELAY_NETWORK_FAIL},
    {.eType = ZPT_REBOOTING, .pszName = ZERO_PAGE_REBOOTING, .pszText = "Network changed. Rebooting"},
    {.eType = ZPT_UPDATING, .pszName = ZERO_PAGE_UPDATING, .pszText = "Config Updating"},
    {.eType = ZPT_UPDATE_FAIL,
     .pszName = ZERO_PAGE_UPDATE_FAIL,
     .pszText = "Update Skipped",
     .softKeys = OnlyKey("OK", ZERO_ACTION_QUIT),
     .pszOkAction = ZERO_ACTION_QUIT,
     .eDelayed = DELAY_UPDATE_FAIL},
    {.eType = ZPT_UPDATE_FINISH,
     .pszName = ZERO_PAGE_UPDATE_FINISH,
     .pszText = "Update finish",
     .softKeys = OnlyKey("OK", ZERO_ACTION_QUIT),
     .pszOkAction = ZERO_ACTION_QUIT,
     .eDelayed = DELAY_UPDATE_FINISH},
    {.eType = ZPT_REDIRECTOR_NOTE,
     .pszName = ZERO_PAGE_REDIRECTOR_NOTE,
     .pszTitle = "",
     .pszText = "Sending Provision Requests...",
     .softKeys = OnlyKey("Cancel", ZERO_ACTION_CANCEL)},
    {.eType = ZPT_REDIRECTOR_CONFIG,
     .pszName = ZERO_PAGE_REDIRECTOR_CONFIG,
     .pszTitle = "Redirector",
     .softKeys = {{{"Submit", ZERO_ACTION_SUBMIT}, KEY_IME, KEY_DELETE, {"Exit", ZERO_ACTION_EXIT}}},
     .pszOkAction = ZERO_ACTION_SUBMIT,
     .pszCancelAction = ZERO_ACTION_EXIT},
    {.eType = ZPT_REDIRECTOR_FAILED,
     .pszName = ZERO_PAGE_REDIRECTOR_FAILED,
     .pszTitle = "Redirector",
     .pszText = "Redirct Updating Failed",
     .softKeys = OnlyKey("Exit", ZERO_ACTION_EXIT),
     .eDelayed = DELAY_UPDATE_FAIL},
    {.eType = ZPT_REDIRECTOR_FINISH,
     .pszName = ZERO_PAGE_REDIRECTOR_FINISH,
     .pszTitle = "Redirector",
     .pszText = "Update finish",
     .softKeys = OnlyKey("OK", ZERO_ACTION_QUIT),
     .pszOkAction = ZERO_ACTION_QUIT,
     .eDelayed = DELAY_UPDATE_FINISH},
};

} // namespace

// The table and BLANK_PAGE both live as long as the program, so a caller may keep the address of
// the result, as CDlgInitwiz does in m_pPage.
const ZeroPageLook& GetPageLook(const std::string& strName)
{
    for (const ZeroPageLook& look : PAGE_LOOKS)
    {
        if (strName == look.pszName)
            return look;
    }
    return BLANK_PAGE;
}
