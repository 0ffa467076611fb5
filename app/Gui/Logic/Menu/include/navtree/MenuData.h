#pragma once

#include <list>
#include <string>

struct MenuItemData
{
    std::string m_strIdName; ///< unique within its menu
    std::string m_strDisplayName;
    std::string m_strNormalIcon;
    std::string m_strSelectedIcon;
    std::string m_strClickAction;
    std::string m_strLongClickAction;
    std::string m_strUserLevel; ///< The lowest level that may open it: "user", "var", "admin", or empty for all.

    void Reset() { *this = {}; }
};

/// The items that a click action opens.
struct MenuItemListData
{
    std::string m_strClickAction;
    std::list<MenuItemData*>* m_pItemList = nullptr; ///< Not owned; valid until the menu controller is asked again.

    void Reset() { *this = {}; }
    bool IsValid() const { return m_pItemList != nullptr && !m_strClickAction.empty(); }
};
