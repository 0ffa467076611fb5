// What each type of programmable key does when it is pressed.

#include "SundryLog.h"
#include "keys/ProgrammableKeyManager.h"

#include <callcore/CallOutParam.h>
#include <callcore/TalkLogic.h>
#include <contacts/DirectoryApi.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <guestlogin/HotDesking.h>
#include <homeview/IdleScreenController.h>
#include <keypanel/DssKeyApi.h>
#include <lines/Lines.h>
#include <navtree/MenuController.h>
#include <padlock/KeyGuard.h>
#include <paramdb/ConfigParser.h>
#include <prefs/SettingApi.h>
#include <prefsview/SettingUI.h>
#include <pushpages/XmlBrowserApi.h>

namespace NS_CU
{
namespace
{

using NS_IDLESCREEN::CIdleScreenController;
using NS_MENU::CMenuController;

/// The position of the placed calls among the call log's lists.
constexpr int PLACED_CALLS_LIST = 2;
/// The "line" of a history key that prefers the network call log.
constexpr int HISTORY_FROM_NETWORK = 1;

bool OpenPage(MENU_PAGE_TYPE ePage, int nPosition = 0)
{
    return CMenuController::GetInstance()->EnterPageByType(ePage, nPosition, true);
}

/// Offers the menu of directories in place of one that cannot be opened.
bool OpenDirectory(MENU_PAGE_TYPE ePage, int nGroup)
{
    if (OpenPage(ePage, nGroup))
        return true;

    CMenuController::GetInstance()->DoAction("OpenDynamic(directory)");
    return false;
}

bool OpenTextMessages()
{
    if (Setting_GetTotalUnReadMessage() > 0)
        return OpenPage(PAGE_TEXT_MESSAGE_INBOX);
    return CMenuController::GetInstance()->EnterPageByType(PAGE_TEXT_MESSAGE_LIST, 0, false);
}

bool HasNetworkCallLog()
{
    return configParser_GetConfigInt(cfg::BWCallLogandDir) == 1 ||
           (configParser_GetConfigInt(cfg::BSFTActive) == 1 &&
            configParser_GetConfigInt(cfg::NetworkCalllogSwitch) == 1);
}

void OpenHistory(const ProgrammableKey& key)
{
    if (key.m_nLine == HISTORY_FROM_NETWORK && HasNetworkCallLog())
        OpenPage(PAGE_NETWORK_CALL_LOG);
    else
        OpenPage(PAGE_LOCAL_CALL_LOG, CMenuController::GetInstance()->GetIndexByPageEnum(PAGE_FIRST_CALL_LOG_LIST));
}

void CallValue(const ProgrammableKey& key, const CallOut_Param* pParam)
{
    if (!key.m_strValue.empty())
        talkLogic_CallOut(key.m_strValue, Directory_GetContactNameByNumber(key.m_strValue.c_str()), key.m_nLine,
                          pParam);
}

void CallIntercom(const ProgrammableKey& key)
{
    CallOut_Param param;
    param.bIntercom = true;
    CallValue(key, &param);
}

void CallPickupNumber(const std::string& strNumber, int nAccountId)
{
    CallOut_Param param;
    param.eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
    talkLogic_CallOut(strNumber, "", nAccountId, &param);
}

void PickUp(const ProgrammableKey& key)
{
    if (key.m_strValue.empty())
        talkLogic_EnterDialUI("", key.m_nLine, TALK_CALLOUT_DIRECTED_PICKUP);
    else
        CallPickupNumber(acc_GetPickupCodeByType(key.m_nLine, PICKUP_DIRECTED) + key.m_strValue, key.m_nLine);
}

void PickUpGroup(const ProgrammableKey& key)
{
    CallPickupNumber(key.m_strValue.empty() ? acc_GetPickupCodeByType(key.m_nLine, PICKUP_GROUP) : key.m_strValue,
                     key.m_nLine);
}

void DialPrefix(const ProgrammableKey& key)
{
    if (key.m_strValue.empty())
        CU_INFO("[ProgrammableKey] Error: Empty prefix value !\n");
    else
        talkLogic_EnterDialUI(key.m_strValue);
}

bool JoinMeetMe(const ProgrammableKey& key)
{
    if (key.m_strValue.empty() || configParser_GetConfigInt(cfg::BSFTActive) == 0)
        return true;

    CallOut_Param param;
    param.strPreDTMF = key.m_strExtension;
    return talkLogic_CallOut(key.m_strValue, "", key.m_nLine, &param);
}

/// The functions that count as handled whatever comes of them. False for every other type.
bool RunCommand(const ProgrammableKey& key)
{
    switch (key.m_nDssKeyType)
    {
    case DT_FORWARD:
        fwd_OnProgrammableKeyPress();
        dsskey_UpdateFWDLight();
        break;
    case DT_DND:
        dnd_OnProgrammableKeyPress();
        break;
    case DT_REDIAL:
        OpenPage(PAGE_LOCAL_CALL_LOG, PLACED_CALLS_LIST);
        break;
    case DT_CALL_RETURN:
        talkLogic_CallReturn();
        break;
    case DT_PICKUP:
        PickUp(key);
        break;
    case DT_GROUP_PICKUP:
        PickUpGroup(key);
        break;
    case DT_SPEED_DIAL:
        CallValue(key, nullptr);
        break;
    case DT_INTERCOM:
        CallIntercom(key);
        break;
    case DT_PREFIX:
        DialPrefix(key);
        break;
    case DT_XML_BROWSER:
        if (!key.m_strValue.empty())
            xmlbrowser_Enter(key.m_strValue.c_str(), true);
        break;
    case DT_HISTORY:
        OpenHistory(key);
        break;
    case DT_FAVORITES:
        OpenPage(PAGE_FAVORITES);
        break;
    case DT_MENU:
        CIdleScreenController::GetInstance()->EnterMainMenu();
        break;
    case DT_SWITCH_ACCOUNT:
    case DT_SWITCH_ACCOUNT_DOWN:
    case DT_SWITCH_ACCOUNT_UP:
        CIdleScreenController::GetInstance()->SwitchDefaultAccount(key.m_nDssKeyType != DT_SWITCH_ACCOUNT_UP);
        break;
    case DT_STATUS:
        SettingUI_OpenStatus();
        break;
    case DT_HOT_DESKING:
        if (!talkLogic_SessionExist(false))
            hotDesking_Enter();
        break;
    case DT_KEYPAD_LOCK:
        if (keyGuard_IsEnable() && !keyGuard_IsLock())
            keyGuard_Lock(true);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

bool ProgrammableKey::Run() const
{
    switch (m_nDssKeyType)
    {
    case DT_DIRECTORY:
    case DT_LOCAL_MENU:
        return OpenDirectory(PAGE_LOCAL_DIRECTORY, 0);
    case DT_LOCAL_GROUP:
        return OpenDirectory(PAGE_LOCAL_DIRECTORY, m_nLine);
    case DT_XML_MENU:
        return OpenDirectory(PAGE_REMOTE_DIRECTORY, 0);
    case DT_XML_GROUP:
        return OpenDirectory(PAGE_REMOTE_DIRECTORY, m_nLine);
    case DT_BROADSOFT_MENU:
    case DT_BROADSOFT_GROUP:
        return OpenDirectory(PAGE_BROADSOFT_DIRECTORY, m_nLine);
    case DT_LDAP:
        return Directory_IsLdapContactConfigured() && OpenPage(PAGE_LDAP_DIRECTORY);
    case DT_NETWORK_CALL_LOG:
        return OpenPage(PAGE_NETWORK_CALL_LOG);
    case DT_NETWORK_CALL_LOG_GROUP:
        return OpenPage(PAGE_NETWORK_CALL_LOG, m_nLine);
    case DT_SMS:
        return OpenTextMessages();
    case DT_NEW_SMS:
        return OpenPage(PAGE_NEW_TEXT_MESSAGE);
    case DT_MEET_ME:
        return JoinMeetMe(*this);
    default:
        return RunCommand(*this);
    }
}

} // namespace NS_CU
