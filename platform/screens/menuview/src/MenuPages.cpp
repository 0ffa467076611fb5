#include "Registration.h"

#include <baseview/ListPage.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <extras/DoorPhoneController.h>
#include <lines/AccountManager.h>
#include <menuview/MenuUI.h>
#include <misc/ClickAction.h>
#include <navtree/MenuController.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>

namespace
{

/// For an entry that stands for an account or a door phone: which one that is.
std::string DescribeEntry(const std::string& strAction)
{
    for (const char* pszPattern : {"(account_x", "_line_x"})
    {
        const int nAccountId = CommonAPI_ParseIdByClickAction(strAction, pszPattern);
        if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId))
            return pAccount->GetLabel();
    }

    DoorPhoneData doorPhone;
    if (strAction.starts_with("OpenSubPage(door_phone_"))
        NS_DOORPHONE::CDoorPhoneController::GetInstance()->GetDoorPhoneDataByClickAction(&doorPhone, strAction);
    return doorPhone.strDisplayName;
}

ListRow MenuRow(const std::string& strName, const std::string& strAction, const std::string& strIcon = {})
{
    return {.strText = Pages_Translate(strName),
            .strDetail = DescribeEntry(strAction),
            .strIcon = strIcon,
            .strId = strAction};
}

std::vector<ListRow> ReadMenuRows(const std::string& strAction)
{
    std::vector<ListRow> vecRows;
    const MenuItemListData menu = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(strAction);
    if (!menu.IsValid())
        return vecRows;

    for (const MenuItemData* pItem : *menu.m_pItemList)
        vecRows.push_back(MenuRow(pItem->m_strDisplayName, pItem->m_strClickAction, pItem->m_strNormalIcon));
    return vecRows;
}

/// With hosted features the feature menu has one entry for all that the server does.
std::vector<ListRow> ReadCallControlRows(const std::string&)
{
    std::vector<ListRow> vecRows = ReadMenuRows("OpenPage(hosted_feature_list.xml)");
    vecRows.insert(vecRows.begin(),
                   {MenuRow("Call Forward", fwd_IsCustomMode() ? "OpenSubPage(call_forward_for_custom)"
                                                               : "OpenPage(call_forward_list.xml)"),
                    MenuRow("DND", dnd_IsCustomMode() ? "OpenSubPage(dnd_custom)" : "OpenSubPage(dnd)")});
    return vecRows;
}

/// The page that the Directory soft key of the idle screen opens.
void OpenDirectory()
{
    NS_MENU::CMenuController::GetInstance()->EnterPageByType(PAGE_LOCAL_DIRECTORY, 0, true);
}

PageOpener MenuOpener(std::vector<ListRow> (*pfnReadRows)(const std::string& strAction), const char* pszTitle = "")
{
    return [=](const SubMenuData& request) {
        CListPage& page = Pages_OpenList({
            .strTitle = pszTitle,
            .fnRows = [=, strAction = request.m_strAction](const std::string&) { return pfnReadRows(strAction); },
            .cmdOpen = {"Enter", [](CListPage&, const ListRow& row) { MenuUI_OpenWithAccess(row.strId); }},
            .mapKeys = {{PHONE_KEY_PHONEBOOK, [](CListPage&) { OpenDirectory(); }}},
            .nFirstRow = request.m_nReserved1,
        });
        page.ReloadOn(BROAD_MSG_CONFIG_CHANGE);
        if (request.m_nReserved2 != 0)
            page.OpenCurrentRow();
        return true;
    };
}

} // namespace

void RegisterMenuPages()
{
    Pages_Register("*.xml", MenuOpener(ReadMenuRows));
    Pages_Register("callControl", MenuOpener(ReadCallControlRows));
    // No menu file names these as they are opened, so none gives them a title.
    Pages_Register("menu_list.xml", MenuOpener(ReadMenuRows, "Menu"));
    Pages_Register("call_forward_list.xml", MenuOpener(ReadMenuRows, "Call Forward"));
}
