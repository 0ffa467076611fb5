#include <hostedrequests/XSIXml.h>

#include <kva/DeviceFiles.h>
#include <paramdb/ConfigParser.h>

pugi::xml_node XSIStartBody(pugi::xml_document& document, const char* pszCharset, const char* pszRoot)
{
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = pszCharset;

    pugi::xml_node root = document.append_child(pszRoot);
    root.append_attribute("xmlns") = configParser_GetConfigString(cfg::XsiNamespace).c_str();
    return root;
}

pugi::xml_node XSIAddText(pugi::xml_node parent, const char* pszName, const std::string& strText)
{
    pugi::xml_node element = parent.append_child(pszName);
    element.text() = strText.c_str();
    return element;
}

void XSIAddFlag(pugi::xml_node parent, const char* pszName, bool bOn)
{
    XSIAddText(parent, pszName, bOn ? "true" : "false");
}

void XSIAddNil(pugi::xml_node parent, const char* pszName)
{
    pugi::xml_node element = parent.append_child(pszName);
    element.append_attribute("xs:nil") = "true";
    element.append_attribute("xmlns:xs") = configParser_GetConfigString(cfg::XsiSchemaInstanceNamespace).c_str();
}

void XSIAddTextOrNil(pugi::xml_node parent, const char* pszName, const std::string& strText)
{
    if (strText.empty())
        XSIAddNil(parent, pszName);
    else
        XSIAddText(parent, pszName, strText);
}

pugi::xml_parse_result XSILoadAnswer(pugi::xml_document& document, const char* pszPath)
{
    const std::string strText = DeviceFiles::Read(pszPath).value_or("");
    return document.load_buffer(strText.data(), strText.size());
}

bool XSIIsTrue(pugi::xml_node parent, const char* pszName)
{
    return std::string_view(parent.child_value(pszName)) == "true";
}
