#include "SettingsFixture.h"

#include <board/BoardSimulator.h>
#include <kva/Clock.h>
#include <navtree/MenuData.h>
#include <passfile/FilePassword.h>
#include <prefs/AutoProvisionController.h>
#include <prefs/DateAndTimeController.h>
#include <prefs/DisplayController.h>
#include <prefs/LanguageController.h>
#include <prefs/NetworkController.h>
#include <prefs/SecretControllers.h>
#include <prefs/StatusController.h>
#include <prefs/VideoController.h>
#include <sundry/MediaLists.h>

#include <sys/resource.h>

#include <csignal>

namespace
{

using PhoneSettings = SettingsFixture;

TEST_F(PhoneSettings, TimeStampsNameRecentDaysAndOtherwiseTheDate)
{
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr long MARCH_5_2024 = 1709596800;
    constexpr long HOUR = 3600;
    constexpr long DAY = 24 * HOUR;
    constexpr long TODAY = MARCH_5_2024 + 10 * DAY;
    kvaSetTime(TODAY + HOUR);

    const std::tuple<int, int, long, const char*> cases[] = {
        {2, 1, TODAY + 13 * HOUR + 300, "Today 13:05"},
        {2, 0, TODAY, "Today 12:00 AM"},
        {2, 0, TODAY + 12 * HOUR, "Today 12:00 PM"},
        {2, 0, TODAY - 60, "Yesterday 11:59 PM"},
        {2, 1, TODAY - 7 * DAY, "Friday 00:00"},
        {2, 1, TODAY - 7 * DAY - 1, "2024-03-07"},
        {2, 1, TODAY + DAY, "2024-03-16"},
        {0, 1, MARCH_5_2024, "Tue Mar 05"},
        {1, 1, MARCH_5_2024, "05-Mar-2024"},
        {2, 1, MARCH_5_2024, "2024-03-05"},
        {3, 1, MARCH_5_2024, "05/03/2024"},
        {4, 1, 1231113600, "01/05/9"},
        {5, 1, MARCH_5_2024, "05 Mar 2024"},
        {6, 1, MARCH_5_2024, "Tue 05 Mar"},
        {7, 1, MARCH_5_2024, ""},
    };
    for (const auto& [nDateFormat, nTimeFormat, nTime, pszText] : cases)
    {
        CDateAndTimeController::GetInstance()->SetDateAndTimeFormat({nDateFormat, nTimeFormat});
        EXPECT_EQ(Setting_CallLogTime2String(nTime, " "), pszText);
    }
}

TEST_F(PhoneSettings, APageFindsItsItemsOnlyThroughAnOpenPageAction)
{
    const auto& page = *CNetworkController::GetInstance();
    EXPECT_EQ(page.GetTitleByClickAction(""), "");
    EXPECT_EQ(page.GetTitleByClickAction("OpenPage(network_list.xml)"), "Network");

    MenuItemListData list;
    EXPECT_FALSE(page.GetPageMenuListByClickAction(nullptr, "OpenPage(network_list.xml)"));
    for (const char* pszAction : {"OpenSubPage(network_list.xml)", "OpenPage(missing_list.xml)", "network_list.xml"})
    {
        EXPECT_FALSE(page.GetPageMenuListByClickAction(&list, pszAction)) << pszAction;
        EXPECT_FALSE(list.IsValid()) << "the list is left alone";
    }
    ASSERT_TRUE(page.GetPageMenuListByClickAction(&list, "OpenPage(network_list.xml)"));
    EXPECT_EQ(list.m_strClickAction, "OpenPage(network_list.xml)");
    EXPECT_THAT(*list.m_pItemList, Not(IsEmpty()));

    for (const auto& [nStored, nRead] : {std::pair{0, 0}, {1, 1}, {2, 2}, {-1, 2}, {5, 2}})
        EXPECT_EQ(StrictCheck(nStored), nRead) << nStored;

    KVA_FileHelper::xmlBaseNode nodes[3];
    nodes[0].set_pNext(&nodes[1]);
    nodes[1].set_pNext(&nodes[2]);
    nodes[2].m_nNodeKind = KVA_FileHelper::xmlBaseNode::kElementKind;
    EXPECT_EQ(NS_SETTING::xmlGetNextElement(&nodes[0]), &nodes[2]) << "a comment or text between is passed over";
    EXPECT_EQ(NS_SETTING::xmlGetNextElement(&nodes[2]), nullptr);
    EXPECT_EQ(NS_SETTING::xmlGetNextElement(nullptr), nullptr);
}

TEST_F(PhoneSettings, TimeZonesComeFromTheConfigurationOrElseTheFactory)
{
    const auto zonesWith = [this](const char* pszFile) {
        Root().Write("/config/data/AutoDST.xml", pszFile);
        Post(SYS_MSG_TIME_ZONES_CHANGED);
        TimeZoneListData list;
        CDateAndTimeController::GetInstance()->GetTimeZoneList(&list);
        return list.m_listData;
    };
    EXPECT_THAT(zonesWith("<DSTData><DST szTime='+1'/><Other szTime='+8' szZone='Beijing'/></DSTData>"),
                ElementsAre("+8 Beijing"));
    EXPECT_THAT(zonesWith("<DSTData><DST"), Contains("+5:45 Kathmandu"));
    EXPECT_THAT(zonesWith("<Zones/>"), IsEmpty());

    CDateAndTimeController::GetInstance()->SetCurrentTimeZone("+5:30 New Delhi");
    EXPECT_EQ(configParser_GetConfigString(cfg::CurrentTimeZoneZone), "New Delhi");
}

using SettingsAtStart = PhoneFixture;

TEST_F(SettingsAtStart, AnUnknownLanguageBecomesEnglishAndAProvisionedOneIsTakenUp)
{
    configParser_SetConfigString(cfg::LanguageGuiLang, "");
    Root().Write("/phone/resource/language/Dansk.lang", "@name = Dansk\n");
    StartPhone();
    ASSERT_EQ(Notifications().Count(SETTING_NOTIFY_LANGUAGE_CHANGED), 1u);
    EXPECT_EQ(Notifications().Last(SETTING_NOTIFY_LANGUAGE_CHANGED).ExtraText(), "English");

    configParser_SetConfigString(cfg::LanguageGuiLang, "Dansk");
    Post(BROAD_MSG_CONFIG_CHANGE, ST_LANGUAGE);
    EXPECT_EQ(Notifications().Count(SETTING_NOTIFY_LANGUAGE_CHANGED), 3u);
    EXPECT_EQ(Notifications().Last(SETTING_NOTIFY_LANGUAGE_CHANGED).ExtraText(), "Dansk");
}

TEST_F(SettingsAtStart, LevelDigitsHideItemsOrMakeThemReadOnly)
{
    configParser_SetConfigInt(cfg::AdvancedVarEnabled, 1);
    Root().Write("/config/user/WebItemsLevel.cfg", "[GUI]\nintercom=1\nsecret=3\nodd=x\n");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_USER);

    // One letter for each level: hidden, read-only or writable.
    const std::pair<const char*, std::string> cases[] = {{"", "www"},  {"02", "rrw"}, {"01", "rww"}, {"11", "hrw"},
                                                         {"1", "hww"}, {"39", "hhw"}, {"-1", "rww"}};
    for (const UserMode eMode : {USER_MODE_USER, USER_MODE_VAR, USER_MODE_ADMIN})
    {
        Setting_SetUserMode(eMode);
        EXPECT_EQ(Setting_ShouldMenuShow("intercom"), eMode != USER_MODE_USER);
        EXPECT_FALSE(Setting_ShouldMenuShow("secret"));
        EXPECT_TRUE(Setting_ShouldMenuShow("odd"));
        for (const auto& [pszDigits, strAccess] : cases)
        {
            configParser_SetConfigString(cfg::ProductName, pszDigits);
            EXPECT_EQ(Setting_ShouldConfigItemShow(cfg::ProductName), strAccess[eMode] != 'h') << pszDigits;
            EXPECT_EQ(Setting_ISConfigReadOnly(cfg::ProductName), strAccess[eMode] != 'w') << pszDigits;
        }
    }
}

TEST_F(PhoneSettings, ALevelIsLoggedInToByItsConfiguredName)
{
    configParser_SetConfigString(cfg::UserNameAdmin, "");
    configParser_SetConfigString(cfg::UserNameVar, "installer");
    const std::pair<const char*, const char*> cases[] = {
        {"admin", "admin"}, {"var", "installer"}, {"Var", "Var"}, {"", ""}};
    for (const auto& [pszLevel, pszLogin] : cases)
        EXPECT_EQ(Setting_GetUserDisplayName(pszLevel), pszLogin) << pszLevel;

    EXPECT_EQ(Setting_GetUserNameByUserMode(USER_MODE_VAR), "var");
    EXPECT_EQ(Setting_GetUserNameByUserMode(static_cast<UserMode>(3)), "");
}

TEST_F(PhoneSettings, ARebootWarnsTheStackAndWaitsForNoTalk)
{
    TalkWith(77);
    Post(BROAD_MSG_REBOOT, 0);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 0);

    RemoteHangUp(77);
    Post(BROAD_MSG_CONFIG_CHANGE, ST_NETWORK);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 1);
    EXPECT_EQ(SipServer().Received().Count(BROAD_MSG_GOING_TO_REBOOT), 0u);

    Post(BROAD_MSG_REBOOT, 0);
    EXPECT_EQ(SipServer().Received().Count(BROAD_MSG_GOING_TO_REBOOT), 1u);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 2);
    EXPECT_EQ(BoardSimulator::GetOutputs().nLastRebootKind, 1);
}

TEST_F(PhoneSettings, ProvisioningReportsWhetherAnybodyWasAsked)
{
    EXPECT_TRUE(CAutoProvisionController::GetInstance()->BeginAutoProvision());
    EXPECT_THAT(Provisioning().Received().Of(AUTOP_MSG_START), ElementsAre(IsMessage(AUTOP_MSG_START, 0, 0)));
    Provisioning().Stop();
    EXPECT_FALSE(CAutoProvisionController::GetInstance()->BeginAutoProvision());
}

TEST_F(PhoneSettings, SecretsAreNotStoredAsTyped)
{
    CNetworkController::GetInstance()->SetWanPppoeData({"ann", "s3cret-1"});
    CNetworkController::GetInstance()->Set802Dot1xData({"ann", "s3cret-2", 1});
    CAutoProvisionController::GetInstance()->SetAutoProvisionData({"http://p", "ann", "s3cret-3"});
    CSetAesKeyController::GetInstance()->SetAesKeyData({"s3cret-4", "s3cret-5"});
    EXPECT_THAT(Root().Read(cfg::kSystemIni), AllOf(HasSubstr("http://p"), Not(HasSubstr("s3cret"))));
    EXPECT_FALSE(Log().Contains("s3cret"));

    AesKeyData keys;
    CSetAesKeyController::GetInstance()->GetAesKeyData(&keys);
    EXPECT_THAT(keys, FieldsAre("s3cret-4", "s3cret-5"));
}

TEST_F(SettingsAtStart, APasswordChangesOnlyWithTheOldOneAndAWritableDisk)
{
    filePassword file(WEB_PASSWORD_FILE);
    ASSERT_TRUE(file.SetUserPassword("admin", "one") && file.SaveToFile(WEB_PASSWORD_FILE));
    const auto& page = *CSetPasswordController::GetInstance();
    EXPECT_FALSE(page.SetPassword("admin", {"wrong", "two"}));
    EXPECT_TRUE(page.SetPassword("admin", {"one", "two"}));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{0, limit.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool bSaved = page.SetPassword("admin", {"two", "three"});
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(filePassword(WEB_PASSWORD_FILE).IsRightUserPassword("admin", "two"));
}

TEST_F(PhoneSettings, DisplayValuesAreClampedAndTheWallpaperIsStoredByAlias)
{
    auto& display = *CDisplayController::GetInstance();
    display.SetGeneralData({8, 2, 3600});
    display.SetScreenSaverData({0, -5, 60});
    EXPECT_THAT(Notifications().InRange(SETTING_NOTIFY_BACKLIGHT_TIME, SETTING_NOTIFY_SCREEN_SAVER_INTERVAL),
                ElementsAre(IsMessage(SETTING_NOTIFY_BACKLIGHT_TIME, 0, 1800),
                            IsMessage(SETTING_NOTIFY_SCREEN_SAVER_INTERVAL, 0, 0)));

    const std::string strPath = "/phone/resource/sysdata/wallpaper/Dusk.jpg";
    ClearRecords();
    display.SetCurrentWallpaper(strPath);
    display.SetCurrentWallpaper(strPath);
    EXPECT_EQ(Notifications().Count(CU_NOTIFY_WALLPAPER_CHANGED), 1u);
    EXPECT_EQ(configParser_GetConfigString(cfg::CurrentWallpaper), "Resource:Dusk.jpg");
    EXPECT_EQ(Setting_GetCurrentWallpaper(), strPath);
}

TEST_F(PhoneSettings, OddStoredValuesReadAsTheirUsersExpect)
{
    for (const char* pszKey : {cfg::VpnSwitch, cfg::HttpServerSwitch, cfg::AccountTvOutputFormat})
        configParser_SetConfigInt(pszKey, 2);
    configParser_SetConfigString(cfg::PhoneProductId, "AB-12:34 CST");

    NetworkVpnData vpn;
    NetworkWebServerData web;
    VideoTVData tv{-1, -1};
    PhoneStatusData phone;
    CNetworkController::GetInstance()->GetVpnData(&vpn);
    CNetworkController::GetInstance()->GetWebServerData(&web);
    CVideoController::GetInstance()->GetTvData(&tv);
    CStatusController::GetInstance()->GetPhoneStatusData(&phone);
    EXPECT_FALSE(vpn.m_bEnable);
    EXPECT_TRUE(web.m_bHttpEnable);
    EXPECT_THAT(tv, FieldsAre(2, -1));
    EXPECT_EQ(phone.m_strProductId, "AB1234");
}

} // namespace
