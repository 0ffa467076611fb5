#include <misc/XmlFile.h>

#include <kva/DeviceFiles.h>
#include <logsink/Log.h>

#include <pugixml.hpp>

namespace
{

/// The last of them is overwritten, so that a file that keeps breaking cannot fill the flash.
constexpr int kMostDamagedCopies = 10;

struct TextWriter final : pugi::xml_writer
{
    void write(const void* pData, size_t uSize) override { strText.append(static_cast<const char*>(pData), uSize); }

    std::string strText;
};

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

std::string XmlToText(const pugi::xml_document& document)
{
    TextWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.strText);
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
