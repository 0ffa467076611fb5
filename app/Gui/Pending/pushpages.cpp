#include <pushpages/XmlBrowserApi.h>

void xmlbrowser_Init() {}

void xmlbrowser_Enter(const char*, bool) {}

void xmlbrowser_HideXmlBrowser(bool) {}

void xmlbrowser_SetDefaultIcon(EXMLBrowserDefaultIconType, const std::string&) {}
