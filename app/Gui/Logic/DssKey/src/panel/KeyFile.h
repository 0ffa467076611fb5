#pragma once

#include <pugixml.hpp>

/// The layout of a key file. The n-th node from the first item on is key n, whatever its name:
///
///     <dsskey><item type="16"><itemdata value="1002" line="0" label="Ann" extension="" /></item>...</dsskey>
namespace KeyFile
{

inline constexpr char ROOT[] = "dsskey";
inline constexpr char ITEM[] = "item";
inline constexpr char ITEM_DATA[] = "itemdata";

inline constexpr char TYPE[] = "type";
inline constexpr char VALUE[] = "value";
inline constexpr char LINE[] = "line";
inline constexpr char LABEL[] = "label";
inline constexpr char EXTENSION[] = "extension";

/// Only the first line keys can be locked.
inline constexpr int LOCKABLE_KEY_COUNT = 4;

/// A missing attribute reads as 0.
int GetIntAttribute(pugi::xml_node node, const char* pszName);

/// Appends the attribute when it is missing.
template <class Value>
void SetAttribute(pugi::xml_node node, const char* pszName, Value value)
{
    pugi::xml_attribute attribute = node.attribute(pszName);
    (attribute ? attribute : node.append_attribute(pszName)).set_value(value);
}

/// Appends the element when it is missing.
pugi::xml_node RequireItemData(pugi::xml_node item);

} // namespace KeyFile
