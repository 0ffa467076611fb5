#include "PageReading.h"

#include <misc/Numbers.h>
#include <misc/Text.h>

#include <climits>

namespace
{

constexpr int MAX_SOFTKEYS = 6;

constexpr Word<XB_SOFTKEY_TYPE> SOFTKEY_URIS[] = {
    {"SoftKey:Exit", XB_SOFTKEY_EXIT},
    {"SoftKey:Select", XB_SOFTKEY_SELECT},
    {"SoftKey:Dial", XB_SOFTKEY_DIAL},
    {"SoftKey:Submit", XB_SOFTKEY_SUBMIT},
    {"SoftKey:Previous", XB_SOFTKEY_PREVIOUS},
    {"SoftKey:Next", XB_SOFTKEY_NEXT},
    {"SoftKey:More", XB_SOFTKEY_MORE},
    {"SoftKey:Dot", XB_SOFTKEY_DOT},
    {"SoftKey:BackSpace", XB_SOFTKEY_BACKSPACE},
    {"SoftKey:NextSpace", XB_SOFTKEY_NEXT_SPACE},
    {"SoftKey:ChangeMode", XB_SOFTKEY_CHANGE_MODE},
    {"", XB_SOFTKEY_EMPTY},
};

constexpr Word<X_FONT_TYPE> LINE_SIZES[] = {
    {"small", X_FONT_SMALL}, {"double", X_FONT_DOUBLE}, {"large", X_FONT_LARGE}};

constexpr Word<TEXT_FONT_ALIGN> LINE_ALIGNMENTS[] = {{"center", TEXT_ALIGN_CENTER}, {"right", TEXT_ALIGN_RIGHT}};

constexpr Word<TEXT_FONT_COLOR> LINE_COLORS[] = {
    {"black", TEXT_COLOR_BLACK},
    {"red", TEXT_COLOR_RED},
    {"green", TEXT_COLOR_GREEN},
    {"brown", TEXT_COLOR_BROWN},
    {"blue", TEXT_COLOR_BLUE},
    {"magenta", TEXT_COLOR_MAGENTA},
    {"cyan", TEXT_COLOR_CYAN},
    {"lightgray", TEXT_COLOR_LIGHT_GRAY},
    {"darkgray", TEXT_COLOR_DARK_GRAY},
    {"lightred", TEXT_COLOR_LIGHT_RED},
    {"lightgreen", TEXT_COLOR_LIGHT_GREEN},
    {"yellow", TEXT_COLOR_YELLOW},
    {"lightblue", TEXT_COLOR_LIGHT_BLUE},
    {"lightmagenta", TEXT_COLOR_LIGHT_MAGENTA},
    {"lightcyan", TEXT_COLOR_LIGHT_CYAN},
};

} // namespace

std::string_view DetectAttr(pugi::xml_node node, const char* pszName)
{
    return node.attribute(pszName).value();
}

bool ReadUnlessNo(pugi::xml_node node, const char* pszName)
{
    return DetectAttr(node, pszName) != "no";
}

bool ReadIfYes(pugi::xml_node node, const char* pszName)
{
    return DetectAttr(node, pszName) == "yes";
}

int ReadDefaultIndex(pugi::xml_node root, size_t uItemCount, int nFallback)
{
    const std::string_view text = DetectAttr(root, "defaultIndex");
    const int nIndex = text.empty() ? 0 : std::max(LeadingNumber(text), INT_MIN + 1) - 1;
    return nIndex < static_cast<int>(uItemCount) ? nIndex : nFallback;
}

void ReadPageAttr(pugi::xml_node root, PageAttr& attr)
{
    attr.beep = ReadUnlessNo(root, "Beep");
    attr.cancelAction = DetectAttr(root, "cancelAction");
    attr.lockIn = ReadIfYes(root, "LockIn");

    const std::string_view timeout = DetectAttr(root, "Timeout");
    if (!timeout.empty() && LeadingNumber(timeout) >= 0)
        attr.timeout = LeadingNumber(timeout);
}

void ReadTitledPageAttr(pugi::xml_node root, TitledPageAttr& attr)
{
    ReadPageAttr(root, attr);
    ReadTitle(root.child("Title"), attr);
}

void ReadTitle(pugi::xml_node title, TitledPageAttr& attr)
{
    attr.titleWrap = ReadUnlessNo(title, "wrap");
    attr.title = title.child_value();
}

void ReadTextStyle(pugi::xml_node line, X_FONT_TYPE& eSize, TEXT_FONT_ALIGN& eAlign, TEXT_FONT_COLOR& eColor)
{
    ReadWord(line, "Size", LINE_SIZES, X_FONT_NORMAL, eSize);
    ReadWord(line, "Align", LINE_ALIGNMENTS, TEXT_ALIGN_LEFT, eAlign);
    ReadWord(line, "Color", LINE_COLORS, TEXT_COLOR_WHITE, eColor);
}

void ParseSoftkey(pugi::xml_node root, SoftkeySet& softkeys)
{
    for (const pugi::xml_node key : root.children("SoftKey"))
        ReadSoftkey(key, softkeys);
}

void ReadSoftkey(pugi::xml_node key, SoftkeySet& softkeys)
{
    const int nPosition = LeadingNumber(DetectAttr(key, "index"));
    if (nPosition < 1 || nPosition > MAX_SOFTKEYS)
        return;

    while (softkeys.size() < nPosition)
        softkeys.push_back({});
    const char* pszUri = key.child_value("URI");
    softkeys[nPosition - 1] = {FindWord(SOFTKEY_URIS, pszUri).value_or(XB_SOFTKEY_CUSTOM), key.child_value("Label"),
                               pszUri};
}

std::string TrimString(std::string_view text)
{
    return CommonAPI_TrimString(text, " ");
}
