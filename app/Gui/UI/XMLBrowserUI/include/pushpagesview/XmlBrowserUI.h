#pragma once

// The screens of the XML browser. GUI thread only.

/// Makes the browser dialog known to the dialog factory.
void XmlBrowserUI_Init();
