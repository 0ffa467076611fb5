#pragma once

#include <list>
#include <string>

struct MenuItemData
{
    std::string m_strIdName{};      ///< unique within its menu
    std::string m_strDisplayName{}; ///< also the title of the page that it opens
    std::string m_strNormalIcon{};  ///< this and the next are full paths
    std::string m_strSelectedIcon{};
    std::string m_strClickAction{};
    std::string m_strLongClickAction{};
    std::string m_strUserLevel{}; ///< the lowest level that may open it: "user", "var", "admin", or empty for everybody

    void Reset() { *this = {}; }
};

using MenuItemList = std::list<MenuItemData*>;

/// The items that a click action opens. The list stays the library's and may change with the next request: copy what
/// you keep.
struct MenuItemListData
{
    std::string m_strClickAction{};
    MenuItemList* m_pItemList = nullptr;

    bool IsValid() const { return m_pItemList != nullptr && !m_strClickAction.empty(); }
    void Reset() { *this = {}; }
};
