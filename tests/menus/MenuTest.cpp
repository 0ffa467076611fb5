#include "MenuFixture.h"

#include <baseview/BaseUI.h>
#include <contactsview/DirectoryUI.h>
#include <historyview/CallLogUI.h>
#include <homeview/IdleScreenController.h>
#include <navtree/MenuIcons.h>
#include <prefsview/SettingUI.h>
#include <viewcore/MessageBox.h>
#include <windowmgr/UIManager.h>

SPY_ON(bool, BaseUI_CreateMenu, (std::string strAction, bool bFlag), (strAction, bFlag))
SPY_ON(bool, SettingUI_OpenStatus, (), ())
SPY_ON(bool, CallLogUI_EnterLocal, (int nIndex, bool bEnter, bool bIdle), (nIndex, bEnter, bIdle))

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
