#pragma once

#include <kva/Message.h>
#include <navtree/MenuData.h>

#include <memory>
#include <string>

class CMenuCallback;

/// Notification that the LDAP directory's title has changed; lParam is 1 while that directory is switched on.
inline constexpr unsigned MENU_NOTIFY_LDAP_CHANGED = 2020;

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

class CMenuModel;

/// Opens menus and pages, by click action such as "OpenMenu(menu_list.xml)" or by number, and knows what each menu
/// holds. The files of /config/menu/ are read once, on first use. Openers answer whether a page came up.
/// GUI thread only.
class CMenuController
{
public:
    static CMenuController* GetInstance();
    static void ReleaseInstance();
    bool MyInit();
    bool MyFinal();

    /// Checks no user level: the screens ask `IsAuthorityOK` first.
    bool DoAction(const std::string& strAction);
    /// A long press does nothing on this model.
    bool DoLongAction(const std::string&) const { return true; }
    /// nParam is the entry to select on a list page. False only for a number out of range, not for one without a page.
    bool EnterPageByType(int nType, int nParam, bool bFlag);
    bool IsPageValid(int nType) const;
    bool EnterPageByAction(const std::string& strAction, int nParam) const;

    /// Opens the directories for the user to pick a number. The callback stays the caller's.
    bool EnterDirFormDsskey(CMenuCallback* pCallback);
    /// Closes them again. Always false.
    bool ExitDirFormDsskey();
    void ClearDsskeyFlag();

    /// With access levels switched on, a menu file's items are those that the current level may see.
    MenuItemListData GetMenuListByClickAction(const std::string& strAction) const;
    /// The item's name in WebItemsLevel.cfg: "dnd" for "OpenSubPage(dnd)", "a_list" for "OpenMenu(a_list.xml)".
    std::string GetWebItemKeyByClickAction(std::string strAction) const;
    /// Empty if the page has no title.
    std::string GetTitleByClickAction(const std::string& strAction) const;
    /// The user level that the menu files give the action; empty for none.
    std::string GetPriviledgeByClickAction(const std::string& strAction) const;
    /// Whether the current user has that level. Nobody has a level that is unknown.
    bool IsAuthorityOK(std::string strLevel) const;
    /// The position of a page in its menu, or -1.
    int GetIndexByPageEnum(int nPage) const;

    bool MyEnterMenuByString(const std::string& strAction, bool bFlag) const;
    bool MyEnterPageMenuByString(const std::string& strAction, bool bFlag) const;
    bool MyEnterDirectoryPageByString(const std::string& strAction) const;
    bool MyEnterCallLogPageByString(const std::string& strAction) const;
    bool MyEnterPageByString(const std::string& strAction) const;
    bool MyEnterSubPageByString(const std::string& strAction) const;
    bool MyEnterStatus();
    bool MyEnterDialByString(const std::string& strAction) const;

private:
    CMenuController();
    ~CMenuController();

    void MyRegisterMessage();
    void MyUnRegisterMessage();
    static int MyOnLdapMessage(msgObject& msg);

    void LeavePickMode();
    bool OpenPageOfType(int nType, int nParam, bool bFlag) const;

    static CMenuController* m_pMenuController;
    std::unique_ptr<CMenuModel> m_pModel;
    bool m_bFromDsskey = false;
    CMenuCallback* m_pCallback = nullptr;
    const std::unique_ptr<MenuItemList> m_pFilteredList; ///< points into the model's lists
};

} // namespace NS_MENU
