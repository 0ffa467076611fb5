#include <navtree/MenuController.h>

#include "MenuActions.h"
#include "MenuGenerator.h"
#include "MenuLog.h"
#include "MenuModel.h"

#include <contacts/DirectoryApi.h>
#include <dirquery/LdapApi.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/ClickAction.h>
#include <navtree/MenuTitleManager.h>
#include <paramdb/ConfigParser.h>
#include <prefs/SettingApi.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_MENU
{

CMenuController* CMenuController::m_pMenuController = nullptr;

CMenuController::CMenuController() : m_pFilteredList(std::make_unique<MenuItemList>()) {}

CMenuController::~CMenuController() = default;

CMenuController* CMenuController::GetInstance()
{
    if (m_pMenuController == nullptr)
    {
        m_pMenuController = new CMenuController;
        m_pMenuController->MyInit();
    }
    return m_pMenuController;
}

void CMenuController::ReleaseInstance()
{
    if (m_pMenuController != nullptr)
        m_pMenuController->MyFinal();
    delete std::exchange(m_pMenuController, nullptr);
}

bool CMenuController::MyInit()
{
    if (m_pModel == nullptr)
    {
        m_pModel = std::make_unique<CMenuModel>();
        MyRegisterMessage();
    }
    return true;
}

bool CMenuController::MyFinal()
{
    if (m_pModel != nullptr)
    {
        m_pFilteredList->clear();
        m_pModel.reset();
        MyUnRegisterMessage();
    }
    return true;
}

MenuItemListData CMenuController::GetMenuListByClickAction(const std::string& strAction) const
{
    MenuItemListData data;
    std::string strFileName;
    if (m_pModel == nullptr || !CommonAPI_ParseActionInfo(nullptr, &strFileName, strAction))
        return data;

    if (CMenuGenerator::GetInstance()->MayDynamicCreate(strAction))
    {
        CMenuGenerator::GetInstance()->GetMenuListByClickAction(&data, strAction);
        return data;
    }

    MenuItemList* pFileItems = m_pModel->GetMenuListByXmlFileName(strFileName);
    if (configParser_GetConfigInt(cfg::AdvancedVarEnabled) == 0)
        return {strAction, pFileItems};

    *m_pFilteredList = pFileItems != nullptr ? *pFileItems : MenuItemList();
    m_pFilteredList->remove_if([this](const MenuItemData* pItem) {
        return !Setting_ShouldMenuShow(GetWebItemKeyByClickAction(pItem->m_strClickAction));
    });
    return {strAction, m_pFilteredList.get()};
}

std::string CMenuController::GetWebItemKeyByClickAction(std::string strAction) const
{
    constexpr std::string_view FILE_ENDING = ".xml";

    if (const size_t uOpen = strAction.find('('); uOpen != std::string::npos)
    {
        strAction.pop_back();
        strAction.erase(0, uOpen + 1);
    }
    if (strAction.find(FILE_ENDING) != std::string::npos)
        strAction.resize(strAction.size() - FILE_ENDING.size());
    return strAction;
}

std::string CMenuController::GetTitleByClickAction(const std::string& strAction) const
{
    return CMenuTitleManager::GetInstance()->GetTitleByClickAction(strAction);
}

std::string CMenuController::GetPriviledgeByClickAction(const std::string& strAction) const
{
    return m_pModel != nullptr ? m_pModel->GetPriviledgeByClickAction(strAction) : std::string();
}

bool CMenuController::IsAuthorityOK(std::string strLevel) const
{
    const UserMode eMode = Setting_GetUserMode();
    if (strLevel == "admin")
        return eMode == USER_MODE_ADMIN;
    if (strLevel == "var")
        return eMode == USER_MODE_VAR || eMode == USER_MODE_ADMIN;
    return strLevel == "user" || strLevel.empty();
}

int CMenuController::GetIndexByPageEnum(int nPage) const
{
    return m_pModel != nullptr ? m_pModel->GetIndexByPageEnum(nPage) : -1;
}

void CMenuController::MyRegisterMessage()
{
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, MyOnLdapMessage);
}

void CMenuController::MyUnRegisterMessage()
{
    KvaMsgHandler_UnregisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, MyOnLdapMessage);
}

int CMenuController::MyOnLdapMessage(msgObject& msg)
{
    MENU_INFO("CMenuController::MyOnLdapMessage 0x[%x] 0x[%x]\n", msg.message, msg.SignedWParam());
    if (msg.SignedWParam() != ST_LDAP)
        return 0;

    const std::string strName = Ldap_GetName();
    CMenuTitleManager::GetInstance()->SetTitle(ACTION_LDAP_CONTACTS, strName.empty() ? TITLE_LDAP : strName);
    KvaMsgHandler_NotifyApp(false, MENU_NOTIFY_LDAP_CHANGED, 0, Directory_IsLdapContactConfigured());
    return 1;
}

} // namespace NS_MENU
