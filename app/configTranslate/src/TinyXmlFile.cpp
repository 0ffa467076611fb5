#include "TinyXmlFile.h"

#include "MigrateLog.h"

#include <kva/DeviceFiles.h>
#include <kva/IniFile.h>
#include <misc/XmlFile.h>

namespace
{

constexpr int kMaxNesting = 256;

/// TinyXML recurses once for each level, so a damaged file could overflow the stack.
bool IsNestedTooDeeply(std::string_view text)
{
    int nDepth = 0;
    for (size_t i = 0; i + 1 < text.size() && nDepth <= kMaxNesting; ++i)
    {
        const std::string_view pair = text.substr(i, 2);
        if (pair == "</" || pair == "/>")
            nDepth -= nDepth > 0 ? 1 : 0;
        else if (pair[0] == '<' && pair != "<!" && pair != "<?")
            ++nDepth;
    }
    return nDepth > kMaxNesting;
}

void DropForbiddenText(TiXmlNode& node)
{
    node.SetValue(XmlAllowedText(node.ValueStr()));
    if (TiXmlElement* pElement = node.ToElement())
    {
        for (TiXmlAttribute* pAttribute = pElement->FirstAttribute(); pAttribute != nullptr;
             pAttribute = pAttribute->Next())
        {
            pAttribute->SetName(XmlAllowedText(pAttribute->NameTStr()));
            pAttribute->SetValue(XmlAllowedText(pAttribute->ValueStr()));
        }
    }
}

/// TinyXML writes what XML forbids as a reference, which other readers refuse. Without recursion, whatever the depth.
void DropForbiddenTextBelow(TiXmlNode& top)
{
    TiXmlNode* pNode = top.FirstChild();
    while (pNode != nullptr)
    {
        DropForbiddenText(*pNode);
        if (pNode->FirstChild() != nullptr)
        {
            pNode = pNode->FirstChild();
            continue;
        }
        while (pNode != &top && pNode->NextSibling() == nullptr)
            pNode = pNode->Parent();
        pNode = pNode != &top ? pNode->NextSibling() : nullptr;
    }
}

} // namespace

bool LoadTinyXml(TiXmlDocument& document, const char* pszPath)
{
    const auto text = DeviceFiles::Read(pszPath);
    if (text && !IsNestedTooDeeply(*text))
        return document.LoadFile(DeviceFiles::HostPath(pszPath).c_str());

    const int nError = text ? TiXmlBase::TIXML_ERROR_PARSING_ELEMENT : TiXmlBase::TIXML_ERROR_OPENING_FILE;
    document.SetError(nError, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
}

bool SaveTinyXml(const TiXmlDocument& document, const char* pszPath)
{
    TiXmlDocument allowed(document);
    DropForbiddenTextBelow(allowed);
    TiXmlPrinter printer;
    allowed.Accept(&printer);
    if (DeviceFiles::Replace(pszPath, {printer.CStr(), printer.Size()}))
        return true;

    MIGRATE_ERROR("cannot save %s", pszPath);
    return false;
}

std::vector<const TiXmlElement*> ChildElements(const TiXmlElement& parent, const char* pszName)
{
    std::vector<const TiXmlElement*> children;
    for (auto* pChild = parent.FirstChildElement(pszName); pChild != nullptr;
         pChild = pChild->NextSiblingElement(pszName))
        children.push_back(pChild);
    return children;
}

TiXmlElement& AppendElement(TiXmlNode& parent, const char* pszName)
{
    return *parent.InsertEndChild(TiXmlElement(pszName))->ToElement();
}

std::string TinyXml_GetStringAttr(const TiXmlElement& element, const char* pszName, const char* pszDefault)
{
    const char* pszValue = element.Attribute(pszName);
    return pszValue != nullptr ? pszValue : pszDefault;
}

int TinyXml_GetIntAttr(const TiXmlElement& element, const char* pszName, int nDefault)
{
    const char* pszValue = element.Attribute(pszName);
    return pszValue != nullptr ? iniDocument::ToInt(pszValue) : nDefault;
}

std::string ChildText(const TiXmlElement& parent, const char* pszName)
{
    const TiXmlElement* pChild = parent.FirstChildElement(pszName);
    const char* pszText = pChild != nullptr ? pChild->GetText() : nullptr;
    return pszText != nullptr ? pszText : "";
}
