#include <baseview/BaseUI.h>
#include <baseview/NetworkChangeObject.h>

void BaseUI_RegisterDlgClass() {}
bool BaseUI_CreateMenu(std::string, bool)
{
    return false;
}
bool BaseUI_CreateSubMenu(std::string, bool, int, bool)
{
    return false;
}
bool BaseUI_CreateSubPage(const std::string&, int)
{
    return false;
}
bool BaseUI_CreateSubPage(const SubMenuData&)
{
    return false;
}
bool BaseUI_DestroyMenu()
{
    return false;
}
CNetworkChangeObject* GetNetworkChangeObjectInstance()
{
    static CNetworkChangeObject s_object;
    return &s_object;
}
