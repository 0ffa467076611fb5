/*
 * Offers the settings to the rest of the program as plain functions, most of which forward to the
 * single instance of a page controller. In the other direction, three library messages arrive at
 * one handler, which passes each to the controller concerned. Setting_Init creates the controllers
 * that have to exist from the start, while others come into being at their first use. The default
 * icons are kept here in a table of their own.
 */
#include <prefs/SettingApi.h>

#include <board/Device.h>
#include <misc/DefaultIcons.h>
#include <prefs/AnonymousCallController.h>
#include <prefs/AutoAnswerController.h>
#include <prefs/DateAndTimeController.h>
#include <prefs/DisplayController.h>
#include <prefs/NetworkController.h>
#include <prefs/ResetAndRebootController.h>
#include <prefs/SoundController.h>
#include <prefs/TextMessageController.h>
#include <prefs/VoiceMailController.h>
#include <protocol/SystemMessages.h>

using namespace NS_SETTING;

namespace
{

// Registering and unregistering both walk this table. A new message needs an entry here and a case
// in OnLibraryMessage, or it ends in the default branch and is answered with 0.
constexpr unsigned LIBRARY_MESSAGES[] = {BROAD_MSG_CONFIG_CHANGE, SYS_MSG_TIME_ZONES_CHANGED, BROAD_MSG_REBOOT};

int OnLibraryMessage(msgObject& msg)
{
    switch (msg.message)
    {
    case BROAD_MSG_CONFIG_CHANGE:
        return CNetworkController::OnConfigureMessage(msg);
    case SYS_MSG_TIME_ZONES_CHANGED:
        return CDateAndTimeController::GetInstance()->ReloadTimeZoneList();
    case BROAD_MSG_REBOOT:
        // A wParam of 0 means that the sender named no kind of reboot, so the normal one is used;
        // any other value is passed on with its sign.
        return CResetAndRebootController::GetInstance()->RebootNow(msg.wParam != 0 ? msg.SignedWParam()
                                                                                   : REBOOT_NORMAL);
    default:
        return 0;
    }
}

CDefaultIconTable& Icons()
{
    // Built at the first call, so an icon can be set or read at any time without depending on the
    // order in which static objects are constructed.
    static CDefaultIconTable s_icons;
    return s_icons;
}

DateAndTimeFormatData CurrentFormats()
{
    DateAndTimeFormatData formats;
    CDateAndTimeController::GetInstance()->GetDateAndTimeFormat(&formats);
    return formats;
}

} // namespace

void Setting_RegisterMessage()
{
    for (const unsigned uMessage : LIBRARY_MESSAGES)
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, OnLibraryMessage);
}

void Setting_UnRegisterMessage()
{
    for (const unsigned uMessage : LIBRARY_MESSAGES)
        KvaMsgHandler_UnregisterMsgHandle(uMessage, uMessage, OnLibraryMessage);
}

void Setting_Init()
{
    // The returned pointers are not needed: for a CPageController, the first GetInstance creates
    // the object and runs its MyInit.
    CVoiceMailController::GetInstance();
    CTextMessageController::GetInstance();
    CAutoAnswerController::GetInstance();
    CAnonymousCallController::GetInstance();
    CNetworkController::GetInstance();
}

void Setting_Final()
{
    // ReleaseInstance runs MyFinal before it deletes, and does nothing when there is no instance.
    // The functions below go through GetInstance, so calling Setting_GetTotalUnReadMessage after
    // this point would create and initialise the text message controller again.
    CTextMessageController::ReleaseInstance();
    CVoiceMailController::ReleaseInstance();
    CAnonymousCallController::ReleaseInstance();
    CNetworkController::ReleaseInstance();
}

int Setting_GetAccountUnRead(int nAccountId)
{
    return CTextMessageController::GetInstance()->GetAccountUnRead(nAccountId);
}

int Setting_GetTotalUnReadMessage()
{
    return CTextMessageController::GetInstance()->GetTotalUnRead();
}

bool Setting_OnMsgKeyPress()
{
    return CVoiceMailController::GetInstance()->OnMsgKeyPress();
}

bool Setting_GetVoiceMailList(VoiceMailInfoListData* pList)
{
    return CVoiceMailController::GetInstance()->GetInfoList(pList);
}

int Setting_GetCurrentBacklightLevel()
{
    DisplayGeneralData data;
    CDisplayController::GetInstance()->GetGeneralData(&data);
    return data.m_nActiveLevel;
}

int Setting_GetCurrentContrastLevel()
{
    return CContrastController::GetInstance()->GetCurrentContrastLevel();
}

std::string Setting_GetCurrentRing()
{
    return CSoundController::GetInstance()->GetCurrentRingPath();
}

std::string Setting_GetCurrentTheme()
{
    return CDisplayController::GetInstance()->GetCurrentTheme();
}

std::string Setting_GetCurrentWallpaper()
{
    return CDisplayController::GetInstance()->GetCurrentWallpaper();
}

int Setting_GetCurTimeFormatType()
{
    return CurrentFormats().m_nTimeFormatType;
}

int Setting_GetCurDateFormatType()
{
    return CurrentFormats().m_nDateFormatType;
}

void Setting_SetDefaultIcon(ESettingDefaultIconType eType, const std::string& strPath)
{
    Icons().Set(eType, strPath);
}

std::string Setting_GetDefaultIcon(ESettingDefaultIconType eType)
{
    return Icons().Get(eType);
}
