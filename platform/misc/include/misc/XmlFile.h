// XML documents in files of the device and in memory. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace pugi
{
class xml_document;
}

/// False, leaving the document empty, when the file is missing or not well-formed. The encoding is detected.
bool LoadXmlFile(pugi::xml_document& document, std::string_view path);
bool LoadXmlText(pugi::xml_document& document, std::string_view text);
/// As LoadXmlText(), but parses the text where it lies, which spares a large file a copy. The document points into
/// the text, which it changes: the text must outlive the document and is of no other use.
bool LoadXmlTextInPlace(pugi::xml_document& document, std::string& text);

/// The text without what XML 1.0 forbids in a document, even written as a reference: the control characters other
/// than tab, line feed and carriage return, U+FFFE and U+FFFF. Malformed UTF-8 becomes U+FFFD.
std::string XmlAllowedText(std::string_view text);

/// As UTF-8, indented with tabs, with a declaration. Names and texts go out as XmlAllowedText(), so that any XML
/// reader takes the result; the document itself keeps them as they are.
std::string XmlToText(const pugi::xml_document& document);

/// Replaces the file in one step; on failure the old one stays whole.
bool SaveXmlFile(const pugi::xml_document& document, std::string_view path);

/// SaveXmlFile() for data that the user cannot get back. An old file that does not parse, or has another root element
/// than the document, is first kept beside it as "NAME.damaged" (then "NAME.damaged.1" and so on). When that fails,
/// nothing is saved.
bool SaveUserXmlFile(const pugi::xml_document& document, std::string_view path);
