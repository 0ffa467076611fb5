/*
 * Packs the arguments of the menu and page openers into SubMenuData requests and returns what
 * Pages_Open makes of them. It also registers the form, list and text dialogs, which must happen
 * before CDlgPage::Create asks for one by class name.
 */
#include <baseview/BaseUI.h>

#include "DlgForm.h"
#include "DlgList.h"
#include "DlgText.h"

namespace
{
constexpr char MAIN_MENU_ACTION[] = "OpenMenu(menu_list.xml)";
constexpr char MENU_ACTION_PREFIX[] = "OpenMenu(";
} // namespace

void BaseUI_RegisterDlgClass()
{
    CDialogFactory::Register<CDlgList>();
    CDialogFactory::Register<CDlgForm>();
    CDialogFactory::Register<CDlgText>();
}

bool BaseUI_CreateMenu(std::string strAction, bool)
{
    return Pages_Open(SubMenuData(strAction.empty() ? MAIN_MENU_ACTION : std::move(strAction)));
}

bool BaseUI_CreateSubMenu(std::string strAction, bool, int nIndex, bool bEnterItem)
{
    SubMenuData request(std::move(strAction));
    request.m_nReserved1 = nIndex;
    request.m_nReserved2 = bEnterItem ? 1 : 0;
    return Pages_Open(request);
}

bool BaseUI_CreateSubPage(const std::string& strAction, int nParam)
{
    SubMenuData request(strAction);
    request.m_nReserved1 = nParam;
    return Pages_Open(request);
}

bool BaseUI_CreateSubPage(const SubMenuData& data)
{
    return Pages_Open(data);
}

bool BaseUI_DestroyMenu()
{
    auto* pTop = qobject_cast<CDlgPage*>(UIManager_GetTopWindow());
    // The cast gives null for a missing window and for one that is no page. A page with another
    // kind of action stays open.
    if (pTop == nullptr || !pTop->AsPage().GetAction().starts_with(MENU_ACTION_PREFIX))
        return false;

    pTop->AsPage().Close();
    return true;
}
