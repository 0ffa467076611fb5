#pragma once

#include "OwnedItemList.h"

#include <navtree/MenuIcons.h>

#include <map>

struct ContactGroupSimpleData;

namespace NS_MENU
{

/// Builds the menus whose entries depend on the configuration, anew for each request. There is one list, so each
/// request ends the items of the one before.
class CMenuGenerator
{
public:
    static CMenuGenerator* GetInstance();
    static void ReleaseInstance();

    bool MayDynamicCreate(const std::string& strAction) const;
    /// Leaves that menu to its file from now on. False for one that was never generated.
    bool MyRemoveDynamicMenu(const std::string& strAction);
    /// True also for a menu without entries.
    bool GetMenuListByClickAction(MenuItemListData* pList, const std::string& strAction);
    /// What "OpenDynamic(directory)" or "OpenDynamic(calllog)" stands for at present; empty for any other content.
    std::string Dynamic2Concrete(const std::string& strAction) const;

private:
    using ListBuilder = void (CMenuGenerator::*)();

    struct DynamicMenuData
    {
        bool bEnabled = false;
        ListBuilder pfnBuild = nullptr;
    };

    CMenuGenerator() = default;

    void MyInit();
    void MyInitDynamicMap();
    void MyAddDynamicMenu(const std::string& strAction, ListBuilder pfnBuild);
    const DynamicMenuData* MyFindDynamicMenu(const std::string& strAction) const;
    void MyClearMenuList() { m_items.Clear(); }

    void MyGenDirectoryMenuList();
    void MyGenCallLogMenuList();
    void MyGenCallFeatureMenuItemList();
    void MyGenLocalContactMenuList();
    void MyGenRemoteContactMenuList();
    void MyGenBroadSoftContactMenuList();
    void MyGenBroadSoftCallLogMenuList();
    void MyGenLdapContactMenuList();
    bool MyLocalGroup2Menu(MenuItemData* pItem, const ContactGroupSimpleData& group) const;
    std::string MyGenContactClickAction() const;
    std::string MyGenCallLogClickAction() const;

    void MyGenDirectoryMenuItemLocal();
    void MyGenDirectoryMenuItemBlacklist();
    void MyGenDirectoryMenuItemRemote();
    void MyGenDirectoryMenuItemBroadSoft();
    void MyGenDirectoryMenuItemLdap();
    void MyGenCallLogMenuItemLocal();
    void MyGenCallLogMenuItemBroadSoft();
    void MyGenCFMenuItemCallControl();
    void MyGenCFMenuItemCallForward();
    void MyGenCFMenuItemCallWaiting();
    void MyGenCFMenuItemAntoAnswer();
    void MyGenCFMenuItemDssKey();
    void MyGenCFMenuItemDnd();
    void MyGenCFMenuItemIntercom();
    void MyGenCFMenuItemAnonymousCall();
    void MyGenCFMenuItemAdvanced();

    /// The entry's name becomes the title of its page.
    void AddEntry(const char* pszId, const std::string& strName, EMenuDefaultIconType eIcon, const char* pszAction);
    template <class Model>
    void AddSources(Model* pModel, const char* pszIdPrefix, const char* pszNamePrefix);

    static CMenuGenerator* m_pInst;
    COwnedItemList m_items;
    std::map<std::string, DynamicMenuData> m_mapDynamicMenu;
};

} // namespace NS_MENU
