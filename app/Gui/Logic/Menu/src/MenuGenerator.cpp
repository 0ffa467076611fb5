#include "MenuGenerator.h"

#include "MenuActions.h"

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactGroupController.h>
#include <contacts/ContactRemoteModel.h>
#include <contacts/DirectoryApi.h>
#include <dirquery/LdapApi.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <history/BSCallLogModel.h>
#include <history/CallLogApi.h>
#include <misc/ClickAction.h>
#include <navtree/MenuTitleManager.h>
#include <paramdb/ConfigParser.h>

namespace NS_MENU
{
namespace
{

constexpr char TITLE_LOCAL_CONTACTS[] = "Local Group";
constexpr char TITLE_REMOTE_CONTACTS[] = "Remote Contacts";
constexpr char TITLE_HOSTED_CONTACTS[] = "BroadSoft PhoneBook";
constexpr char TITLE_LOCAL_CALL_LOG[] = "Local CallLog";
constexpr char TITLE_HOSTED_CALL_LOG[] = "Broadsoft CallLog";

/// For pages that can be opened before, or without, the menu that lists them.
constexpr std::pair<const char*, const char*> START_TITLES[] = {
    {ACTION_LOCAL_CONTACTS, TITLE_LOCAL_CONTACTS},   {ACTION_REMOTE_CONTACTS, TITLE_REMOTE_CONTACTS},
    {ACTION_HOSTED_CONTACTS, TITLE_HOSTED_CONTACTS}, {ACTION_LDAP_CONTACTS, TITLE_LDAP},
    {ACTION_HOSTED_CALL_LOG, TITLE_HOSTED_CALL_LOG}, {ACTION_LOCAL_CALL_LOG, TITLE_LOCAL_CALL_LOG},
    {"OpenPage(status_list.xml)", "Status"},         {"OpenSubPage(zero_status_list.xml)", "Status"},
    {"OpenPage(zero_network_list.xml)", "Network"},
};

std::string NameOr(const std::string& strName, const std::string& strFallback)
{
    return strName.empty() ? strFallback : strName;
}

/// Gives the action back.
std::string Titled(const char* pszAction, const std::string& strTitle)
{
    CMenuTitleManager::GetInstance()->SetTitle(pszAction, strTitle);
    return pszAction;
}

MenuItemData SubPageItem(const std::string& strId, const std::string& strName)
{
    return {.m_strIdName = strId, .m_strDisplayName = strName, .m_strClickAction = "OpenSubPage(" + strId + ")"};
}

} // namespace

CMenuGenerator* CMenuGenerator::m_pInst = nullptr;

CMenuGenerator* CMenuGenerator::GetInstance()
{
    if (m_pInst == nullptr)
    {
        m_pInst = new CMenuGenerator;
        m_pInst->MyInit();
    }
    return m_pInst;
}

void CMenuGenerator::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

bool CMenuGenerator::MayDynamicCreate(const std::string& strAction) const
{
    const DynamicMenuData* pMenu = MyFindDynamicMenu(strAction);
    return pMenu != nullptr && pMenu->bEnabled;
}

bool CMenuGenerator::GetMenuListByClickAction(MenuItemListData* pList, const std::string& strAction)
{
    if (pList == nullptr || strAction.empty())
        return false;

    // The text may belong to one of the items that are about to go.
    pList->m_strClickAction = strAction;
    MyClearMenuList();
    if (const DynamicMenuData* pMenu = MyFindDynamicMenu(pList->m_strClickAction))
    {
        (this->*pMenu->pfnBuild)();
        pList->m_pItemList = m_items.Items();
    }
    return pList->m_pItemList != nullptr;
}

std::string CMenuGenerator::Dynamic2Concrete(const std::string& strAction) const
{
    std::string strContent;
    CommonAPI_ParseActionInfo(nullptr, &strContent, strAction);
    if (strContent == "directory")
        return MyGenContactClickAction();
    return strContent == "calllog" ? MyGenCallLogClickAction() : std::string();
}

void CMenuGenerator::MyInit()
{
    MyInitDynamicMap();
    for (const auto& [pszAction, pszTitle] : START_TITLES)
        CMenuTitleManager::GetInstance()->SetTitle(pszAction, pszTitle);
}

void CMenuGenerator::MyInitDynamicMap()
{
    MyAddDynamicMenu(ACTION_DIRECTORY_MENU, &CMenuGenerator::MyGenDirectoryMenuList);
    MyAddDynamicMenu(ACTION_LOCAL_CONTACTS, &CMenuGenerator::MyGenLocalContactMenuList);
    MyAddDynamicMenu(ACTION_REMOTE_CONTACTS, &CMenuGenerator::MyGenRemoteContactMenuList);
    MyAddDynamicMenu(ACTION_HOSTED_CONTACTS, &CMenuGenerator::MyGenBroadSoftContactMenuList);
    MyAddDynamicMenu(ACTION_LDAP_CONTACTS, &CMenuGenerator::MyGenLdapContactMenuList);
    MyAddDynamicMenu(ACTION_CALL_LOG_MENU, &CMenuGenerator::MyGenCallLogMenuList);
    MyAddDynamicMenu(ACTION_HOSTED_CALL_LOG, &CMenuGenerator::MyGenBroadSoftCallLogMenuList);
    MyAddDynamicMenu(ACTION_FEATURE_MENU, &CMenuGenerator::MyGenCallFeatureMenuItemList);
}

void CMenuGenerator::MyAddDynamicMenu(const std::string& strAction, ListBuilder pfnBuild)
{
    m_mapDynamicMenu[strAction] = {true, pfnBuild};
}

bool CMenuGenerator::MyRemoveDynamicMenu(const std::string& strAction)
{
    const auto it = m_mapDynamicMenu.find(strAction);
    if (it == m_mapDynamicMenu.end())
        return false;

    it->second.bEnabled = false;
    return true;
}

const CMenuGenerator::DynamicMenuData* CMenuGenerator::MyFindDynamicMenu(const std::string& strAction) const
{
    const auto it = m_mapDynamicMenu.find(strAction);
    return it != m_mapDynamicMenu.end() ? &it->second : nullptr;
}

void CMenuGenerator::AddEntry(const char* pszId, const std::string& strName, EMenuDefaultIconType eIcon,
                              const char* pszAction)
{
    m_items.Append({.m_strIdName = pszId,
                    .m_strDisplayName = strName,
                    .m_strNormalIcon = Menu_GetDefaultIcon(eIcon),
                    .m_strClickAction = Titled(pszAction, strName)});
}

template <class Model>
void CMenuGenerator::AddSources(Model* pModel, const char* pszIdPrefix, const char* pszNamePrefix)
{
    for (int nSlot = 0; pModel != nullptr && nSlot < pModel->GetTotalConfigurableItemCount(); ++nSlot)
    {
        if (!pModel->IsItemConfigured(nSlot))
            continue;

        const std::string strNumber = std::to_string(nSlot + 1);
        const std::string strName = NameOr(pModel->GetConfiguredItemName(nSlot), pszNamePrefix + strNumber);
        m_items.Append(SubPageItem(pszIdPrefix + strNumber, strName));
    }
}

void CMenuGenerator::MyGenDirectoryMenuList()
{
    MyGenDirectoryMenuItemLocal();
    if (configParser_GetConfigInt(cfg::HistoryBlackListShowSwitch) == 1)
        MyGenDirectoryMenuItemBlacklist();
    if (Directory_IsRemoteContactConfigured())
        MyGenDirectoryMenuItemRemote();
    if (Directory_IsBroadSoftContactConfigured())
        MyGenDirectoryMenuItemBroadSoft();
    if (Directory_IsLdapContactConfigured())
        MyGenDirectoryMenuItemLdap();
}

void CMenuGenerator::MyGenCallLogMenuList()
{
    MyGenCallLogMenuItemLocal();
    if (CallLog_IsBroadSoftCallLogConfigured())
        MyGenCallLogMenuItemBroadSoft();
}

void CMenuGenerator::MyGenCallFeatureMenuItemList()
{
    // With hosted features the server forwards and refuses calls, so its pages take the place of the phone's.
    const bool bHosted = configParser_GetConfigInt(cfg::BSFTActive) != 0;
    if (bHosted)
        MyGenCFMenuItemCallControl();
    else
        MyGenCFMenuItemCallForward();
    MyGenCFMenuItemCallWaiting();
    MyGenCFMenuItemAntoAnswer();
    MyGenCFMenuItemDssKey();
    if (!bHosted)
        MyGenCFMenuItemDnd();
    MyGenCFMenuItemIntercom();
    MyGenCFMenuItemAnonymousCall();
    MyGenCFMenuItemAdvanced();
}

void CMenuGenerator::MyGenDirectoryMenuItemLocal()
{
    AddEntry("local_contacts", TITLE_LOCAL_CONTACTS, MENU_ICON_LOCAL_DIRECTORY, ACTION_LOCAL_CONTACTS);
}

void CMenuGenerator::MyGenDirectoryMenuItemBlacklist()
{
    AddEntry("blacklist", "Blacklist", MENU_ICON_LOCAL_DIRECTORY, ACTION_BLACKLIST);
}

void CMenuGenerator::MyGenDirectoryMenuItemRemote()
{
    AddEntry("remote_phonebook", NameOr(Directory_GetRemoteDisplayName(), TITLE_REMOTE_CONTACTS),
             MENU_ICON_REMOTE_PHONEBOOK, ACTION_REMOTE_CONTACTS);
}

void CMenuGenerator::MyGenDirectoryMenuItemBroadSoft()
{
    AddEntry("broadsoft_phonebook", NameOr(Directory_GetBroadSoftDisplayName(), TITLE_HOSTED_CONTACTS),
             MENU_ICON_BROADSOFT_DIRECTORY, ACTION_HOSTED_CONTACTS);
}

void CMenuGenerator::MyGenDirectoryMenuItemLdap()
{
    AddEntry("ldap_phonebook", NameOr(Ldap_GetName(), TITLE_LDAP), MENU_ICON_LDAP, ACTION_LDAP_CONTACTS);
}

void CMenuGenerator::MyGenCallLogMenuItemLocal()
{
    AddEntry("local_calllog", TITLE_LOCAL_CALL_LOG, MENU_ICON_LOCAL_CALL_LOG, ACTION_LOCAL_CALL_LOG);
}

void CMenuGenerator::MyGenCallLogMenuItemBroadSoft()
{
    AddEntry("broadsoft_calllog", NameOr(CallLog_GetBSCallLogDisplayName(), TITLE_HOSTED_CALL_LOG),
             MENU_ICON_BROADSOFT_CALL_LOG, ACTION_HOSTED_CALL_LOG);
}

void CMenuGenerator::MyGenCFMenuItemCallControl()
{
    AddEntry("callControl", "Call Control", MENU_ICON_CALL_CONTROL, "OpenSubPage(callControl)");
}

void CMenuGenerator::MyGenCFMenuItemCallForward()
{
    AddEntry("call_forward", "Call Forward", MENU_ICON_CALL_FORWARD,
             fwd_IsCustomMode() ? ACTION_CUSTOM_FORWARD : ACTION_FORWARD_LIST);
}

void CMenuGenerator::MyGenCFMenuItemCallWaiting()
{
    AddEntry("call_waiting", "Call Waiting", MENU_ICON_CALL_WAITING, "OpenSubPage(call_waiting)");
}

void CMenuGenerator::MyGenCFMenuItemAntoAnswer()
{
    AddEntry("auto_answer", "Auto Answer", MENU_ICON_AUTO_ANSWER, "OpenPage(auto_answer_list.xml)");
}

void CMenuGenerator::MyGenCFMenuItemDssKey()
{
    AddEntry("dss_keys", "DSS Keys", MENU_ICON_DSS_KEYS, "OpenMenu(dss_key_list.xml)");
}

void CMenuGenerator::MyGenCFMenuItemDnd()
{
    AddEntry("dnd", "DND", MENU_ICON_DND, dnd_IsCustomMode() ? ACTION_CUSTOM_DND : "OpenSubPage(dnd)");
}

void CMenuGenerator::MyGenCFMenuItemIntercom()
{
    AddEntry("intercom", "Intercom", MENU_ICON_INTERCOM, "OpenSubPage(intercom)");
}

void CMenuGenerator::MyGenCFMenuItemAnonymousCall()
{
    AddEntry("anonymous_call", "Anonymous", MENU_ICON_ANONYMOUS_CALL, "OpenPage(anonymous_call_list.xml)");
}

void CMenuGenerator::MyGenCFMenuItemAdvanced()
{
    AddEntry("advanced", "Others", MENU_ICON_ADVANCED, "OpenPage(advanced_call_feature_list.xml)");
}

void CMenuGenerator::MyGenLocalContactMenuList()
{
    ContactGroupSimpleListData groups;
    if (!NS_DIRECTORY::CContactGroupController::GetInstance()->GetGroupSimpleList(&groups))
        return;

    for (const ContactGroupSimpleData& group : groups.m_listData)
    {
        MenuItemData item;
        if (MyLocalGroup2Menu(&item, group))
            m_items.Append(std::move(item));
    }
}

bool CMenuGenerator::MyLocalGroup2Menu(MenuItemData* pItem, const ContactGroupSimpleData& group) const
{
    if (pItem == nullptr || group.m_nGroupId < 0)
        return false;

    *pItem = SubPageItem("local_contact_" + std::to_string(group.m_nGroupId + 1LL), group.m_strDisplayName);
    return true;
}

void CMenuGenerator::MyGenRemoteContactMenuList()
{
    AddSources(NS_DIRECTORY::CContactRemoteModel::GetInstance(), "remote_phonebook_", "Remote Phonkbook ");
}

void CMenuGenerator::MyGenBroadSoftContactMenuList()
{
    AddSources(NS_DIRECTORY::CContactBroadSoftModel::GetInstance(), "broadsoft_phonebook_", "BroadSoft Phonkbook ");
}

void CMenuGenerator::MyGenBroadSoftCallLogMenuList()
{
    AddSources(NS_CALLLOG::CBSCallLogModel::GetInstance(), "broadsoft_calllog_", "BroadSoft CallLog ");
}

void CMenuGenerator::MyGenLdapContactMenuList()
{
    m_items.Append(SubPageItem("ldap", NameOr(Ldap_GetName(), TITLE_LDAP)));
}

std::string CMenuGenerator::MyGenContactClickAction() const
{
    return Titled(ACTION_DIRECTORY_MENU, "Directory");
}

std::string CMenuGenerator::MyGenCallLogClickAction() const
{
    // A menu of one entry is skipped.
    return CallLog_IsOtherLocalCallLogConfigured() ? Titled(ACTION_CALL_LOG_MENU, "CallLog")
                                                   : Titled(ACTION_LOCAL_CALL_LOG, TITLE_LOCAL_CALL_LOG);
}

} // namespace NS_MENU
