#pragma once

// How all kinds of page are read. An empty attribute counts as missing, and a missing child as an empty text.

#include "Words.h"

#include <pushpages/PageData.h>

#include <pugixml.hpp>

/// Of a TextMenu, a Directory or an Execute page.
inline constexpr size_t MAX_PAGE_ITEMS = 30;

/// Empty when it is missing.
std::string_view DetectAttr(pugi::xml_node node, const char* pszName);

/// A flag that is on except for exactly "no".
bool ReadUnlessNo(pugi::xml_node node, const char* pszName);
/// A flag that is off except for exactly "yes".
bool ReadIfYes(pugi::xml_node node, const char* pszName);

/// Leaves the value alone when the attribute is missing. A word that is not in the table gives `other`.
template <class Value, size_t N>
void ReadWord(pugi::xml_node node, const char* pszName, const Word<Value> (&words)[N], Value other, Value& value)
{
    if (const std::string_view text = DetectAttr(node, pszName); !text.empty())
        value = FindWord(words, text).value_or(other);
}

/// Pages count from 1 and the result from 0. One past the last item gives `nFallback`; a negative one stays.
int ReadDefaultIndex(pugi::xml_node root, size_t uItemCount, int nFallback = 0);

void ReadPageAttr(pugi::xml_node root, PageAttr& attr);
void ReadTitledPageAttr(pugi::xml_node root, TitledPageAttr& attr);
void ReadTextStyle(pugi::xml_node line, X_FONT_TYPE& eSize, TEXT_FONT_ALIGN& eAlign, TEXT_FONT_COLOR& eColor);
void ParseSoftkey(pugi::xml_node root, SoftkeySet& softkeys);

/// Takes off spaces only, not tabs or line ends.
std::string TrimString(std::string_view text);
