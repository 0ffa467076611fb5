#pragma once

#include <sundry/Status.h>

#include <vector>

/// The listed status items, newest first.
inline std::vector<PhoneStateData> ReadStatusItems()
{
    TopPhoneStateList list;
    list.nCountToGet = TopPhoneStateList::MAX_COUNT;
    CommonUnits_GetTopStateList(&list);

    std::vector<PhoneStateData> vecItems(std::begin(list.arrState), std::end(list.arrState));
    std::erase_if(vecItems, [](const PhoneStateData& item) { return item.nId == PS_NONE; });
    return vecItems;
}
