#pragma once

#include <navtree/MenuData.h>

#include <string>

/// The pages that can be opened, or found in their menu, by number.
enum MENU_PAGE_TYPE : int
{
    PAGE_MAIN_MENU = 1,
    PAGE_LOCAL_DIRECTORY = 100,
    PAGE_REMOTE_DIRECTORY = 101,
    PAGE_BROADSOFT_DIRECTORY = 102,
    PAGE_LDAP_DIRECTORY = 103,
    PAGE_LOCAL_CALL_LOG = 106,
    PAGE_NETWORK_CALL_LOG = 107,
    PAGE_FORWARD_LIST = 108,
    PAGE_CUSTOM_FORWARD = 109,
    PAGE_CUSTOM_DND = 110,
    PAGE_TEXT_MESSAGE_LIST = 111,
    PAGE_MESSAGE_MENU = 112,
    PAGE_NEW_TEXT_MESSAGE = 113,
    PAGE_TEXT_MESSAGE_INBOX = 114,
    PAGE_INITWIZ = 115,
    PAGE_FIRST_CALL_LOG_LIST = 116, ///< The five call log lists follow in their menu order.
    PAGE_FAVORITES = 121,
    PAGE_LAST = 124,
};

namespace NS_MENU
{

/// Opens menus and pages, by click action such as "OpenMenu(menu_list.xml)" or by number. GUI thread only.
class CMenuController
{
public:
    static CMenuController* GetInstance();

    bool DoAction(const std::string& strAction);
    /// nParam is the entry to select on a list page. False only for a number that is no MENU_PAGE_TYPE.
    bool EnterPageByType(int nType, int nParam, bool bFlag);

    MenuItemListData GetMenuListByClickAction(const std::string& strAction) const;
    /// The position of a page in its menu, or -1.
    int GetIndexByPageEnum(int nPage);
    /// Empty if the page has no title.
    std::string GetTitleByClickAction(const std::string& strAction) const;
};

} // namespace NS_MENU
