#include <contactsview/DirectoryUI.h>

bool DM_EnterLDAPDir(int, bool, bool)
{
    return false;
}
