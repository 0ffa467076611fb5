#pragma once

#include <navtree/MenuData.h>

namespace NS_MENU
{

/// Owns the items of a list that the interface hands out as pointers.
class COwnedItemList
{
public:
    COwnedItemList() = default;
    COwnedItemList(const COwnedItemList&) = delete;
    COwnedItemList& operator=(const COwnedItemList&) = delete;

    MenuItemList* Items() { return &m_listPointers; }

    void Append(MenuItemData item) { m_listPointers.push_back(&m_listItems.emplace_back(std::move(item))); }

    void Remove(const std::string& strIdName)
    {
        m_listPointers.remove_if([&](const MenuItemData* pItem) { return pItem->m_strIdName == strIdName; });
        m_listItems.remove_if([&](const MenuItemData& item) { return item.m_strIdName == strIdName; });
    }

    void Clear()
    {
        m_listPointers.clear();
        m_listItems.clear();
    }

private:
    std::list<MenuItemData> m_listItems;
    MenuItemList m_listPointers;
};

} // namespace NS_MENU
