#include <navtree/MenuController.h>
#include <navtree/MenuIcons.h>

void Menu_SetDefaultIcon(EMenuDefaultIconType, const std::string&) {}

NS_MENU::CMenuController* NS_MENU::CMenuController::GetInstance()
{
    static CMenuController s_instance;
    return &s_instance;
}

bool NS_MENU::CMenuController::DoAction(const std::string&)
{
    return false;
}

bool NS_MENU::CMenuController::EnterPageByType(int, int, bool)
{
    return false;
}

int NS_MENU::CMenuController::GetIndexByPageEnum(int)
{
    return -1;
}

std::string NS_MENU::CMenuController::GetTitleByClickAction(const std::string&) const
{
    return {};
}

MenuItemListData NS_MENU::CMenuController::GetMenuListByClickAction(const std::string&) const
{
    return {};
}
