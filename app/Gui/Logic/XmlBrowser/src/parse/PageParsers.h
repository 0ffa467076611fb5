#pragma once

// One parser for each kind of page. Each takes the root element and a new record, which is of no use after a refusal.

#include "ParseData.h"

#include <pugixml.hpp>

PARSE_ERROR ParseTextMenu(pugi::xml_node root, XBTextMenuData& page);
PARSE_ERROR ParseDirectory(pugi::xml_node root, XBDirectoryData& page);
PARSE_ERROR ParseTextScreen(pugi::xml_node root, XBTextScreenData& page);
PARSE_ERROR ParseFormattedTextScreen(pugi::xml_node root, XBFormattedTextData& page);
PARSE_ERROR ParseInputScreen(pugi::xml_node root, XBInputData& page);
/// For an ImageMenu as well.
PARSE_ERROR ParseImageScreen(pugi::xml_node root, XBImageScreenData& page);
PARSE_ERROR ParseExecute(pugi::xml_node root, XBExecuteData& page);
PARSE_ERROR ParseStatus(pugi::xml_node root, XBStatusData& page);
PARSE_ERROR ParseConfiguration(pugi::xml_node root, XBConfigData& page);
