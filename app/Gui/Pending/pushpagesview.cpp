#include <pushpagesview/XmlBrowserUI.h>

void XmlBrowserUI_Init() {}
