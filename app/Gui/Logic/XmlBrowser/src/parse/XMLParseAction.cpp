#include "XMLParseAction.h"

#include "BrowserLog.h"
#include "PageParsers.h"

#include <kva/DeviceFiles.h>
#include <misc/XmlFile.h>

namespace
{

constexpr std::string_view OBJECT_PREFIX = "ZenvoroIPPhone";

struct PageKind
{
    std::string_view suffix;
    XML_ELEMENT_TYPE eType;
    PARSE_ERROR (*pfnParse)(pugi::xml_node root, XMLParseData& page);
};

template <class Data, PARSE_ERROR (*Parse)(pugi::xml_node, Data&)>
PARSE_ERROR ParseData(pugi::xml_node root, XMLParseData& page)
{
    return Parse(root, page.data.emplace<Data>());
}

/// "FormattedTextScreen" must come before "TextScreen", which it ends in.
constexpr PageKind PAGE_KINDS[] = {
    {"TextMenu", XET_TEXT_MENU, ParseData<XBTextMenuData, ParseTextMenu>},
    {"FormattedTextScreen", XET_FORMATTED_TEXT, ParseData<XBFormattedTextData, ParseFormattedTextScreen>},
    {"TextScreen", XET_TEXT_SCREEN, ParseData<XBTextScreenData, ParseTextScreen>},
    {"InputScreen", XET_INPUT_SCREEN, ParseData<XBInputData, ParseInputScreen>},
    {"Directory", XET_DIRECTORY, ParseData<XBDirectoryData, ParseDirectory>},
    {"Execute", XET_EXECUTE, ParseData<XBExecuteData, ParseExecute>},
    {"Status", XET_STATUS, ParseData<XBStatusData, ParseStatus>},
    {"Configuration", XET_CONFIGURATION, ParseData<XBConfigData, ParseConfiguration>},
    {"ImageMenu", XET_IMAGE_MENU, ParseData<XBImageScreenData, ParseImageScreen>},
    {"ImageScreen", XET_IMAGE_SCREEN, ParseData<XBImageScreenData, ParseImageScreen>},
};

/// Only the end of the name counts, so that pages written for other makes work too.
const PageKind* GetTypeByName(std::string_view name)
{
    if (!name.starts_with(OBJECT_PREFIX))
        XB_WARN("Warning! Receive other provider object [%s]!\n", std::string(name).c_str());

    for (const PageKind& kind : PAGE_KINDS)
    {
        if (name.ends_with(kind.suffix))
            return &kind;
    }
    return nullptr;
}

} // namespace

CXMLParseAction::CXMLParseAction(std::string strFileName)
    : CXMLBrowserAction(LOAD_OPT_PARSE), m_strFileName(std::move(strFileName))
{
}

bool CXMLParseAction::Exec()
{
    m_pData = std::make_unique<XMLParseData>();
    m_eErrorCode = ParseFile(*m_pData);
    if (m_eErrorCode != PARSE_OK)
        m_pData.reset();
    return m_eErrorCode == PARSE_OK;
}

PARSE_ERROR CXMLParseAction::ParseFile(XMLParseData& page) const
{
    if (!DeviceFiles::Exists(m_strFileName))
        return PARSE_NO_FILE;

    // Parsed where it lies, since a page may be 1 MiB. The document points into the text, which must outlive it.
    // The file was measured before, but may have grown since: one byte more than the bound tells.
    std::string strText = DeviceFiles::Read(m_strFileName, XB_MAX_PAGE_BYTES + 1).value_or("");
    if (strText.size() > XB_MAX_PAGE_BYTES)
        return PARSE_TOO_LARGE;
    pugi::xml_document document;
    page.fileBytes = strText.size();
    if (!LoadXmlTextInPlace(document, strText))
        return PARSE_MALFORMED;

    for (const pugi::xml_node root : document.children())
    {
        if (const PageKind* pKind = GetTypeByName(root.name()))
        {
            page.type = pKind->eType;
            return pKind->pfnParse(root, page);
        }
    }
    return PARSE_NO_OBJECT;
}
