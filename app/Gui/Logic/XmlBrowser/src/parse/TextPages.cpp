#include "PageParsers.h"
#include "PageReading.h"

namespace
{

bool IsNamed(pugi::xml_node node, std::string_view name)
{
    return node.name() == name;
}

/// Reads the run of Line elements that starts at the node, and gives the node after it.
pugi::xml_node ReadLines(pugi::xml_node node, std::vector<LineData>& lines)
{
    for (; IsNamed(node, "Line"); node = node.next_sibling())
    {
        LineData& line = lines.emplace_back();
        ReadTextStyle(node, line.size, line.align, line.color);
        line.text = node.child_value();
    }
    return node;
}

} // namespace

PARSE_ERROR ParseTextScreen(pugi::xml_node root, XBTextScreenData& page)
{
    ReadTitledPageAttr(root, page.attr);
    page.attr.doneAction = DetectAttr(root, "doneAction");
    page.attr.wrapList = ReadUnlessNo(root, "wrapList");

    if (root.child("Text").empty())
        return PARSE_NO_TEXT;
    page.text = root.child_value("Text");
    if (page.text.empty())
        return PARSE_EMPTY_TEXT;
    if (page.text.size() > XB_MAX_TEXT_BYTES)
        return PARSE_OVER_LIMIT;

    ParseSoftkey(root, page.softkeys);
    return PARSE_OK;
}

PARSE_ERROR ParseFormattedTextScreen(pugi::xml_node root, XBFormattedTextData& page)
{
    if (root.first_child().empty())
        return PARSE_REFUSED;

    ReadPageAttr(root, page.attr);
    page.attr.doneAction = DetectAttr(root, "doneAction");

    pugi::xml_node node = ReadLines(root.first_child(), page.header);
    for (; IsNamed(node, "Scroll"); node = node.next_sibling())
        ReadLines(node.first_child(), page.body);
    ReadLines(node, page.footer);

    ParseSoftkey(root, page.softkeys);
    return PARSE_OK;
}
