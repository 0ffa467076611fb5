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

/// In one walk over the children, which the field list is then made to fit.
std::vector<pugi::xml_node> FieldElements(pugi::xml_node root)
{
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling())
    {
        if (HasName(node.name(), "InputField"))
            elements.push_back(node);
    }
    return elements;
}

/// A page without InputField elements is its own single field.
std::vector<InputField> ReadFields(pugi::xml_node root, const InputAttr& attr)
{
    const std::vector<pugi::xml_node> elements = FieldElements(root);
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
    InputAttr& attr = page.attr;
    ReadTitledPageAttr(root, attr);
    attr.password = ReadIfYes(root, "Password");
    ReadWord(root, "type", INPUT_TYPES, INPUT_TYPE_STRING, attr.type);
    ReadWord(root, "inputLanguage", INPUT_LANGUAGES, INPUT_LANGUAGE_ENGLISH, attr.inputLanguage);
    ReadWord(root, "displayMode", DISPLAY_MODES, INPUT_DISPLAY_NORMAL, attr.displayMode);

    const std::string_view url = root.child_value("URL");
    if (url.empty())
        return PARSE_REFUSED;
    attr.url = CommonAPI_TrimString(url, " \t\r\n", STT_BOTH);

    page.fields = ReadFields(root, attr);
    const auto itFirstReal = std::find_if(page.fields.begin(), page.fields.end(),
                                          [](const InputField& field) { return field.type != INPUT_TYPE_EMPTY; });
    if (itFirstReal == page.fields.end() || page.fields.size() > MAX_INPUT_FIELDS)
        return PARSE_REFUSED;

    attr.defaultIndex = ReadDefaultIndex(root, page.fields.size(), static_cast<int>(itFirstReal - page.fields.begin()));
    ParseSoftkey(root, page.softkeys);
    return PARSE_OK;
}
