#include <historyview/CallLogUI.h>

bool CallLogUI_EnterBroadSoft(int, bool, bool)
{
    return false;
}
