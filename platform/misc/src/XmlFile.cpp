#include <misc/XmlFile.h>

#include <kva/DeviceFiles.h>
#include <logsink/Log.h>
#include <misc/Unicode.h>

#include <pugixml.hpp>

#include <algorithm>

namespace
{

/// The last of them is overwritten, so that a file that keeps breaking cannot fill the flash.
constexpr int kMostDamagedCopies = 10;

struct TextWriter final : pugi::xml_writer
{
    void write(const void* pData, size_t uSize) override { strText.append(static_cast<const char*>(pData), uSize); }

    std::string strText;
};

constexpr char32_t kXmlLastBelowSurrogates = 0xD7FF;
constexpr char32_t kXmlFirstAboveSurrogates = 0xE000;
constexpr char32_t kXmlLastBelowNonCharacters = 0xFFFD;
constexpr char32_t kXmlFirstPlane1 = 0x10000;
constexpr char32_t kXmlLastCodePoint = 0x10FFFF;

bool IsXmlChar(char32_t ch)
{
    return ch == '\t' || ch == '\n' || ch == '\r' || (ch >= ' ' && ch <= kXmlLastBelowSurrogates) ||
           (ch >= kXmlFirstAboveSurrogates && ch <= kXmlLastBelowNonCharacters) ||
           (ch >= kXmlFirstPlane1 && ch <= kXmlLastCodePoint);
}

/// Spares the usual text, plain ASCII, the decoding.
bool IsPlainXmlText(std::string_view text)
{
    return std::ranges::all_of(text, [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return (byte >= ' ' && byte < 0x80) || ch == '\t' || ch == '\n' || ch == '\r';
    });
}

bool IsAllowedText(const char* pszText)
{
    return IsPlainXmlText(pszText) || XmlAllowedText(pszText) == pszText;
}

/// Finds, or with `bDrop` also takes out, what XML forbids in the names and texts of the nodes it visits.
class ForbiddenTextWalker final : public pugi::xml_tree_walker
{
public:
    explicit ForbiddenTextWalker(bool bDrop) : m_bDrop(bDrop) {}

    bool for_each(pugi::xml_node& node) override
    {
        Visit(node);
        for (pugi::xml_attribute attribute : node.attributes())
            Visit(attribute);
        return m_bDrop || !m_bFound;
    }

    bool Found() const { return m_bFound; }

private:
    template <class Item>
    void Visit(Item& item)
    {
        const bool bNameAllowed = IsAllowedText(item.name());
        const bool bValueAllowed = IsAllowedText(item.value());
        m_bFound = m_bFound || !bNameAllowed || !bValueAllowed;
        if (m_bDrop && !bNameAllowed)
            item.set_name(XmlAllowedText(item.name()).c_str());
        if (m_bDrop && !bValueAllowed)
            item.set_value(XmlAllowedText(item.value()).c_str());
    }

    const bool m_bDrop;
    bool m_bFound = false;
};

std::string WriteXmlText(const pugi::xml_document& document)
{
    TextWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.strText);
}

bool IsDamaged(std::string_view path, const char* pszRoot)
{
    if (DeviceFiles::Size(path).value_or(0) == 0)
        return false;
    pugi::xml_document stored;
    return !LoadXmlFile(stored, path) || !stored.child(pszRoot);
}

bool KeepDamagedCopy(const std::string& strPath)
{
    const std::string strFirstChoice = strPath + ".damaged";
    std::string strCopy = strFirstChoice;
    for (int nCopy = 1; nCopy < kMostDamagedCopies && DeviceFiles::Exists(strCopy); ++nCopy)
        strCopy = strFirstChoice + '.' + std::to_string(nCopy);

    app_log(LOG_MODULE_PLATFORM, APP_LOG_WARNING, "%s is damaged; keeping it as %s", strPath.c_str(), strCopy.c_str());
    return DeviceFiles::Copy(strPath, strCopy);
}

} // namespace

bool LoadXmlFile(pugi::xml_document& document, std::string_view path)
{
    return LoadXmlText(document, DeviceFiles::Read(path).value_or(""));
}

bool LoadXmlText(pugi::xml_document& document, std::string_view text)
{
    if (document.load_buffer(text.data(), text.size()))
        return true;
    document.reset();
    return false;
}

bool LoadXmlTextInPlace(pugi::xml_document& document, std::string& text)
{
    if (document.load_buffer_inplace(text.data(), text.size()))
        return true;
    document.reset();
    return false;
}

std::string XmlAllowedText(std::string_view text)
{
    return IsPlainXmlText(text) ? std::string(text) : FilterUtf8(text, IsXmlChar);
}

std::string XmlToText(const pugi::xml_document& document)
{
    ForbiddenTextWalker finder(false);
    pugi::xml_node top = document;
    top.traverse(finder);
    if (!finder.Found())
        return WriteXmlText(document);

    pugi::xml_document copy;
    copy.reset(document);
    ForbiddenTextWalker dropper(true);
    copy.traverse(dropper);
    return WriteXmlText(copy);
}

bool SaveXmlFile(const pugi::xml_document& document, std::string_view path)
{
    if (DeviceFiles::Replace(path, XmlToText(document)))
        return true;
    app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "cannot write %s", std::string(path).c_str());
    return false;
}

bool SaveUserXmlFile(const pugi::xml_document& document, std::string_view path)
{
    if (IsDamaged(path, document.document_element().name()) && !KeepDamagedCopy(std::string(path)))
        return false;
    return SaveXmlFile(document, path);
}
