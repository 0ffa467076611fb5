#pragma once

#include <string>
#include <vector>

#include <tinyxml.h>

// TinyXML on the device's files. The older firmware wrote them with it, and it forgives what a strict parser would not.

/// False when the file cannot be read or parsed.
bool LoadTinyXml(TiXmlDocument& document, const char* pszPath);

/// Replaces the file in one step, and logs a failure.
bool SaveTinyXml(const TiXmlDocument& document, const char* pszPath);

/// The child elements of that name, in order.
std::vector<const TiXmlElement*> ChildElements(const TiXmlElement& parent, const char* pszName);

TiXmlElement& AppendElement(TiXmlNode& parent, const char* pszName);

std::string TinyXml_GetStringAttr(const TiXmlElement& element, const char* pszName, const char* pszDefault = "");
int TinyXml_GetIntAttr(const TiXmlElement& element, const char* pszName, int nDefault = 0);

/// The text inside the first child of that name; empty when there is none.
std::string ChildText(const TiXmlElement& parent, const char* pszName);
