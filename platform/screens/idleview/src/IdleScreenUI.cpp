#include <idleview/IdleScreenUI.h>

#include "DlgIdleScreen.h"
#include "IdlePopups.h"

#include <ZVSTL/ZVList.h>
#include <keyfilter/InputHook.h>
#include <protocol/PhoneKeys.h>
#include <sundry/Status.h>
#include <viewcore/AfterInit.h>
#include <viewcore/DialogFactory.h>
#include <windowmgr/UIManager.h>

#include <utility>

namespace
{

/// Start-up ends with a key that is not the user's. It is taken at the key filter: on the way to the dialog, a box or
/// an early call could use it up and leave the phone silent for good.
bool TakeStartUpKey(int iKey, bool /*bPressed*/)
{
    return iKey == PHONE_KEY_0 && !std::exchange(g_bAfterInit, true);
}

} // namespace

void Idle_RegisterDlgClass()
{
    CDialogFactory::Register<CDlgIdleScreen>();
    inputHook_RegisterKeyPadHookProc(TakeStartUpKey);
}

void IdleScreenUI_PopupNetWorkMessage()
{
    CIdlePopups::Instance().ShowStatus(PS_NETWORK_UNAVAILABLE);
}

void IdleScreenUI_PopupMissCall()
{
    CIdlePopups::Instance().ShowStatus(PS_MISSED_CALLS);
}

void IdleScreenUI_PopupVoiceMailMessageBox()
{
    CIdlePopups::Instance().ShowStatus(PS_VOICE_MAIL);
}

void IdleScreenUI_PopupNewMessage()
{
    CIdlePopups::Instance().ShowStatus(PS_TEXT_MESSAGES);
}

void IdleScreenUI_PopupCallForward()
{
    CIdlePopups::Instance().ShowStatus(PS_FORWARDED_CALLS);
}

void IdleScreenUI_PopupRemoteFailedMissionMessage()
{
    CIdlePopups::Instance().ShowStatus(PS_REMOTE_PHONEBOOK_FAILED);
}

void IdleScreenUI_PopupRemoteControlMessage()
{
    CIdlePopups::Instance().AskRemoteControl();
}

void IdleScreenUI_PopupHoteDeskBaseMessage()
{
    CIdlePopups::Instance().AskHotDesking();
}

void IdleScreenUI_UpdateXMLBrowser(ZVList<CustomNotify>& listLines)
{
    std::vector<CustomNotify> vecLines;
    for (const CustomNotify& line : listLines)
        vecLines.push_back(line);

    if (auto* pIdle = qobject_cast<CDlgIdleScreen*>(UIManager_GetPrivateDlg(DLG_IDLE_SCREEN)))
        pIdle->SetXmlLines(std::move(vecLines));
}
