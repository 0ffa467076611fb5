#include <menuview/MenuUI.h>

#include "Registration.h"

void MenuUI_RegisterDlgClass()
{
    RegisterMenuPages();
    RegisterAccessPages();
    RegisterHelpPage();
    RegisterDoorPhonePage();
    RegisterHotDeskPage();
    RegisterCallCenterPages();
}
