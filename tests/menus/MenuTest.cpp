#include "MenuFixture.h"

#include <baseview/BaseUI.h>
#include <contactsview/DirectoryUI.h>
#include <historyview/CallLogUI.h>
#include <homeview/IdleScreenController.h>
#include <messagesview/MessageUI.h>
#include <navtree/MenuIcons.h>
#include <navtree/MenuTitleManager.h>
#include <prefsview/SettingUI.h>
#include <viewcore/MessageBox.h>
#include <windowmgr/UIManager.h>

SPY_ON(bool, BaseUI_CreateMenu, (std::string strAction, bool bFlag), (strAction, bFlag))
SPY_ON(bool, BaseUI_CreateSubMenu, (std::string strAction, bool bFlag, int nIndex, bool bEnter),
       (strAction, bFlag, nIndex, bEnter))
SPY_ON(bool, SettingUI_OpenStatus, (), ())
SPY_ON(bool, CallLogUI_EnterLocal, (int nIndex, bool bEnter, bool bIdle), (nIndex, bEnter, bIdle))
SPY_ON(bool, CallLogUI_EnterBroadSoft, (int nIndex, bool bEnter, bool bIdle), (nIndex, bEnter, bIdle))
SPY_ON(bool, DM_EnterLocalDir, (int nGroup, bool bEnter, bool bIdle), (nGroup, bEnter, bIdle))
SPY_ON(bool, DM_EnterLDAPDir, (int nGroup, bool bEnter, bool bIdle), (nGroup, bEnter, bIdle))
SPY_ON(bool, DM_EnterLocalBlacklist, (bool bIdle), (bIdle))
SPY_ON(void, DM_SetSelectMode, (bool bOn, CMenuCallback* pCallback), (bOn, pCallback))
SPY_ON(bool, MessageUI_GotoNewMessageDlg, (), ())
SPY_ON(bool, MessageUI_CreateSubPage, (const std::string& strAction, int nParam), (strAction, nParam))

namespace
{

class Menu : public MenuFixture
{
protected:
    /// Opens each entry of the menu on top, and of the menus behind those.
    void OpenEveryEntry(const std::string& strAction, int& nOpened)
    {
        const std::vector<std::string> vecNames = Items(strAction);
        const std::vector<std::string> vecActions = Items(strAction, &MenuItemData::m_strClickAction);
        const size_t uDepth = UIManager_GetWindows().size();
        EXPECT_THAT(vecNames, Not(IsEmpty())) << strAction;
        for (size_t i = 0; i < vecNames.size(); ++i, ++nOpened)
        {
            SCOPED_TRACE(vecActions[i]);
            Open(vecNames[i]);
            EXPECT_THAT(BoxText(), Not(HasSubstr("Not available")));
            EXPECT_TRUE(UIManager_GetWindows().size() > uDepth || !BoxText().empty());
            EXPECT_NE(Title(), "");
            if (TopDialog() == "CDlgList" && vecActions[i].ends_with(".xml)"))
                OpenEveryEntry(vecActions[i], nOpened);

            MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT_CANCEL);
            // Cancelling the setup would close the menus as well.
            if (LogicUIManager_IsTopWndZero())
                UIManager_PutPrivateDlg(UIManager_GetTopWindow());
            for (int nTry = 0; nTry < 3 && UIManager_GetWindows().size() > uDepth; ++nTry)
                Press(PHONE_KEY_CANCEL);
            ASSERT_EQ(UIManager_GetWindows().size(), uDepth);
        }
    }
};

TEST_F(Menu, ShippedMenusHaveNoDeadEnd)
{
    StartPhone();
    PressSoftKey("Menu");
    Shot("menu-main");

    int nOpened = 0;
    OpenEveryEntry("OpenMenu(menu_list.xml)", nOpened);
    EXPECT_GT(nOpened, 100);
}

TEST_F(Menu, FilesAreReadInOrderAndFaultyItemsLeftOut)
{
    WriteMenu("menu_list.xml", R"x(<early id_name="early" display_name="Early"/>
        <item id_name="a" display_name="A" normal_icon_name="a.png" click_action="OpenSubPage(status_general)"/>
        <other id_name="b" display_name="B" click_action="OpenSubPage(b)" user_level="var"/>
        <item id_name="b" display_name="B again" click_action="OpenSubPage(b)" user_level="admin"/>
        <item display_name="No id"/><item id_name="userMode" display_name="User Mode"/>)x");
    WriteMenu("a_list.xml", R"x(<item id_name="1" click_action="OpenSubPage(x)"/><item id_name="2"/>
        <item id_name="3" click_action="OpenSubPage(call_log_1)"/>)x");
    Root().Write("/config/menu/broken.xml", "<root_menu><item id_name=");
    Root().Write("/config/menu/foreign.xml", R"(<menu><item id_name="a"/></menu>)");
    StartPhone();

    EXPECT_TRUE(NS_IDLESCREEN::CIdleScreenController::GetInstance()->EnterMainMenu());
    EXPECT_THAT(Spy::Calls("BaseUI"), ElementsAre(R"x(BaseUI_CreateMenu("OpenMenu(menu_list.xml)", false))x"));
    EXPECT_THAT(Items("OpenMenu(menu_list.xml)"), ElementsAre("A", "B"));
    EXPECT_THAT(Items("OpenMenu(menu_list.xml)", &MenuItemData::m_strNormalIcon),
                ElementsAre("/phone/resource/theme/NaltoImage/common/menu/a.png", ""));
    EXPECT_EQ(Menus().GetTitleByClickAction("OpenSubPage(b)"), "B again");
    EXPECT_EQ(Menus().GetPriviledgeByClickAction("OpenSubPage(b)"), "admin");
    for (const char* pszAction : {"OpenPage(broken.xml)", "OpenPage(foreign.xml)"})
    {
        EXPECT_TRUE(Menus().GetMenuListByClickAction(pszAction).IsValid());
        EXPECT_THAT(Items(pszAction), IsEmpty());
    }
    for (const char* pszAction : {"OpenPage(missing.xml)", "menu_list.xml", ""})
        EXPECT_FALSE(Menus().GetMenuListByClickAction(pszAction).IsValid()) << pszAction;
    // The position counts within the first file, by name, that has the page.
    EXPECT_EQ(Menus().GetIndexByPageEnum(PAGE_FIRST_CALL_LOG_LIST), 2);

    Open("A");
    EXPECT_THAT(Spy::Calls("SettingUI"), SizeIs(1));
}

TEST_F(Menu, ActionsAndPageNumbersOpenTheirScreens)
{
    StartPhone();
    for (const char* pszAction : {"", "OpenMenu", "Launch(menu_list.xml)", "OpenDynamic(history)",
                                  "OpenDirectoryPage(other.xml)", "OpenCallLogPage(other.xml)"})
        EXPECT_FALSE(Menus().DoAction(pszAction)) << pszAction;
    EXPECT_FALSE(Menus().EnterPageByType(0, 0, true));
    EXPECT_FALSE(Menus().EnterPageByType(125, 0, true));
    EXPECT_TRUE(Menus().EnterPageByType(104, 0, true));
    EXPECT_EQ(TopDialog(), IDLE_SCREEN);

    const std::pair<int, int> positions[] = {{116, 0}, {117, 2}, {118, 3}, {119, 1}, {120, 4}, {121, -1}};
    for (const auto& [nPage, nPosition] : positions)
        EXPECT_EQ(Menus().GetIndexByPageEnum(nPage), nPosition) << nPage;

    Menus().DoAction("OpenDynamic(calllog)");
    EXPECT_THAT(Spy::Calls("CallLogUI"), ElementsAre("CallLogUI_EnterLocal(0, true, true)"));
    Menus().EnterPageByType(PAGE_FORWARD_LIST, 1, false);
    EXPECT_EQ(Title(), "Busy Forward");
    EXPECT_TRUE(Menus().DoAction("EnterDial(123)"));
    Advance(100);
    EXPECT_EQ(TopDialog(), "CDlgDialingUI");
}

TEST_F(Menu, EachActionWordAndPageNumberReachesItsOpener)
{
    StartPhone();
    constexpr char NO_PICK[] = "DM_SetSelectMode(false, NULL)";
    const std::pair<const char*, std::vector<std::string>> actions[] = {
        {"OpenMenu(menu_list.xml)", {NO_PICK, R"x(BaseUI_CreateMenu("OpenMenu(menu_list.xml)", false))x"}},
        {"OpenMenu(dss_key_list.xml)",
         {NO_PICK, R"x(BaseUI_CreateSubMenu("OpenMenu(dss_key_list.xml)", false, 0, false))x"}},
        {"OpenDynamic(directory)",
         {NO_PICK, NO_PICK, R"x(BaseUI_CreateSubMenu("OpenMenu(directory_list.xml)", false, 0, false))x"}},
        {"OpenPage(auto_answer_list.xml)",
         {R"x(BaseUI_CreateSubMenu("OpenPage(auto_answer_list.xml)", false, 0, false))x"}},
        {"OpenSubPage(status_general)", {"SettingUI_OpenStatus()"}},
        {"OpenDirectoryPage(blacklist_list.xml)", {"DM_EnterLocalBlacklist(true)"}},
        {"OpenDirectoryPage(ldpa_contact_list.xml)", {"DM_EnterLDAPDir(0, false, true)"}},
        {"OpenCallLogPage(broadsoft_calllog_list.xml)", {"CallLogUI_EnterBroadSoft(0, true, true)"}},
        {"OpenSubPage(text_message_new_message)", {"MessageUI_GotoNewMessageDlg()"}},
        {"OpenSubPage(text_message_inbox)", {R"x(MessageUI_CreateSubPage("OpenSubPage(text_message_inbox)", 0))x"}},
    };
    for (const auto& [pszAction, vecCalls] : actions)
    {
        Spy::Clear();
        Menus().DoAction(pszAction);
        EXPECT_THAT(Spy::Calls(), ElementsAreArray(vecCalls)) << pszAction;
    }

    const std::tuple<MENU_PAGE_TYPE, int, bool, const char*> pages[] = {
        {PAGE_MAIN_MENU, 0, false, R"x(BaseUI_CreateMenu("", false))x"},
        {PAGE_LOCAL_DIRECTORY, 3, false, "DM_EnterLocalDir(3, false, true)"},
        {PAGE_LDAP_DIRECTORY, 0, true, "DM_EnterLDAPDir(0, true, true)"},
        {PAGE_NETWORK_CALL_LOG, 2, false, "CallLogUI_EnterBroadSoft(2, false, true)"},
        {PAGE_FORWARD_LIST, 1, false, R"x(BaseUI_CreateSubMenu("OpenPage(call_forward_list.xml)", true, 1, true))x"},
        {PAGE_TEXT_MESSAGE_LIST, 2, false,
         R"x(BaseUI_CreateSubMenu("OpenPage(text_message_list.xml)", true, 2, false))x"},
        {PAGE_MESSAGE_MENU, 0, true, R"x(BaseUI_CreateSubMenu("OpenMenu(message_list.xml)", true, 0, true))x"},
        {PAGE_NEW_TEXT_MESSAGE, 0, false, "MessageUI_GotoNewMessageDlg()"},
    };
    for (const auto& [ePage, nParam, bFlag, pszCall] : pages)
    {
        Spy::Clear();
        EXPECT_TRUE(Menus().EnterPageByType(ePage, nParam, bFlag));
        EXPECT_THAT(Spy::Calls(), ElementsAre(pszCall)) << ePage;
    }
}

TEST_F(Menu, GeneratedMenusFollowTheSettings)
{
    constexpr char FEATURES[] = "OpenMenu(call_feature_list.xml)";
    configParser_SetConfigInt(cfg::ForwardMode, 1);
    StartPhone();
    EXPECT_THAT(Items(FEATURES, &MenuItemData::m_strClickAction),
                IsSupersetOf({"OpenSubPage(call_forward_for_custom)", "OpenSubPage(dnd)"}));

    EXPECT_THAT(Items("OpenMenu(directory_list.xml)"), ElementsAre("Local Group", "Blacklist"));
    configParser_SetConfigInt(cfg::HistoryBlackListShowSwitch, 2);
    EXPECT_THAT(Items("OpenMenu(directory_list.xml)"), ElementsAre("Local Group"));
    EXPECT_THAT(Items("OpenDirectoryPage(local_contact_list.xml)", &MenuItemData::m_strClickAction),
                AllOf(Contains("OpenSubPage(local_contact_1)"), Not(Contains("OpenSubPage(local_contact_2)"))));

    configParser_SetConfigInt(cfg::BSFTActive, 1);
    EXPECT_THAT(Items(FEATURES), ElementsAre("Call Control", "Call Waiting", "Auto Answer", "DSS Keys", "Intercom",
                                             "Anonymous", "Others"));
    Menus().DoAction(FEATURES);
    Shot("menu-features");
    Open("Call Control");
    EXPECT_THAT(Texts(), IsSupersetOf({"Call Forward", "DND"}));

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_LDAP);
    EXPECT_THAT(Notifications().Of(MENU_NOTIFY_LDAP_CHANGED), ElementsAre(IsMessage(MENU_NOTIFY_LDAP_CHANGED, 0, 0)));
    configParser_SetConfigString(cfg::LDAPName, "Corp");
    configParser_SetConfigInt(cfg::LDAPSwitch, 1);
    ClearRecords();
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_LDAP);
    EXPECT_EQ(Menus().GetTitleByClickAction("OpenDirectoryPage(ldpa_contact_list.xml)"), "Corp");
    EXPECT_THAT(Notifications().Of(MENU_NOTIFY_LDAP_CHANGED), ElementsAre(IsMessage(MENU_NOTIFY_LDAP_CHANGED, 0, 1)));
    EXPECT_THAT(Items("OpenMenu(directory_list.xml)"), ElementsAre("Local Group", "Corp"));
}

TEST_F(Menu, SourceListsNumberTheConfiguredSlots)
{
    constexpr char REMOTE[] = "OpenDirectoryPage(remote_contact_list.xml)";
    Root().Write("/config/data/remote_phonebook_list.xml",
                 "<root_remote_phonebook display_name='Company'><item name='Book' url=''/><item name='' url=''/>"
                 "<item name='' url='http://127.0.0.1:1/book.xml'/></root_remote_phonebook>");
    StartPhone();

    EXPECT_THAT(Items(REMOTE), ElementsAre("Book", "Remote Phonkbook 3"));
    EXPECT_THAT(Items(REMOTE, &MenuItemData::m_strClickAction),
                ElementsAre("OpenSubPage(remote_phonebook_1)", "OpenSubPage(remote_phonebook_3)"));
    EXPECT_THAT(Items(REMOTE, &MenuItemData::m_strNormalIcon), Each(IsEmpty()));
    EXPECT_THAT(Items("OpenMenu(directory_list.xml)"), ElementsAre("Local Group", "Blacklist", "Company"));
    EXPECT_EQ(Menus().GetTitleByClickAction(REMOTE), "Company");
}

TEST_F(Menu, AHostedCallLogTurnsTheCallLogKeyIntoAMenu)
{
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetConfigInt(cfg::NetworkCalllogSwitch, 1);
    configParser_SetAccountString(cfg::AccountBroadsoftXSIServerType, 0, "http");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "127.0.0.1");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "me");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "secret");
    StartPhone();

    Spy::Clear();
    Menus().DoAction("OpenDynamic(calllog)");
    EXPECT_THAT(Spy::Calls("BaseUI"),
                ElementsAre(R"x(BaseUI_CreateSubMenu("OpenMenu(calllog_list.xml)", false, 0, false))x"));
    EXPECT_EQ(Menus().GetTitleByClickAction("OpenMenu(calllog_list.xml)"), "CallLog");
    EXPECT_THAT(Items("OpenMenu(calllog_list.xml)", &MenuItemData::m_strClickAction),
                ElementsAre("OpenCallLogPage(local_call_log_list.xml)", "OpenCallLogPage(broadsoft_calllog_list.xml)"));
    EXPECT_THAT(
        Items("OpenCallLogPage(broadsoft_calllog_list.xml)", &MenuItemData::m_strIdName),
        ElementsAre("broadsoft_calllog_1", "broadsoft_calllog_2", "broadsoft_calllog_3", "broadsoft_calllog_4"));
}

TEST_F(Menu, EndingAPickClosesTheDirectoryAndItsMenu)
{
    struct Picker : CMenuCallback
    {
        void OnContactPicked(const std::string&, const std::string&) override {}
    } picker;
    StartPhone();

    EXPECT_FALSE(Menus().EnterDirFormDsskey(nullptr));
    EXPECT_TRUE(Menus().EnterDirFormDsskey(&picker));
    EXPECT_EQ(Title(), "Directory");
    Open("Local Group");
    EXPECT_NE(Title(), "Directory");
    Menus().ExitDirFormDsskey();
    EXPECT_EQ(TopDialog(), IDLE_SCREEN);
}

} // namespace
