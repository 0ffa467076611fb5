#include "PageParsers.h"
#include "PageReading.h"

#include <misc/Numbers.h>

namespace
{

constexpr size_t MAX_STATUS_MESSAGES = 10;
constexpr int MAX_STATUS_TIMEOUT_SECONDS = 3600;

constexpr Word<const char*> STATUS_ICONS[] = {
    {"Forward", "/phone/resource/xml_pic/FWD-Icon.png"},    {"DND", "/phone/resource/xml_pic/DND.png"},
    {"Message", "/phone/resource/xml_pic/TextMessage.png"}, {"Note", "/phone/resource/xml_pic/note.png"},
    {"Warning", "/phone/resource/xml_pic/warning.png"},
};

/// Only a plain "0" keeps lines for good; a text that is no number must not.
int ReadStatusTimeout(pugi::xml_node root)
{
    const std::string_view text = DetectAttr(root, "Timeout");
    const int nSeconds = LeadingNumber(text);
    const bool bValid = text == "0" || (nSeconds > 0 && nSeconds <= MAX_STATUS_TIMEOUT_SECONDS);
    return bValid ? nSeconds : STATUS_DEFAULT_TIMEOUT_SECONDS;
}

StatusItem ReadStatusMessage(pugi::xml_node node, const std::string& strSessionId)
{
    StatusItem item;
    ReadTextStyle(node, item.size, item.align, item.color);
    item.account = DetectAttr(node, "Account");
    item.text = TrimString(node.child_value());
    item.iconPath = FindWord(STATUS_ICONS, DetectAttr(node, "Icon")).value_or("");
    item.sessionId = strSessionId;
    return item;
}

} // namespace

PARSE_ERROR ParseExecute(pugi::xml_node root, XBExecuteData& page)
{
    page.attr.beep = ReadUnlessNo(root, "Beep");
    for (const pugi::xml_node node : root.children("ExecuteItem"))
        page.items.push_back({std::string(DetectAttr(node, "URI"))});
    return page.items.size() > MAX_PAGE_ITEMS ? PARSE_REFUSED : PARSE_OK;
}

PARSE_ERROR ParseStatus(pugi::xml_node root, XBStatusData& page)
{
    page.attr.beep = ReadUnlessNo(root, "Beep");
    page.attr.wrapList = ReadUnlessNo(root, "wrapList");
    page.attr.timeout = ReadStatusTimeout(root);
    page.attr.sessionId = DetectAttr(root, "SessionID");

    for (const pugi::xml_node node : root.children("Message"))
    {
        if (!TrimString(node.child_value()).empty())
            page.items.push_back(ReadStatusMessage(node, page.attr.sessionId));
        if (page.items.size() == MAX_STATUS_MESSAGES)
            break;
    }
    return PARSE_OK;
}
