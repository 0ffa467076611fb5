#include <historyview/CallLogUI.h>

#include "HostedCallLogPages.h"
#include "LocalCallLogPages.h"

void CallLogUI_RegisterDlgClass()
{
    RegisterLocalCallLogPages();
    RegisterHostedCallLogPages();
}
