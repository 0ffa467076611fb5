#include <kva/IniFile.h>

#include <kva/DeviceFiles.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

namespace KVA_FileHelper
{
namespace
{

using namespace std::string_view_literals;
using Line = iniObjList::Line;

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kLineBreakers = "\n\r\0"sv;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// In a quoted value, each character of the first text is written as a backslash and its partner in the second.
constexpr std::string_view kEscapedCharacters = "\n\r\0\\"sv;
constexpr std::string_view kEscapeLetters = "nr0\\";

std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool FitsOnLine(std::string_view text)
{
    return text == Trim(text) && text.find_first_of(kLineBreakers) == std::string_view::npos;
}

bool IsSectionName(std::string_view name)
{
    return !name.empty() && FitsOnLine(name) && name.find(']') == std::string_view::npos;
}

bool IsKeyName(std::string_view name)
{
    return !name.empty() && FitsOnLine(name) && name.find('=') == std::string_view::npos && name.back() != ':' &&
           name.front() != '[' && name.front() != ';' && name.front() != '#';
}

std::string Quote(std::string_view value)
{
    std::string strQuoted = "\"";
    for (const char ch : value)
    {
        const size_t nEscape = kEscapedCharacters.find(ch);
        if (nEscape != std::string_view::npos)
            strQuoted.append({'\\', kEscapeLetters[nEscape]});
        else
            strQuoted += ch;
    }
    return strQuoted + '"';
}

std::string Unquote(std::string_view text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::string(text);

    text = text.substr(1, text.size() - 2);
    std::string strValue;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool bBackslash = text[i] == '\\' && i + 1 < text.size();
        const size_t nEscape = bBackslash ? kEscapeLetters.find(text[i + 1]) : std::string_view::npos;
        if (nEscape == std::string_view::npos)
        {
            strValue += text[i];
            continue;
        }
        strValue += kEscapedCharacters[nEscape];
        ++i;
    }
    return strValue;
}

std::optional<std::string_view> ParseHeading(std::string_view text)
{
    text = Trim(text);
    const size_t nClose = text.find(']');
    if (!text.starts_with('[') || nClose == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(1, nClose - 1));
}

Line ParseLine(std::string_view text)
{
    Line line{{}, {}, std::string(text)};
    const size_t nEquals = text.find('=');
    if (nEquals == std::string_view::npos)
        return line;

    const bool bQuoted = nEquals > 0 && text[nEquals - 1] == ':';
    const std::string_view key = Trim(text.substr(0, bQuoted ? nEquals - 1 : nEquals));
    const std::string_view value = Trim(text.substr(nEquals + 1));
    if (IsKeyName(key))
    {
        line.strKey = key;
        line.strValue = bQuoted ? Unquote(value) : std::string(value);
    }
    return line;
}

Line MakeItem(std::string_view key, std::string_view value)
{
    Line line{std::string(key), std::string(value), std::string(key)};
    if (value.empty())
        line.strText += " =";
    else if (FitsOnLine(value))
        line.strText.append(" = ").append(value);
    else
        line.strText.append(" := ").append(Quote(value));
    return line;
}

bool IsItem(const Line& line, std::string_view key)
{
    return !line.strKey.empty() && iniDocument::IsSameName(line.strKey, key);
}

/// The first such item, or null; const when the sections are.
template <class Sections>
auto FindItem(Sections& sections, std::string_view sectionName, std::string_view key) -> decltype(&sections[0].lines[0])
{
    for (auto& section : sections)
    {
        if (!iniDocument::IsSameName(section.strName, sectionName))
            continue;
        for (auto& line : section.lines)
        {
            if (IsItem(line, key))
                return &line;
        }
    }
    return nullptr;
}

} // namespace

iniDocument::iniDocument(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    m_sections.emplace_back();
    while (!text.empty())
    {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));

        if (const auto name = ParseHeading(line))
            m_sections.push_back({std::string(*name), std::string(line), {}});
        else
            m_sections.back().lines.push_back(ParseLine(line));
    }
}

std::string iniDocument::ToText() const
{
    std::string strText;
    for (const Section& section : m_sections)
    {
        if (!section.strHeading.empty())
            strText.append(section.strHeading).append("\n");
        for (const Line& line : section.lines)
            strText.append(line.strText).append("\n");
    }
    return strText;
}

const std::string* iniDocument::Find(std::string_view section, std::string_view key) const
{
    const Line* pLine = FindItem(m_sections, section, key);
    return pLine != nullptr ? &pLine->strValue : nullptr;
}

std::string iniDocument::GetTextValue(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const std::string* pValue = Find(section, key);
    return pValue != nullptr ? *pValue : std::string(fallback);
}

int iniDocument::GetIntValue(std::string_view section, std::string_view key, int nDefault) const
{
    const std::string* pValue = Find(section, key);
    return pValue != nullptr && !pValue->empty() ? ToInt(*pValue) : nDefault;
}

bool iniDocument::SetTextValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (!IsSectionName(section) || !IsKeyName(key))
        return false;

    if (Line* pLine = FindItem(m_sections, section, key))
    {
        if (pLine->strValue == value)
            return false;
        *pLine = MakeItem(pLine->strKey, value);
        return true;
    }

    // The arguments may point into this document, so the line is made before anything moves.
    Line item = MakeItem(key, value);
    std::vector<Line>& lines = SectionToWrite(section).lines;
    // Blank lines and comments at the end of a section usually introduce the next one.
    const auto itLast = std::find_if(lines.rbegin(), lines.rend(), [](const Line& l) { return !l.strKey.empty(); });
    lines.insert(itLast.base(), std::move(item));
    return true;
}

bool iniDocument::SetIntValue(std::string_view section, std::string_view key, int nValue)
{
    return SetTextValue(section, key, std::to_string(nValue));
}

bool iniDocument::RemoveKey(std::string_view sectionName, std::string_view key)
{
    size_t nRemoved = 0;
    for (Section& section : m_sections)
    {
        if (IsSameName(section.strName, sectionName))
            nRemoved += std::erase_if(section.lines, [key](const Line& line) { return IsItem(line, key); });
    }
    return nRemoved != 0;
}

int iniDocument::ToInt(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);

    int nValue = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), nValue).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    return nValue;
}

bool iniDocument::IsSameName(std::string_view left, std::string_view right)
{
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [lower](char a, char b) { return lower(a) == lower(b); });
}

iniObjList::Section& iniDocument::SectionToWrite(std::string_view name)
{
    for (Section& section : m_sections)
    {
        if (IsSameName(section.strName, name))
            return section;
    }

    Section section{std::string(name), "[" + std::string(name) + "]", {}};
    if (!m_sections.empty() && !m_sections.back().lines.empty() && !m_sections.back().lines.back().strText.empty())
        m_sections.back().lines.emplace_back();
    return m_sections.emplace_back(std::move(section));
}

bool iniFile::LoadFromFile(std::string_view path)
{
    const auto text = DeviceFiles::Read(path);
    static_cast<iniDocument&>(*this) = iniDocument(text.value_or(""));
    m_strPath = text ? std::string(path) : std::string();
    return text.has_value();
}

bool iniFile::SaveToFile(std::string_view path) const
{
    return DeviceFiles::Replace(path, ToText());
}

} // namespace KVA_FileHelper
