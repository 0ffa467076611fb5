#include <historyview/CallLogUI.h>

void CallLogUI_RegisterDlgClass() {}
bool CallLogUI_EnterLocal(int, bool, bool)
{
    return false;
}
bool CallLogUI_EnterBroadSoft(int, bool, bool)
{
    return false;
}
