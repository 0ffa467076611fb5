// The order in which the items of a page are listed and counted.
#pragma once

#include <contacts/ContactRemoteItems.h>

namespace NS_DIRECTORY
{

enum class ItemRank
{
    Listed, ///< menus and entries
    PageKey,
    HotKey,
    NoItem,
};

inline ItemRank RankOf(const ContactRemoteItemBase* pItem)
{
    if (pItem == nullptr)
        return ItemRank::NoItem;
    if (Base2Menu(pItem) != nullptr || Base2Unit(pItem) != nullptr)
        return ItemRank::Listed;
    return Base2HotKey(pItem) != nullptr ? ItemRank::HotKey : ItemRank::PageKey;
}

} // namespace NS_DIRECTORY
