#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KVA_FileHelper
{

/// The lines of an ini text, by section. Comments, blank lines and lines that are not ini at all are kept as they
/// stand, so that changing one item leaves the rest of the file alone.
class iniObjList
{
public:
    struct Line
    {
        std::string strKey; ///< Empty when the line is no item.
        std::string strValue;
        std::string strText; ///< As in the file, without the line end.
    };

    struct Section
    {
        std::string strName; ///< Empty for the lines above the first heading.
        std::string strHeading;
        std::vector<Line> lines;
    };

    const std::vector<Section>& Sections() const { return m_sections; }

protected:
    std::vector<Section> m_sections;
};

/// An ini text in memory: "[section]" headings, "key = value" items, and comment lines that start with ';' or '#'.
///
/// Names ignore ASCII case. Of two items with one name the first counts. A value runs to the end of its line, without
/// the blanks around it. Any bytes can be stored: a value that would not survive that is written as `key := "text"`
/// with backslash escapes, so no value can add a line to the file.
class iniDocument : public iniObjList
{
public:
    iniDocument() = default;
    explicit iniDocument(std::string_view text);

    std::string ToText() const;

    /// Null when the item is missing. Valid until the document changes.
    const std::string* Find(std::string_view section, std::string_view key) const;

    std::string GetTextValue(std::string_view section, std::string_view key, std::string_view fallback = {}) const;

    /// The default stands in for a missing or empty item. Otherwise as ToInt().
    int GetIntValue(std::string_view section, std::string_view key, int nDefault = 0) const;

    /// True when the document changed. Names that would not read back as they are (empty, with a line end, a ']' in a
    /// section or a '=' in a key) are refused.
    bool SetTextValue(std::string_view section, std::string_view key, std::string_view value);
    bool SetIntValue(std::string_view section, std::string_view key, int nValue);

    /// True when there was such an item.
    bool RemoveKey(std::string_view section, std::string_view key);

    /// The decimal number that the text starts with, clamped to the range of int; 0 when there is none.
    static int ToInt(std::string_view text);

    static bool IsSameName(std::string_view left, std::string_view right);

private:
    Section& SectionToWrite(std::string_view section);
};

/// A private copy of an ini file. Saving overwrites what others wrote since the load: for files that the running phone
/// shares, use <kva/Registry.h>.
class iniFile : public iniDocument
{
public:
    iniFile() = default;
    explicit iniFile(std::string_view path) { LoadFromFile(path); }

    /// A failed load leaves the document empty and without a path.
    bool LoadFromFile(std::string_view path);
    bool SaveToFile(std::string_view path) const;

    /// The device path that was loaded.
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

} // namespace KVA_FileHelper

using KVA_FileHelper::iniDocument;
using KVA_FileHelper::iniFile;
