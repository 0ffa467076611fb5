#include <callview/TalkUI.h>

void talkUI_EnterPickupMenu() {}
void talkUI_UpdatePickupMenu() {}
void talkUI_ExitPickupMenu() {}
void talkUI_EnterSCAMenu(void*) {}
bool talkUI_IsExistSCAMenu()
{
    return false;
}
void talkUI_ExitSCAMenu() {}
bool TalkUI_OpenPool(bool)
{
    return false;
}
