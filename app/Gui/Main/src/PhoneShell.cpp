#include <phoneshell/PhoneShell.h>

#include "DefaultIcons.h"

#include <audiopath/Voice.h>
#include <baseview/BaseUI.h>
#include <board/Network.h>
#include <busyretry/CallCompletion.h>
#include <callcore/TalkLogic.h>
#include <callview/TalkUI.h>
#include <contacts/DirectoryApi.h>
#include <contactsview/DirectoryUI.h>
#include <dimmer/Backlight.h>
#include <dirquery/LdapApi.h>
#include <eventhooks/ActionUR.h>
#include <factorytest/TestMode.h>
#include <findall/SuperSearchApi.h>
#include <firstboot/ZeroApi.h>
#include <firstbootview/InitwizUI.h>
#include <guestlogin/HotDesking.h>
#include <history/CallLogApi.h>
#include <historyview/CallLogUI.h>
#include <holdbay/CallParkApi.h>
#include <hostedview/HostedUI.h>
#include <idleview/IdleScreenUI.h>
#include <keyfilter/InputHook.h>
#include <keypanel/DssKeyApi.h>
#include <keypanelview/DssKeyUI.h>
#include <lamps/LedLamp.h>
#include <lines/AccountManager.h>
#include <logsink/LogOptions.h>
#include <mainframe/MainWnd.h>
#include <menuview/MenuUI.h>
#include <messagesview/MessageUI.h>
#include <navtree/MenuController.h>
#include <paramdb/ConfigParser.h>
#include <powerlamp/PowerLed.h>
#include <prefs/LanguageController.h>
#include <prefs/SettingApi.h>
#include <prefsview/SettingUI.h>
#include <protocol/PhoneKeys.h>
#include <pushpages/XmlBrowserApi.h>
#include <pushpagesview/XmlBrowserUI.h>
#include <screencontrol/ScreenControl.h>
#include <sharedline/SharedLineApi.h>
#include <skin/TavixStyle.h>
#include <sundry/Bluetooth.h>
#include <sundry/CommonUnits.h>
#include <sundry/Status.h>
#include <viewcore/AfterInit.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/LanguageHelper.h>
#include <viewcore/PhoneApplication.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ThemeManager.h>
#include <windowmgr/UIManager.h>
#include <workers/TaskActionThreadManager.h>

#include <QFontDatabase>

#include <cstdio>
#include <thread>

namespace
{

/// What a board reports until the factory has given it an address of its own.
constexpr char FACTORY_DEFAULT_MAC[] = "0A-0B-0C-00-00-00";
/// Room for the level of every module, which the settings give as one number.
constexpr size_t LOG_SPECIFICATION_SIZE = 32;

void StartDevice()
{
    // Before anything saves a new one. A phone that was killed could not delete its own.
    talkLogic_RemoveFilesOfEarlierRun();
    configParser_Init();
    // The libraries add many status items while they start; one announcement at the end covers them all.
    CommonUnits_TurnOffStatusMgr();
    backlight_Init();
    ledlamp::ledlamp_Init();

    CLanguageHelper* pLanguage = GetLanguageHelper();
    pLanguage->InitializeLangHelper(NS_SETTING::CLanguageController::GetInstance()->GetCurrentLanguage().c_str());
    GetThemeManager()->LoadTheme(THEME_FOLDER);

    voice_Init();
    inputHook_EnableHook(HOOK_ALL);
}

void RegisterScreens()
{
    TestMode_Init();
    Idle_RegisterDlgClass();
    dsskeyUI_RegisterDlgClass();
    talkUI_Init();
    BaseUI_RegisterDlgClass();
    MenuUI_RegisterDlgClass();
    SettingUI_RegisterDlgClass();
    HostedUI_RegisterPages();
    RegisterSettingDefaultIcons();
    MessageUI_RegisterDlgClass();
    CallLogUI_RegisterDlgClass();
    RegisterCallLogDefaultIcons();
    DM_InitData();
    RegisterDirectoryDefaultIcons();
    RegisterCommonUnitsDefaultIcons();
}

void StartLogic()
{
    CommonUnits_Init();
    Bluetooth_Init();
    Setting_RegisterMessage();
    Setting_Init();
    Directory_PreLoadConfigureFile();
    Directory_RegisterMessage();
    callPark_Init();
    Ldap_Init();
    CallLog_RegisterMessage();
    SuperSearch_PreInit();
    ActionUr_Init();
    CAccountManager::GetInstance()->InitializeObject();
}

void StartWindowsAndFeatures()
{
    UIManager_Init();
    UIManager_SetMainWnd(GetMainWndInstance());
    dsskey_Init();
    bsSCA_Init();
    xmlbrowser_Init();
    RegisterXmlBrowserDefaultIcons();
    CallCompletion_Init();
    RegisterCommonUnitsDefaultIcons();
    XmlBrowserUI_Init();
    Initwiz_RegisterDlgClass();
    RegisterMenuDefaultIcons();
    // Asking for any title builds the table of them.
    NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction("");
}

void ShowIdleScreen()
{
    CBaseDialog* pIdle = UIManager_CreatePrivateDlg(DLG_IDLE_SCREEN, "");
    if (pIdle != nullptr)
        pIdle->SetData(nullptr);

    powerled_Init();
    dsskeyUI_Open();
    MenuUI_StartKeyGuard();
    UIManager_UpdateWnd(pIdle);
    CommonUnits_TurnOnStatusMgr();
}

void EnterFirstScreen()
{
    if (netGetMACText('-', 0) == FACTORY_DEFAULT_MAC)
    {
        TestMode_TestBegin();
    }
    else if (configParser_GetConfigInt(cfg::RedirectEnable) == 1 ||
             configParser_GetConfigInt(cfg::ForbidZeroSwitch) == 0)
    {
        zero_Enter(true);
    }
    else if (!hotDesking_Init())
    {
        // The key lights the screen, silently; the idle screen takes it and sets the flag again.
        g_bAfterInit = false;
        inputHook_SendKey(PHONE_KEY_0, true);
    }
}

void ApplyLogLevel(run_cmd_options options)
{
    run_cmd_log_apply(&options);
    if (options.bLevelGiven)
        return;

    char szLevels[LOG_SPECIFICATION_SIZE] = {};
    std::snprintf(szLevels, sizeof(szLevels), "ANY =%d", configParser_GetConfigInt(cfg::ServerLogLevel));
    options.pszSpecification = szLevels;
    run_cmd_log_apply(&options);
}

/// These threads use the contacts, the status list and the settings, so they end before any of those.
void StopThreads()
{
    NS_TA::CTaskActionThreadManager::RemoveInstance();
    Bluetooth_Final();
    dsskey_Final();
}

void FinishLibraries()
{
    CAccountManager::GetInstance()->UninitializeObject();
    ActionUr_Final();
    Directory_UnInit();
    CallLog_UnInit();
    Setting_Final();
    Ldap_Final();
    Setting_UnRegisterMessage();
    CommonUnits_Final();
    configParser_Uninit();
    backlight_UnInit();
}

} // namespace

CPhoneShell::CPhoneShell(int argc, char** argv, const PhoneCommandLine& commandLine) : m_argc(argc)
{
    CreateApplication(argv);
    StartWithFontsRead();
    ShowIdleScreen();
    EnterFirstScreen();
    ApplyLogLevel(commandLine.log);
}

CPhoneShell::~CPhoneShell()
{
    // Dialogs call into the libraries as they close, so they go first.
    MenuUI_StopKeyGuard();
    UIManager_Final();
    StopThreads();
    FinishLibraries();
    ReleaseMainWndInstance();
}

void CPhoneShell::Run(bool bControlChannel)
{
    ScreenControl_Init(bControlChannel);
    QApplication::exec();
}

void CPhoneShell::StartWithFontsRead()
{
    // The first text measured or painted would otherwise read the system's font configuration on this thread, a good
    // part of the start. A worker reads it while the libraries start, and is done before any screen is shown: Qt's
    // font database guards itself, but the font library below it hides its locking from the race checker.
    const std::jthread fontReader([] { QFontDatabase::families(); });
    StartDevice();
    RegisterScreens();
    StartLogic();
    StartWindowsAndFeatures();
}

void CPhoneShell::CreateApplication(char** argv)
{
    RegisterStyleImages();
    QApplication::setStyle(new qTavixStyle);
    m_pApplication = std::make_unique<QPhoneApplication>(m_argc, argv);

    QFont font;
    font.setPointSize(FONT_LARGE);
    font.setWeight(QFont::Bold);
    QApplication::setFont(font);
    qRegisterMetaType<std::string>("std::string");
}
