#pragma once

// Writing request bodies and reading answers in the hosted server's conventions.

#include <pugixml.hpp>

#include <string>

/// Gives an empty document its declaration and its root element, which is returned.
pugi::xml_node XSIStartBody(pugi::xml_document& document, const char* pszCharset, const char* pszRoot);

pugi::xml_node XSIAddText(pugi::xml_node parent, const char* pszName, const std::string& strText);
void XSIAddFlag(pugi::xml_node parent, const char* pszName, bool bOn);
/// An element that tells the server to clear the value; one that is left out leaves the value as it is.
void XSIAddNil(pugi::xml_node parent, const char* pszName);
void XSIAddTextOrNil(pugi::xml_node parent, const char* pszName, const std::string& strText);

/// A missing file counts as an empty one.
pugi::xml_parse_result XSILoadAnswer(pugi::xml_document& document, const char* pszPath);
/// Whether the child's text is exactly "true".
bool XSIIsTrue(pugi::xml_node parent, const char* pszName);
