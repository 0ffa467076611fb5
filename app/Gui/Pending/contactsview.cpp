#include <contactsview/DirectoryUI.h>

void DM_InitData() {}
bool DM_EnterLocalDir(int, bool, bool)
{
    return false;
}
bool DM_EnterRemoteDir(int, bool, bool)
{
    return false;
}
bool DM_EnterBroadSoftUI(int, bool, bool)
{
    return false;
}
bool DM_EnterLDAPDir(int, bool, bool)
{
    return false;
}
bool DM_EnterLocalBlacklist(bool)
{
    return false;
}
void DM_SetSelectMode(bool, CMenuCallback*) {}
void DM_ExitDirectory() {}
