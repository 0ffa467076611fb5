#pragma once

// How all kinds of page are read. An empty attribute counts as missing, and a missing child as an empty text.

#include "Words.h"

#include <pushpages/PageData.h>

#include <pugixml.hpp>

#include <array>
#include <string_view>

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

/// Compares in line: a page with thousands of items asks this for every child it reads.
inline bool HasName(const char* pszName, std::string_view name)
{
    for (const char ch : name)
    {
        if (*pszName++ != ch)
            return false;
    }
    return *pszName == '\0';
}

/// The texts of the first child of each name, as `child_value` gives them, in one walk over the children where asking
/// by name would walk them once for each text. A missing child gives an empty text.
template <size_t N>
std::array<const char*, N> ReadChildTexts(pugi::xml_node node, const std::string_view (&names)[N])
{
    std::array<const char*, N> texts = {};
    size_t uMissing = N;
    for (pugi::xml_node child = node.first_child(); child && uMissing > 0; child = child.next_sibling())
    {
        const char* pszName = child.name();
        for (size_t uName = 0; uName < N; ++uName)
        {
            if (texts[uName] == nullptr && HasName(pszName, names[uName]))
            {
                texts[uName] = child.child_value();
                --uMissing;
                break;
            }
        }
    }
    for (const char*& pszText : texts)
        pszText = pszText != nullptr ? pszText : "";
    return texts;
}

/// The same for the values of attributes, of which the first of each name counts.
template <size_t N>
std::array<std::string_view, N> ReadAttributes(pugi::xml_node node, const std::string_view (&names)[N])
{
    std::array<std::string_view, N> values = {};
    std::array<bool, N> abSeen = {};
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
    {
        const char* pszName = attribute.name();
        for (size_t uName = 0; uName < N; ++uName)
        {
            if (!abSeen[uName] && HasName(pszName, names[uName]))
            {
                abSeen[uName] = true;
                values[uName] = attribute.value();
                break;
            }
        }
    }
    return values;
}

/// Pages count from 1 and the result from 0. One past the last item gives `nFallback`; a negative one stays.
int ReadDefaultIndex(pugi::xml_node root, size_t uItemCount, int nFallback = 0);

void ReadPageAttr(pugi::xml_node root, PageAttr& attr);
void ReadTitledPageAttr(pugi::xml_node root, TitledPageAttr& attr);
/// For a page that has found its Title element itself; a null node reads as a missing title.
void ReadTitle(pugi::xml_node title, TitledPageAttr& attr);
void ReadTextStyle(pugi::xml_node line, X_FONT_TYPE& eSize, TEXT_FONT_ALIGN& eAlign, TEXT_FONT_COLOR& eColor);
void ParseSoftkey(pugi::xml_node root, SoftkeySet& softkeys);
/// One SoftKey element, for a page that has found them itself. Called in the order of the page.
void ReadSoftkey(pugi::xml_node key, SoftkeySet& softkeys);

/// Takes off spaces only, not tabs or line ends.
std::string TrimString(std::string_view text);
