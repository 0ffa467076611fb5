#include <contactsview/DirectoryUI.h>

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
