#include <windowmgr/UIManager.h>

void UIManager_ReturnToIdle(bool) {}
bool UIManager_IsInIdle()
{
    return true;
}
bool UIManager_IsInTalk()
{
    return false;
}
bool LogicUIManager_IsTopWndIdle()
{
    return true;
}
bool LogicUIManager_IsTopWndXMLBrowser()
{
    return false;
}
bool LogicUIManager_IsTopWndZero()
{
    return false;
}
