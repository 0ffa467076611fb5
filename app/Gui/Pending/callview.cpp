#include <callview/TalkUI.h>

void talkUI_Init() {}
void talkUI_UpdateWnd(void*) {}
void talkUI_UpdateErrorInfo(void*) {}
void talkUI_ChangeUI(int) {}
void talkUI_DestroyUI(int) {}
void talkUI_UpdateChannelIcon() {}
std::string talkUI_GetTalkTimeBySessionId(int)
{
    return {};
}
std::string talkUI_GetInputContent()
{
    return {};
}
std::string talkUI_GetInputChar(const std::string&, int)
{
    return {};
}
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
