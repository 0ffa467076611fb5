#include <historyview/CallLogUI.h>

#include "LocalCallLogPages.h"

void CallLogUI_RegisterDlgClass()
{
    RegisterLocalCallLogPages();
}
