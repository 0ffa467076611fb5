#include "ActionUri.h"

#include "EventHooksLog.h"

#include <board/Device.h>
#include <callcore/BaseSession.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>
#include <contacts/DirectoryApi.h>
#include <dimmer/Backlight.h>
#include <diversion/Dnd.h>
#include <keyfilter/InputHook.h>
#include <keypanel/DssKeyApi.h>
#include <kva/Messaging.h>
#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <paramdb/ConfigParser.h>
#include <prefs/SettingApi.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

namespace NS_AU
{
namespace
{

constexpr int REBOOT_RETRY_MS = 3000;
constexpr int REBOOT_KIND_REMOTE = 1;
/// Recording is bound to a key; this index stands for a remote request.
constexpr int REMOTE_RECORD_KEY_INDEX = 30;
constexpr int NOT_ON_EXPANSION = -1;

void LightScreen()
{
    backlight_RegisterEvent(BACKLIGHT_RESET, true);
}

void PressKey(int iKey)
{
    backlight_RegisterEvent(BACKLIGHT_TALK, true);
    inputHook_SendKey(iKey, true);
    inputHook_SendKey(iKey, false);
}

bool SwitchDnd(bool bOn)
{
    const int nAccountId = acc_GetDefaultAccountID();
    const bool bChanged = bOn ? dnd_On(nAccountId) : dnd_Off(nAccountId);
    if (bChanged)
        LightScreen();
    return bChanged;
}

void ToggleRecording()
{
    if (CBaseSession* pSession = CSessionManager::GetInstance()->GetFocusedSession())
        pSession->SetRecord(REMOTE_RECORD_KEY_INDEX, DT_RECORD);
}

std::string TextAfter(const std::string& strText, std::string_view mark)
{
    const size_t uMark = strText.find(mark);
    return uMark != std::string::npos ? strText.substr(uMark + mark.size()) : std::string();
}

/// A bare user name is taken to be on the default account's server.
int FindOutgoingAccount(std::string strUri)
{
    CAccountManager* pAccounts = CAccountManager::GetInstance();
    if (const CAccount* pDefault = pAccounts->GetDefaultAccount();
        pDefault != nullptr && strUri.find('@') == std::string::npos)
        strUri += '@' + pDefault->GetServerName();

    const CAccount* pAccount = pAccounts->GetAccountByFullName(strUri.c_str());
    return pAccount != nullptr ? pAccount->GetAccountId() : DEFAULT_ACCOUNT_ID;
}

} // namespace

bool CActionUri::MyDoCmd(const CommandData& command)
{
    AU_INFO("Do command %d %d\n", command.eKind, command.nCode);
    if (command.eKind == COMMAND_OPERATION)
        return MyDoOperation(command);

    if (command.nCode == PHONE_KEY_MESSAGE)
        Setting_OnMsgKeyPress();
    else
        PressKey(command.nCode);
    return true;
}

bool CActionUri::MyDoOperation(const CommandData& command)
{
    switch (command.nCode)
    {
    case OPERATION_REBOOT:
        if (!RebootUnlessInCall())
            m_rebootTimer.Start(REBOOT_RETRY_MS);
        return true;
    case OPERATION_PROVISION:
        LightScreen();
        msgPostMsgToThread(msgGetThreadByName(PROVISION_THREAD_NAME), AUTOP_MSG_START, 0, 0);
        return true;
    case OPERATION_DND_ON:
    case OPERATION_DND_OFF:
        return SwitchDnd(command.nCode == OPERATION_DND_ON);
    case OPERATION_REDIAL:
        return MyRedial();
    case OPERATION_END_CALL:
        talkLogic_ExitFocusSession();
        return true;
    case OPERATION_FACTORY_RESET:
        msgBroadpostThreadMsg(BROAD_MSG_FACTORY_RESET, 0, 0);
        return true;
    case OPERATION_MENU:
    case OPERATION_CONTACT:
        return true;
    case OPERATION_RECORD:
        ToggleRecording();
        return true;
    default:
        LightScreen();
        if (command.nCode >= OPERATION_FIRST_LINE_KEY && command.nCode <= OPERATION_LAST_LINE_KEY)
            dsskey_OnDssKeyClick(DSSKEYINFO(DMT_LINEKEY, command.nCode - OPERATION_FIRST_LINE_KEY, NOT_ON_EXPANSION));
        return true;
    }
}

/// "number=1001&outgoing_uri=200@pbx.example", where the second half is optional.
bool CActionUri::MyDoOperationNumber(const std::string& strWord)
{
    const std::string strArguments = TextAfter(strWord, "number=");
    const std::string strNumber = strArguments.substr(0, strArguments.find('&'));

    backlight_RegisterEvent(BACKLIGHT_TALK, true);
    talkLogic_CallOut(strNumber, Directory_GetContactNameByNumber(strNumber.c_str()),
                      FindOutgoingAccount(TextAfter(strWord, "outgoing_uri=")));
    return true;
}

bool CActionUri::MyRedial()
{
    const std::string strNumber = configParser_GetConfigString(cfg::RedialNumber);
    if (strNumber.empty())
        return false;

    const std::string strName = Directory_GetContactNameByNumber(strNumber.c_str());
    const std::string strServer = configParser_GetConfigString(cfg::RedialServer);
    backlight_RegisterEvent(BACKLIGHT_TALK, true);
    talkLogic_CallOut(strServer.empty() ? strNumber : strNumber + '@' + strServer,
                      strName.empty() ? strNumber : strName);
    return true;
}

bool CActionUri::RebootUnlessInCall()
{
    if (talkLogic_SessionExist(false))
        return false;

    m_rebootTimer.Stop();
    LightScreen();
    sysreboot(REBOOT_KIND_REMOTE);
    return true;
}

} // namespace NS_AU
