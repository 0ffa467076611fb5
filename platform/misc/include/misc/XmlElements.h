// Reading and writing the attributes of the phone's own XML files. Any thread may call these.
#pragma once

#include <misc/Numbers.h>

#include <pugixml.hpp>

#include <string>

/// Gives an empty document its UTF-8 declaration and returns the new root element.
inline pugi::xml_node StartXmlDocument(pugi::xml_document& document, const char* pszRoot)
{
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return document.append_child(pszRoot);
}

inline void AppendAttribute(pugi::xml_node node, const char* pszName, const std::string& strValue)
{
    node.append_attribute(pszName) = strValue.c_str();
}

inline void AppendAttribute(pugi::xml_node node, const char* pszName, int nValue)
{
    node.append_attribute(pszName) = nValue;
}

/// Empty when the attribute is absent.
inline std::string AttributeText(pugi::xml_node node, const char* pszName)
{
    return node.attribute(pszName).value();
}

/// The decimal number that the attribute starts with, and 0 when it starts with none.
inline int AttributeNumber(pugi::xml_node node, const char* pszName, int nWhenAbsent = 0)
{
    const pugi::xml_attribute attribute = node.attribute(pszName);
    return attribute ? LeadingNumber(attribute.value()) : nWhenAbsent;
}
