#include "TinyXmlFile.h"

#include "MigrateLog.h"
#include "TinyXmlBounds.h"

#include <kva/DeviceFiles.h>
#include <kva/IniFile.h>
#include <misc/XmlFile.h>

namespace
{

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

std::string ReasonOf(TinyXmlVerdict verdict)
{
    switch (verdict)
    {
    case TinyXmlVerdict::Sound:
        break;
    case TinyXmlVerdict::TooDeep:
        return "its elements nest more than " + std::to_string(kMaxTinyXmlNesting) + " deep";
    case TinyXmlVerdict::Overrun:
        return "it ends inside a character";
    case TinyXmlVerdict::TooManyNodes:
        return "it holds more than " + std::to_string(kMaxTinyXmlNodes) + " nodes";
    case TinyXmlVerdict::TooManyAttributes:
        return "it holds more than " + std::to_string(kMaxTinyXmlAttributes) + " attributes";
    case TinyXmlVerdict::CrowdedElement:
        return "an element has more than " + std::to_string(kMaxTinyXmlElementAttributes) + " attributes";
    }
    return "";
}

bool Refuse(TiXmlDocument& document, const char* pszPath, const std::string& strReason)
{
    MIGRATE_WARN("%s is refused: %s", pszPath, strReason.c_str());
    document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
}

} // namespace

bool LoadTinyXml(TiXmlDocument& document, const char* pszPath)
{
    // Of a file too large for the parser, no more is read than shows it, whatever its size said before.
    const auto raw = DeviceFiles::Read(pszPath, kMaxTinyXmlBytes + 1);
    if (!raw)
    {
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    if (raw->size() > kMaxTinyXmlBytes)
        return Refuse(document, pszPath, "it is larger than " + std::to_string(kMaxTinyXmlBytes) + " bytes");

    const std::string text = AsTinyXmlReadsIt(*raw);
    const TinyXmlVerdict verdict = JudgeTinyXmlText(text);
    if (verdict != TinyXmlVerdict::Sound)
        return Refuse(document, pszPath, ReasonOf(verdict));
    document.Parse(text.c_str());
    return !document.Error();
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
