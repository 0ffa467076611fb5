#include "PhoneServices.h"

#include <board/Device.h>
#include <contacts/ContactGeneralModel.h>
#include <history/CallLogModel.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyLine.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/Phone.h>
#include <prefs/ResetAndRebootController.h>

std::optional<int> dsskey_GetDsskeyLine(int nKeyIndex)
{
    CDssKey* pKey = dsskey_GetDsskeyAction(DSSKEYINFO(DMT_LINEKEY, nKeyIndex, -1));
    if (pKey == nullptr || pKey->GetDsskeyType() != DT_LINE)
        return std::nullopt;
    return static_cast<CDssKeyLine*>(pKey)->GetRealAccount();
}

void xmlBrowser_Reboot()
{
    NS_SETTING::CResetAndRebootController::GetInstance()->RebootNow(REBOOT_NORMAL);
}

void commonAPI_ResetFactory()
{
    NS_SETTING::CResetAndRebootController::GetInstance()->ResetNow(RESET_OPTION_ALL);
}

void xmlBrowser_RemoveAllHistory()
{
    NS_CALLLOG::CCallLogModel::GetInstance()->RemoveAllLogsByClickAction(CallLogListAction(CALL_LOG_ALL));
}

void xmlBrowser_RemoveDailHistory()
{
    NS_CALLLOG::CCallLogModel::GetInstance()->RemoveAllLogsByClickAction(CallLogListAction(CALL_LOG_DIALED));
}

void xmlBrowser_ClearDirectory()
{
    NS_DIRECTORY::CContactGeneralModel::GetInstance()->RemoveAllContactsByClickAction(ALL_CONTACTS_ACTION);
    KvaMsgHandler_NotifyApp(true, CONTACT_NOTIFY_CHANGED, 0, 0);
}
