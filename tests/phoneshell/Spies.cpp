// The calls that the shell and the key filter make into the libraries.

#include <audiopath/Voice.h>
#include <baseview/BaseUI.h>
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
#include <idleview/IdleScreenUI.h>
#include <keyfilter/InputHook.h>
#include <keypanel/DssKeyApi.h>
#include <keypanelview/DssKeyUI.h>
#include <lamps/LedLamp.h>
#include <mainframe/MainWnd.h>
#include <messagesview/MessageUI.h>
#include <navtree/MenuIcons.h>
#include <paramdb/ConfigParser.h>
#include <phonesupport/Spy.h>
#include <pixcache/PxCache.h>
#include <powerlamp/PowerLed.h>
#include <prefs/SettingApi.h>
#include <prefsview/SettingUI.h>
#include <pushpages/XmlBrowserApi.h>
#include <pushpagesview/XmlBrowserUI.h>
#include <sharedline/SharedLineApi.h>
#include <sundry/Bluetooth.h>
#include <sundry/CommonUnits.h>
#include <sundry/Status.h>
#include <viewcore/LanguageHelper.h>
#include <viewcore/ThemeManager.h>
#include <windowmgr/UIManager.h>

// Spies on a function without parameters and takes the return type from its declaration, so a
// changed return type in a library header needs no change here. The header has to be included
// above, and the name must not be overloaded, or decltype cannot name one type. A function with
// parameters does not compile in this form, even if they all have defaults, because the function
// type still contains them; zero_Enter and its like spell out SPY_ON. There the parameter list and
// the argument names each stand in parentheses, which keeps their commas within one macro
// argument.
#define SPY_ON_PLAIN(name) SPY_ON(std::invoke_result_t<decltype(name)>, name, (), ())

// Each entry stands alone, and its name is also the text that tests use: Spy::Calls lists
// "backlight_Reset()", and Spy::Replace finds "talkLogic_OnKeyPress" by its string, so a renamed
// function has to be renamed in those strings too, which the compiler does not check. A spied
// function still does its work unless a test replaces it: KeyFilter's Start gets its real dialog
// through UIManager_CreatePrivateDlg. Some tests compare the whole call list, so a new entry for a
// function that runs on a key press makes a list such as that of
// LiftingTheHandsetPassesEveryStageOnce longer.
SPY_ON_PLAIN(configParser_Init)
SPY_ON_PLAIN(configParser_Uninit)
SPY_ON_PLAIN(CommonUnits_TurnOffStatusMgr)
SPY_ON_PLAIN(CommonUnits_TurnOnStatusMgr)
SPY_ON_PLAIN(CommonUnits_Init)
SPY_ON_PLAIN(CommonUnits_Final)
SPY_ON_PLAIN(Bluetooth_Init)
SPY_ON_PLAIN(backlight_Init)
SPY_ON_PLAIN(backlight_UnInit)
SPY_ON_PLAIN(backlight_Reset)
SPY_ON_PLAIN(ledlamp::ledlamp_Init)
SPY_ON_PLAIN(voice_Init)
SPY_ON_PLAIN(TestMode_Init)
SPY_ON_PLAIN(TestMode_TestBegin)
SPY_ON_PLAIN(Idle_RegisterDlgClass)
SPY_ON_PLAIN(dsskeyUI_RegisterDlgClass)
SPY_ON_PLAIN(dsskeyUI_Open)
SPY_ON_PLAIN(talkUI_Init)
SPY_ON_PLAIN(BaseUI_RegisterDlgClass)
SPY_ON_PLAIN(SettingUI_RegisterDlgClass)
SPY_ON_PLAIN(MessageUI_RegisterDlgClass)
SPY_ON_PLAIN(CallLogUI_RegisterDlgClass)
SPY_ON_PLAIN(DM_InitData)
SPY_ON_PLAIN(Setting_RegisterMessage)
SPY_ON_PLAIN(Setting_Init)
SPY_ON_PLAIN(Setting_Final)
SPY_ON_PLAIN(Setting_UnRegisterMessage)
SPY_ON_PLAIN(Directory_PreLoadConfigureFile)
SPY_ON_PLAIN(Directory_RegisterMessage)
SPY_ON_PLAIN(Directory_UnInit)
SPY_ON_PLAIN(callPark_Init)
SPY_ON_PLAIN(Ldap_Init)
SPY_ON_PLAIN(Ldap_Final)
SPY_ON_PLAIN(CallLog_RegisterMessage)
SPY_ON_PLAIN(SuperSearch_PreInit)
SPY_ON_PLAIN(ActionUr_Init)
SPY_ON_PLAIN(ActionUr_Final)
SPY_ON_PLAIN(UIManager_Init)
SPY_ON_PLAIN(dsskey_Init)
SPY_ON_PLAIN(bsSCA_Init)
SPY_ON_PLAIN(xmlbrowser_Init)
SPY_ON_PLAIN(CallCompletion_Init)
SPY_ON_PLAIN(XmlBrowserUI_Init)
SPY_ON_PLAIN(Initwiz_RegisterDlgClass)
SPY_ON_PLAIN(powerled_Init)
SPY_ON_PLAIN(hotDesking_Init)
SPY_ON_PLAIN(GetLanguageHelper)
SPY_ON_PLAIN(GetThemeManager)

SPY_ON(void, myPxCache::RegisterImage, (int nId, const QString& strPath), (nId, strPath))
SPY_ON(void, Setting_SetDefaultIcon, (ESettingDefaultIconType eType, const std::string& strPath), (eType, strPath))
SPY_ON(void, CallLog_SetDefaultIcon, (ECallLogDefaultIconType eType, const std::string& strPath), (eType, strPath))
SPY_ON(void, Directory_SetDefaultIcon, (EDirectoryDefaultIconType eType, const std::string& strPath), (eType, strPath))
SPY_ON(void, CommonUnits_SetDefaultIcon, (ECommonUnitsDefaultIconType eType, const std::string& strPath),
       (eType, strPath))
SPY_ON(void, xmlbrowser_SetDefaultIcon, (EXMLBrowserDefaultIconType eType, const std::string& strPath),
       (eType, strPath))
SPY_ON(void, Menu_SetDefaultIcon, (EMenuDefaultIconType eType, const std::string& strPath), (eType, strPath))
SPY_ON(void, UIManager_SetMainWnd, (CMainWnd * pMainWnd), (pMainWnd))
SPY_ON(CBaseDialog*, UIManager_CreatePrivateDlg, (const std::string& strClassName, const std::string& strName),
       (strClassName, strName))
SPY_ON(void, UIManager_UpdateWnd, (CBaseDialog * pDialog), (pDialog))

SPY_ON(void, inputHook_EnableHook, (HOOK_TYPE eType), (eType))
SPY_ON(void, inputHook_SendKey, (int iKey, bool bPressed), (iKey, bPressed))
SPY_ON(decltype(zero_Enter(true)), zero_Enter, (bool bLaunched), (bLaunched))
SPY_ON(bool, ActionUR_SendUrl, (int nEvent), (nEvent))
SPY_ON(bool, voice_OnChannelKeyPress, (int iKey), (iKey))
SPY_ON(bool, talkLogic_OnKeyPress, (int iKey), (iKey))
SPY_ON(void, talkLogic_EnterPredialUI, (int iKey, int iAccountID), (iKey, iAccountID))
