#include "PageParsers.h"
#include "PageReading.h"
#include "load/LoadTypes.h"

#include <misc/Numbers.h>

namespace
{

/// Where a sender leaves the pictures that are not fetched.
constexpr char PUSHED_IMAGE_FOLDER[] = "/tmp/";

constexpr Word<IMAGE_MODE> IMAGE_MODES[] = {{"fullscreen", IMAGE_MODE_FULL_SCREEN}};
constexpr Word<IMAGE_ALIGN> HORIZONTAL_ALIGNMENTS[] = {{"left", IMAGE_ALIGN_START}, {"right", IMAGE_ALIGN_END}};
constexpr Word<IMAGE_ALIGN> VERTICAL_ALIGNMENTS[] = {{"top", IMAGE_ALIGN_START}, {"bottom", IMAGE_ALIGN_END}};

std::string LocalPathOf(const ImageItem& image)
{
    const std::string strName = image.url.substr(image.url.rfind('/') + 1);
    if (strName.empty() || strName == "." || strName == "..")
        return {};
    return (image.fetch ? XB_IMAGE_FOLDER : PUSHED_IMAGE_FOLDER) + strName;
}

void ReadImage(pugi::xml_node node, ImageItem& image)
{
    image.fetch = DetectAttr(node, "type") != "bin";
    ReadWord(node, "horizontalAlign", HORIZONTAL_ALIGNMENTS, IMAGE_ALIGN_CENTER, image.horizontalAlign);
    ReadWord(node, "verticalAlign", VERTICAL_ALIGNMENTS, IMAGE_ALIGN_CENTER, image.verticalAlign);
    image.width = std::max(0, LeadingNumber(DetectAttr(node, "width")));
    image.height = std::max(0, LeadingNumber(DetectAttr(node, "height")));
    image.url = node.child_value();
    image.localPath = LocalPathOf(image);
}

void ReadUriList(pugi::xml_node node, XURIList& list)
{
    list.base = DetectAttr(node, "base");

    std::string strFreeKeys = "0123456789*#";
    for (const pugi::xml_node uri : node.children("URI"))
    {
        const std::string_view key = DetectAttr(uri, "key");
        if (key.size() == 1 && std::erase(strFreeKeys, key.front()) > 0)
            list.items.push_back({uri.child_value(), key.front()});
    }
}

} // namespace

PARSE_ERROR ParseImageScreen(pugi::xml_node root, XBImageScreenData& page)
{
    if (root.child("Image").empty())
        return PARSE_REFUSED;

    ReadPageAttr(root, page.attr);
    page.attr.doneAction = DetectAttr(root, "doneAction");
    ReadWord(root, "mode", IMAGE_MODES, IMAGE_MODE_NORMAL, page.attr.mode);
    ReadImage(root.child("Image"), page.image);
    ReadUriList(root.child("URIList"), page.uriList);
    ParseSoftkey(root, page.softkeys);
    return PARSE_OK;
}
