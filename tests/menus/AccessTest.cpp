#include "MenuFixture.h"

#include <baseview/BaseUI.h>
#include <passfile/FilePassword.h>
#include <prefs/SettingApi.h>

namespace
{

class UserLevels : public MenuFixture
{
protected:
    UserLevels()
    {
        configParser_SetConfigInt(cfg::AdvancedVarEnabled, 1);
        filePassword passwords(WEB_PASSWORD_FILE);
        passwords.SetUserPassword("admin", "4711");
        passwords.SetUserPassword("var", "0815");
        passwords.SaveToFile(WEB_PASSWORD_FILE);
    }

    void GivePassword(const std::string& strPassword)
    {
        MoveTo("Password");
        Enter(strPassword);
        Press(PHONE_KEY_OK);
    }
};

TEST_F(UserLevels, HideItemsOfMenuFilesOnly)
{
    WriteMenu("test_list.xml", R"x(<item id_name="a" display_name="Intercom" click_action="OpenSubPage(intercom)"/>
                                   <item id_name="b" display_name="Keys" click_action="OpenMenu(dss_key_list.xml)"/>)x");
    Root().Write("/config/user/WebItemsLevel.cfg", "[GUI]\nintercom=1\ndss_key_list=2\n");
    StartPhone();

    EXPECT_THAT(Items("OpenPage(test_list.xml)"), IsEmpty());
    EXPECT_THAT(Items("OpenMenu(call_feature_list.xml)"), Contains("Intercom"));
    Setting_SetUserMode(USER_MODE_VAR);
    EXPECT_THAT(Items("OpenPage(test_list.xml)"), ElementsAre("Intercom"));
    EXPECT_THAT(Items("OpenPage(missing.xml)"), IsEmpty());

    const std::pair<const char*, bool> levels[] = {{"", true}, {"var", true}, {"admin", false}, {"Var", false}};
    for (const auto& [pszLevel, bAllowed] : levels)
        EXPECT_EQ(Menus().IsAuthorityOK(pszLevel), bAllowed) << pszLevel;
}

TEST_F(UserLevels, APasswordOpensAProtectedMenuUntilItCloses)
{
    StartPhone();
    PressSoftKey("Menu");
    Open("Advanced Settings");
    Shot("menu-login");
    GivePassword("0815");
    EXPECT_EQ(BoxText(), "Wrong password");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_USER);

    Press(PHONE_KEY_OK);
    GivePassword("4711");
    Open("Accounts");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Account 1")));
    Shot("menu-accounts");
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(Title(), "Menu");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_USER);

    for (const char* pszPage : {"OpenSubPage(door_phone_setting_1)", "door_phone_setting_1"})
        EXPECT_FALSE(BaseUI_CreateSubPage(pszPage, 0)) << pszPage;
    EXPECT_EQ(BoxText(), "Access denied");
}

TEST_F(UserLevels, TheUserModePageNeedsAPasswordOnlyUpwards)
{
    StartPhone();
    PressSoftKey("Menu");
    Open("User Mode");
    Choose("var");
    GivePassword("0815");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_VAR);

    Open("User Mode");
    Choose("user");
    Press(PHONE_KEY_OK);
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_USER);
}

} // namespace
