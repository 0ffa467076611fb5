#include <callview/TalkUI.h>

void talkUI_EnterSCAMenu(void*) {}
bool talkUI_IsExistSCAMenu()
{
    return false;
}
void talkUI_ExitSCAMenu() {}
