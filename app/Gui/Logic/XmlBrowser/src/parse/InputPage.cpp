#include "PageParsers.h"
#include "PageReading.h"

#include <misc/Text.h>

#include <algorithm>

namespace
{

constexpr size_t MAX_INPUT_FIELDS = 999'999;

/// "string" is also what any other word gives; named first, it is found at once.
constexpr Word<INPUT_TYPE> INPUT_TYPES[] = {
    {"string", INPUT_TYPE_STRING},    {"IP", INPUT_TYPE_IP},
    {"number", INPUT_TYPE_NUMBER},    {"timeUS", INPUT_TYPE_TIME_US},
    {"timeInt", INPUT_TYPE_TIME_INT}, {"dateUS", INPUT_TYPE_DATE_US},
    {"dateInt", INPUT_TYPE_DATE_INT}, {"empty", INPUT_TYPE_EMPTY},
};

constexpr Word<INPUT_LANGUAGE> INPUT_LANGUAGES[] = {
    {"French", INPUT_LANGUAGE_FRENCH},
    {"German", INPUT_LANGUAGE_GERMAN},
    {"Italian", INPUT_LANGUAGE_ITALIAN},
    {"Spanish", INPUT_LANGUAGE_SPANISH},
};

constexpr Word<INPUT_DISPLAY_MODE> DISPLAY_MODES[] = {{"condensed", INPUT_DISPLAY_CONDENSED}};
constexpr Word<bool> YES_OR_NO[] = {{"yes", true}, {"no", false}};

constexpr std::string_view FIELD_TEXTS[] = {"Prompt", "Parameter", "Selection", "Default"};
constexpr std::string_view FIELD_ATTRIBUTES[] = {"type", "password", "editable"};

/// Straight into the list, where a page may hold thousands of fields. A field without a parameter is dropped.
void AddField(pugi::xml_node node, INPUT_TYPE eType, bool bPassword, bool bEditable, std::vector<InputField>& fields)
{
    const auto [pszPrompt, pszParameter, pszSelection, pszDefault] = ReadChildTexts(node, FIELD_TEXTS);
    if (*pszParameter != '\0')
        fields.push_back({.type = eType,
                          .password = bPassword,
                          .editable = bEditable,
                          .prompt = pszPrompt,
                          .parameter = pszParameter,
                          .selection = pszSelection,
                          .defaultText = pszDefault});
}

void AddFieldElement(pugi::xml_node node, const InputAttr& attr, std::vector<InputField>& fields)
{
    const auto [type, password, editable] = ReadAttributes(node, FIELD_ATTRIBUTES);
    const INPUT_TYPE eType = type.empty() ? attr.type : FindWord(INPUT_TYPES, type).value_or(INPUT_TYPE_STRING);
    AddField(node, eType, FindWord(YES_OR_NO, password).value_or(attr.password), editable != "no", fields);
}

/// What an input page reads besides its own attributes, found in one walk over its children: a page may hold thousands
/// of fields, and each further walk would fetch every one of them from memory again. The first Title and the first URL
/// count, and every SoftKey in the order of the page.
struct InputChildren
{
    pugi::xml_node title;
    pugi::xml_node url;
    std::vector<pugi::xml_node> fields;
    std::vector<pugi::xml_node> softkeys;
};

InputChildren FindChildren(pugi::xml_node root)
{
    InputChildren children;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling())
    {
        const char* pszName = node.name();
        if (HasName(pszName, "InputField"))
            children.fields.push_back(node);
        else if (HasName(pszName, "SoftKey"))
            children.softkeys.push_back(node);
        else if (!children.title && HasName(pszName, "Title"))
            children.title = node;
        else if (!children.url && HasName(pszName, "URL"))
            children.url = node;
    }
    return children;
}

/// A page without InputField elements is its own single field.
std::vector<InputField> ReadFields(pugi::xml_node root, const std::vector<pugi::xml_node>& elements,
                                   const InputAttr& attr)
{
    std::vector<InputField> fields;
    fields.reserve(elements.size());
    for (const pugi::xml_node node : elements)
        AddFieldElement(node, attr, fields);
    if (elements.empty())
        AddField(root, attr.type, attr.password, true, fields);
    return fields;
}

} // namespace

PARSE_ERROR ParseInputScreen(pugi::xml_node root, XBInputData& page)
{
    const InputChildren children = FindChildren(root);
    InputAttr& attr = page.attr;
    ReadPageAttr(root, attr);
    ReadTitle(children.title, attr);
    attr.password = ReadIfYes(root, "Password");
    ReadWord(root, "type", INPUT_TYPES, INPUT_TYPE_STRING, attr.type);
    ReadWord(root, "inputLanguage", INPUT_LANGUAGES, INPUT_LANGUAGE_ENGLISH, attr.inputLanguage);
    ReadWord(root, "displayMode", DISPLAY_MODES, INPUT_DISPLAY_NORMAL, attr.displayMode);

    const std::string_view url = children.url.child_value();
    if (url.empty())
        return PARSE_REFUSED;
    attr.url = CommonAPI_TrimString(url, " \t\r\n", STT_BOTH);

    page.fields = ReadFields(root, children.fields, attr);
    const auto itFirstReal = std::find_if(page.fields.begin(), page.fields.end(),
                                          [](const InputField& field) { return field.type != INPUT_TYPE_EMPTY; });
    if (itFirstReal == page.fields.end() || page.fields.size() > MAX_INPUT_FIELDS)
        return PARSE_REFUSED;

    attr.defaultIndex = ReadDefaultIndex(root, page.fields.size(), static_cast<int>(itFirstReal - page.fields.begin()));
    for (const pugi::xml_node key : children.softkeys)
        ReadSoftkey(key, page.softkeys);
    return PARSE_OK;
}
