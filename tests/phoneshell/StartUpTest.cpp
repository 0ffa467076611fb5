#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <board/BoardSimulator.h>
#include <contacts/DirectoryApi.h>
#include <eventhooks/ActionUR.h>
#include <factorytest/TestMode.h>
#include <history/CallLogApi.h>
#include <idleview/IdleScreenUI.h>
#include <keypanelview/DssKeyUI.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <kva/Thread.h>
#include <lines/AccountManager.h>
#include <logsink/Log.h>
#include <navtree/MenuIcons.h>
#include <phoneshell/CommandLine.h>
#include <pixcache/PxCache.h>
#include <prefs/SettingApi.h>
#include <pushpages/XmlBrowserApi.h>
#include <sundry/CommonUnits.h>
#include <sundry/Status.h>
#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>
#include <viewcore/AfterInit.h>
#include <viewcore/ScreenLayout.h>
#include <windowmgr/UIManager.h>
#include <workers/TaskActionThreadManager.h>

#include <QApplication>
#include <QMetaType>

#include <filesystem>
#include <set>

using namespace testing;

namespace
{

using StartUp = PhoneFixture;

/// The recorded calls that appear in `vecWanted`, each at its first occurrence: libraries make some of them too. A
/// wanted entry is a whole call, such as "zero_Enter(true)", or just the name of the function.
std::vector<std::string> FirstCallsAmong(const std::vector<std::string>& vecWanted)
{
    std::vector<std::string> vecFound;
    for (const std::string& strCall : Spy::Calls())
    {
        const std::string strBare = strCall.ends_with("()") ? strCall.substr(0, strCall.size() - 2) : strCall;
        for (const std::string& strName : {strBare, strCall.substr(0, strCall.find('('))})
        {
            if (std::count(vecWanted.begin(), vecWanted.end(), strName) >
                std::count(vecFound.begin(), vecFound.end(), strName))
            {
                vecFound.push_back(strName);
                break;
            }
        }
    }
    return vecFound;
}

void SetMac(const char* pszMac)
{
    BoardSimulator::Inputs inputs = BoardSimulator::GetInputs();
    inputs.strMac = pszMac;
    BoardSimulator::SetInputs(inputs);
}

int CountAccounts()
{
    return CAccountManager::GetInstance()->GetAccountNum(false);
}

TEST_F(StartUp, StartsTheLibrariesInOrderAndShowsTheIdleScreen)
{
    AddAccount(0, "1001");
    Spy::Clear();
    Spy::Replace("hotDesking_Init", [] { return true; });
    std::vector<size_t> vecAnnounced;
    Spy::Replace("CommonUnits_TurnOnStatusMgr", [&] {
        vecAnnounced.push_back(Notifications().Count(PHONESTATE_TOP_LIST_CHANGED));
        Spy::CallReal(&CommonUnits_TurnOnStatusMgr);
        vecAnnounced.push_back(Notifications().Count(PHONESTATE_TOP_LIST_CHANGED));
    });
    Spy::Replace("dsskeyUI_RegisterDlgClass", [] {
        CommonUnits_AddStatus(PS_VPN, "");
        Spy::CallReal(&dsskeyUI_RegisterDlgClass);
    });
    Spy::Replace("dsskeyUI_Open", [] {
        CommonUnits_AddStatus(PS_SPARE, "");
        Spy::CallReal(&dsskeyUI_Open);
    });
    std::vector<int> vecAccountsAround;
    Spy::Replace("ActionUr_Init", [&] {
        vecAccountsAround.push_back(CountAccounts());
        return Spy::CallReal(&ActionUr_Init);
    });
    Spy::Replace("UIManager_Init", [&] {
        vecAccountsAround.push_back(CountAccounts());
        Spy::CallReal(&UIManager_Init);
    });
    StartPhone();

    const std::vector<std::string> vecOrder = {"myPxCache::RegisterImage",
                                               "configParser_Init",
                                               "CommonUnits_TurnOffStatusMgr",
                                               "backlight_Init",
                                               "ledlamp::ledlamp_Init",
                                               "GetLanguageHelper",
                                               "GetThemeManager",
                                               "voice_Init",
                                               "inputHook_EnableHook(0)",
                                               "TestMode_Init",
                                               "Idle_RegisterDlgClass",
                                               "dsskeyUI_RegisterDlgClass",
                                               "talkUI_Init",
                                               "BaseUI_RegisterDlgClass",
                                               "SettingUI_RegisterDlgClass",
                                               "Setting_SetDefaultIcon",
                                               "MessageUI_RegisterDlgClass",
                                               "CallLogUI_RegisterDlgClass",
                                               "CallLog_SetDefaultIcon",
                                               "DM_InitData",
                                               "Directory_SetDefaultIcon",
                                               "CommonUnits_SetDefaultIcon",
                                               "CommonUnits_Init",
                                               "Bluetooth_Init",
                                               "Setting_RegisterMessage",
                                               "Setting_Init",
                                               "Directory_PreLoadConfigureFile",
                                               "Directory_RegisterMessage",
                                               "callPark_Init",
                                               "Ldap_Init",
                                               "CallLog_RegisterMessage",
                                               "SuperSearch_PreInit",
                                               "ActionUr_Init",
                                               "UIManager_Init",
                                               "UIManager_SetMainWnd",
                                               "dsskey_Init",
                                               "bsSCA_Init",
                                               "xmlbrowser_Init",
                                               "xmlbrowser_SetDefaultIcon",
                                               "CallCompletion_Init",
                                               "CommonUnits_SetDefaultIcon",
                                               "XmlBrowserUI_Init",
                                               "Initwiz_RegisterDlgClass",
                                               "Menu_SetDefaultIcon",
                                               "UIManager_CreatePrivateDlg(\"CDlgIdleScreen\", \"\")",
                                               "powerled_Init",
                                               "dsskeyUI_Open",
                                               "UIManager_UpdateWnd",
                                               "CommonUnits_TurnOnStatusMgr",
                                               "hotDesking_Init"};
    EXPECT_EQ(FirstCallsAmong(vecOrder), vecOrder);
    // The accounts come up between the action URLs and the windows.
    EXPECT_THAT(vecAccountsAround, ElementsAre(0, Gt(0)));
    // The items that the libraries added while they started come out in one announcement.
    EXPECT_THAT(vecAnnounced, ElementsAre(0u, 1u));
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");

    EXPECT_EQ(QApplication::font().pointSize(), FONT_LARGE);
    EXPECT_EQ(QApplication::font().weight(), QFont::Bold);
    EXPECT_TRUE(QMetaType::fromName("std::string").isValid());
}

TEST_F(StartUp, StopsItsThreadsAndThenFinishesTheLibrariesInOrder)
{
    StartPhone();
    NS_TA::CTaskActionThreadManager::GetInstance();
    const auto countThreads = [] {
        const auto& process = KVA_MsgQueueHelper::uCSystemShareHelpergetGlobalObject();
        return (process.GetLocalThreadByName("bluetooththread") != nullptr) +
               (process.GetLocalThreadByName("ThreadPostLDAP") != nullptr);
    };
    ASSERT_EQ(countThreads(), 2);

    int nThreadsAtEnd = -1;
    Spy::Replace("CommonUnits_Final", [&] {
        nThreadsAtEnd = countThreads();
        Spy::CallReal(&CommonUnits_Final);
    });
    Spy::Clear();
    StopPhone();

    const std::vector<std::string> vecOrder = {"ActionUr_Final",      "Directory_UnInit",          "Setting_Final",
                                               "Ldap_Final",          "Setting_UnRegisterMessage", "CommonUnits_Final",
                                               "configParser_Uninit", "backlight_UnInit"};
    EXPECT_EQ(FirstCallsAmong(vecOrder), vecOrder);
    EXPECT_EQ(nThreadsAtEnd, 0);
}

struct FirstScreenCase
{
    const char* pszName;
    const char* pszMac;
    int nRedirectEnable;
    int nForbidZeroSwitch;
    bool bLogonWizard;
    std::vector<std::string> vecCalls;
};

class FirstScreen : public PhoneFixture, public WithParamInterface<FirstScreenCase>
{
};

TEST_P(FirstScreen, FollowsTheFirstRuleThatApplies)
{
    SetMac(GetParam().pszMac);
    configParser_SetConfigInt(cfg::RedirectEnable, GetParam().nRedirectEnable);
    configParser_SetConfigInt(cfg::ForbidZeroSwitch, GetParam().nForbidZeroSwitch);
    Spy::Replace("hotDesking_Init", [] { return GetParam().bLogonWizard; });
    // The start-up key must find the phone silenced, so that the idle screen knows it for its own.
    std::vector<bool> vecAfterInitAtKey;
    Spy::Replace("inputHook_SendKey", [&](int iKey, bool bPressed) {
        if (iKey == PHONE_KEY_0)
            vecAfterInitAtKey.push_back(g_bAfterInit);
        Spy::CallReal(&inputHook_SendKey, iKey, bPressed);
    });
    StartPhone();

    EXPECT_EQ(
        FirstCallsAmong({"TestMode_TestBegin", "zero_Enter(true)", "hotDesking_Init", "inputHook_SendKey(48, true)"}),
        GetParam().vecCalls);
    EXPECT_EQ(vecAfterInitAtKey.size(),
              std::count(GetParam().vecCalls.begin(), GetParam().vecCalls.end(), "inputHook_SendKey(48, true)"));
    EXPECT_THAT(vecAfterInitAtKey, Each(false));
    EXPECT_TRUE(g_bAfterInit);
    EXPECT_THAT(Spy::Calls("talkLogic_EnterPredialUI"), IsEmpty());
}

constexpr char OWN_MAC[] = "02:00:5E:10:00:01";
INSTANTIATE_TEST_SUITE_P(, FirstScreen,
                         Values(FirstScreenCase{"FactoryMac", "0A:0B:0C:00:00:00", 1, 1, false, {"TestMode_TestBegin"}},
                                FirstScreenCase{"Redirect", OWN_MAC, 1, 1, false, {"zero_Enter(true)"}},
                                FirstScreenCase{"LogonWizard", OWN_MAC, 2, 1, true, {"hotDesking_Init"}},
                                FirstScreenCase{
                                    "Idle", OWN_MAC, 0, 1, false, {"hotDesking_Init", "inputHook_SendKey(48, true)"}},
                                FirstScreenCase{"NewPhone", OWN_MAC, 0, 0, false, {"zero_Enter(true)"}}),
                         [](const auto& info) { return info.param.pszName; });

TEST_F(StartUp, AnEarlyScreenCannotLeaveThePhoneSilent)
{
    Spy::Replace("hotDesking_Init", [] {
        IdleScreenUI_PopupRemoteControlMessage();
        return false;
    });
    StartPhone();
    EXPECT_TRUE(g_bAfterInit);
    EXPECT_EQ(BoxText(), "Allow remote control?");
}

TEST_F(StartUp, TheFactoryTestKeepsKeysToItselfUntilItIsLeft)
{
    SetMac("0A:0B:0C:00:00:00");
    StartPhone();
    EXPECT_TRUE(TestMode_IsTestRunning());

    Press(PHONE_KEY_HANDFREE);
    EXPECT_THAT(Texts(), Contains("Key 0x1000039"));
    EXPECT_THAT(Spy::Calls("talkLogic_OnKeyPress"), IsEmpty());
    Shot("factory-test");

    PressSoftKey("Exit");
    EXPECT_FALSE(TestMode_IsTestRunning());
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}

TEST_F(StartUp, RemovesTheCallerPicturesAndUrlRecordAnswersThatAnEarlierRunLeft)
{
    // As a phone that was killed leaves them, some in the middle of their saving.
    for (const char* pszLeft :
         {"/tmp/SIPPic11.png", "/tmp/SIPPic14-1.JPG", "/tmp/SIPPic7", "/tmp/XmlURLRecordFile3.xml",
          "/tmp/XmlURLRecordFile.xml", "/tmp/.SIPPic4.png.new-AbCd3f", "/tmp/.XmlURLRecordFile5.xml.new-QwErTy"})
        Root().Write(pszLeft, "left");
    const std::vector<std::string> vecOthers = {"/tmp/XmlURLRecordFile3.txt", "/tmp/caller-SIPPic1.png",
                                                "/tmp/SIPPic/inner.png",      "/config/data/SIPPic1.png",
                                                "/tmp/.SIPPic4.png.old",      "/tmp/.XmlURLRecordFile5.txt.new-QwErTy"};
    for (const std::string& strOther : vecOthers)
        Root().Write(strOther, "kept");

    StartPhone();
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "SIPPic*"), IsEmpty());
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "XmlURLRecordFile*"),
                ElementsAre("XmlURLRecordFile3.txt"));
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, ".*.new-*"),
                ElementsAre(".XmlURLRecordFile5.txt.new-QwErTy"));
    for (const std::string& strOther : vecOthers)
        EXPECT_EQ(Root().Read(strOther), "kept") << strOther;
}

TEST_F(StartUp, ASecondPhoneOnTheSameRootRefusesToStart)
{
    // It leaves alone what the phone that runs there has saved.
    Root().Write("/tmp/SIPPic11.png", "shown");
    ChildProcess second({ProgramPath("phoneapp")});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("running on this root"));
    EXPECT_EQ(Root().Read("/tmp/SIPPic11.png"), "shown");
}

/// The second image has no factory settings, which a phone's image need not hold: each of their items has a default.
TEST(Program, EndsWithStatusZeroWhenToldToQuit)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* pszLeftOut : {"", "/phone/factory"})
    {
        const DeviceRoot root;
        ASSERT_TRUE(*pszLeftOut == '\0' || DeviceFiles::RemoveTree(pszLeftOut));
        ChildProcess phone({ProgramPath("phoneapp")});
        // By the time it misses its keypad device, its queue is open.
        ASSERT_TRUE(phone.WaitForOutput("/dev/keypad0")) << pszLeftOut << "\n" << phone.Output();

        msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), TM_QUIT, 0, 0);
        EXPECT_EQ(phone.Wait(), 0) << pszLeftOut << "\n" << phone.Output();
    }
}

/// Every file and folder under a host folder.
std::set<std::string> Tree(const std::string& strFolder)
{
    std::set<std::string> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(strFolder))
        tree.insert(entry.path());
    return tree;
}

/// A root without the phone's files is no phone's: on a desktop, its own '/'. There, and when asked for help, the phone
/// makes no file. The value of the log file is no option of its own, whatever it says.
TEST(Program, StartsNothingWhenAskedForHelpOrOnARootWithoutAPhone)
{
    const DeviceRoot root;
    ASSERT_TRUE(DeviceFiles::RemoveTree("/phone"));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::set<std::string> before = Tree(root.HostFolder());
    const std::string strNoPhone = "PHONE_ROOT=" + root.HostFolder() + " holds no phone image";
    const struct
    {
        std::vector<std::string> arguments;
        int nStatus;
        std::vector<std::string> said;
    } cases[] = {
        {{"--help"}, 0, {"--log-level LEVELS", "--log-file FILE", "--control-channel "}},
        {{"--control-channel", "--log-level=7"}, 1, {strNoPhone}},
        {{"--log-file", "--help"}, 1, {strNoPhone}},
    };
    for (const auto& [arguments, nStatus, said] : cases)
    {
        std::vector<std::string> command = {ProgramPath("phoneapp")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess phone(command);
        EXPECT_EQ(phone.Wait(10'000), nStatus) << arguments.front() << "\n" << phone.Output();
        for (const std::string& strText : said)
            EXPECT_THAT(phone.Output(), HasSubstr(strText)) << arguments.front();
        EXPECT_EQ(Tree(root.HostFolder()), before) << arguments.front();
    }
}

std::string TextOrNone(const char* pszText)
{
    return pszText != nullptr ? pszText : "(none)";
}

/// The word after a log option is its value, whatever it says, for the log as for the phone's own options.
TEST(CommandLine, TheValueOfALogOptionIsNoOptionOfItsOwn)
{
    const struct
    {
        std::vector<std::string> words;
        std::string strLogFile;
        std::string strLevels;
        bool bHelp;
    } cases[] = {
        {{"--log-file", "--log-level", "7"}, "--log-level", "(none)", false},
        {{"--log-level", "--log-file", "log"}, "(none)", "--log-file", false},
        {{"--log-level", "--help"}, "(none)", "--help", false},
        {{"--log-level=7", "--log-file", "log", "--help", "--log-level"}, "log", "7", true},
    };
    for (auto [words, strLogFile, strLevels, bHelp] : cases)
    {
        std::vector<char*> argv = {const_cast<char*>("phoneapp")};
        for (std::string& strWord : words)
            argv.push_back(strWord.data());

        const PhoneCommandLine commandLine = ReadPhoneCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(TextOrNone(commandLine.log.pszLogFile), strLogFile) << words.front();
        EXPECT_EQ(TextOrNone(commandLine.log.pszSpecification), strLevels) << words.front();
        EXPECT_EQ(commandLine.log.bLevelGiven, strLevels != "(none)") << words.front();
        EXPECT_EQ(commandLine.bHelp, bHelp) << words.front();
    }
}

TEST_F(StartUp, TakesTheLogLevelFromTheSettings)
{
    configParser_SetConfigInt(cfg::ServerLogLevel, APP_LOG_INFO);
    StartPhone({"--unknown"});
    EXPECT_TRUE(app_log_enabled(LOG_MODULE_PLATFORM, APP_LOG_INFO));
    EXPECT_FALSE(app_log_enabled(LOG_MODULE_PLATFORM, APP_LOG_DEBUG));
}

TEST_F(StartUp, PrefersTheLogLevelOfTheCommandLine)
{
    configParser_SetConfigInt(cfg::ServerLogLevel, APP_LOG_DEBUG);
    StartPhone({"--log-level=3"});
    EXPECT_FALSE(app_log_enabled(LOG_MODULE_PLATFORM, APP_LOG_WARNING));
}

TEST_F(StartUp, RegistersIconsThatTheFactoryImageHolds)
{
    StartPhone();
    const std::string strIcon = CommonUnits_GetDefaultIcon(CU_ICON_CONTACT_IMAGE);
    EXPECT_EQ(strIcon, "/phone/resource/theme/NaltoImage/common/contacts/default_contact_image.png");
    EXPECT_TRUE(DeviceFiles::IsFile(strIcon));
    for (const int nId : {1, 2, 3, 6, 7, 8, 9, 14, 15, 16})
        EXPECT_FALSE(myPxCache::GetImage(nId).isNull()) << nId;

    std::vector<std::string> vecIcons;
    for (int n = SETTING_ICON_MESSAGE_UNREAD; n <= SETTING_ICON_MESSAGE_SENT; ++n)
        vecIcons.push_back(Setting_GetDefaultIcon(static_cast<ESettingDefaultIconType>(n)));
    for (int n = CALLLOG_ICON_DIALED; n <= CALLLOG_ICON_FORWARDED; ++n)
        vecIcons.push_back(CallLog_GetDefaultIcon(static_cast<ECallLogDefaultIconType>(n)));
    for (int n = DIRECTORY_ICON_CONTACT; n <= DIRECTORY_ICON_PHOTO; ++n)
        vecIcons.push_back(Directory_GetDefaultIcon(static_cast<EDirectoryDefaultIconType>(n)));
    for (int n = MENU_ICON_LOCAL_DIRECTORY; n < MENU_ICON_FOLDER; ++n)
    {
        if (n != MENU_ICON_CALL_CONTROL)
            vecIcons.push_back(Menu_GetDefaultIcon(static_cast<EMenuDefaultIconType>(n)));
    }
    for (const std::string& strPath : vecIcons)
        EXPECT_TRUE(DeviceFiles::IsFile(strPath)) << strPath;

    EXPECT_EQ(Menu_GetDefaultIcon(MENU_ICON_CALL_CONTROL), "");
    EXPECT_EQ(Menu_GetDefaultIcon(MENU_ICON_FOLDER), "/phone/resource/theme/NaltoImage/common/menu/");
    EXPECT_EQ(Menu_GetDefaultIcon(MENU_ICON_BROADSOFT_CALL_LOG_ITEM),
              Menu_GetDefaultIcon(MENU_ICON_BROADSOFT_CALL_LOG));
    EXPECT_EQ(xmlbrowser_GetDefaultIcon(XB_ICON_NOTE), "");
}

} // namespace
