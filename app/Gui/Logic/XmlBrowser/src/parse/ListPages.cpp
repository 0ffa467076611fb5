#include "PageParsers.h"
#include "PageReading.h"

#include <misc/Unicode.h>

namespace
{

constexpr size_t MAX_MENU_TITLE_BYTES = 256;
constexpr Word<MENU_STYLE> MENU_STYLES[] = {{"none", MENU_STYLE_NONE}, {"radio", MENU_STYLE_RADIO}};

} // namespace

PARSE_ERROR ParseTextMenu(pugi::xml_node root, XBTextMenuData& page)
{
    ReadTitledPageAttr(root, page.attr);
    page.attr.title.resize(Utf8Prefix(page.attr.title, MAX_MENU_TITLE_BYTES).size());
    page.attr.wrapList = ReadUnlessNo(root, "wrapList");
    ReadWord(root, "style", MENU_STYLES, MENU_STYLE_NUMBERED, page.attr.style);

    for (const pugi::xml_node node : root.children("MenuItem"))
    {
        MenuItem item{node.child_value("Prompt"), node.child_value("URI"), node.child_value("Dial"),
                      node.child_value("Selection")};
        if (!item.prompt.empty())
            page.items.push_back(std::move(item));
    }
    if (page.items.empty())
        return PARSE_NO_OBJECT;
    if (page.items.size() > MAX_PAGE_ITEMS)
        return PARSE_OVER_LIMIT;

    page.attr.defaultIndex = ReadDefaultIndex(root, page.items.size());
    ParseSoftkey(root, page.softkeys);
    return PARSE_OK;
}

PARSE_ERROR ParseDirectory(pugi::xml_node root, XBDirectoryData& page)
{
    ReadTitledPageAttr(root, page.attr);
    page.attr.next = DetectAttr(root, "next");
    page.attr.previous = DetectAttr(root, "previous");

    for (const pugi::xml_node node : root.children("MenuItem"))
    {
        DirMenuItem item{node.child_value("Prompt"), node.child_value("URI")};
        if (!item.prompt.empty())
            page.items.push_back(std::move(item));
    }
    if (page.items.empty() || page.items.size() > MAX_PAGE_ITEMS)
        return PARSE_REFUSED;

    page.attr.defaultIndex = ReadDefaultIndex(root, page.items.size());
    ParseSoftkey(root, page.softkeys);
    return PARSE_OK;
}
