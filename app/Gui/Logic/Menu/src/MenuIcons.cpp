#include <navtree/MenuIcons.h>

#include <misc/DefaultIcons.h>

namespace
{
CDefaultIconTable g_menuIcons;
}

void Menu_SetDefaultIcon(EMenuDefaultIconType eType, const std::string& strPath)
{
    g_menuIcons.Set(eType, strPath);
}

std::string Menu_GetDefaultIcon(EMenuDefaultIconType eType)
{
    return g_menuIcons.Get(eType);
}
