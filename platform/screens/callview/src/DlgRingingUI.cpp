#include "DlgRingingUI.h"

#include "CallCard.h"

#include <audiopath/Voice.h>
#include <callcore/RoutineData.h>
#include <diversion/Forward.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/ShownText.h>
#include <viewcore/WidgetStyle.h>

void CDlgRingingUI::Fill(const void* pRecord)
{
    const DataRing& data = *static_cast<const DataRing*>(pRecord);

    SetTitle(data.bRecall ? "Recall" : "Incoming Call");
    m_pCard->SetParty(*data.pCallInfo);
    m_pCard->SetStatus(Translate(data.bSilenced ? "Silenced" : data.bRecall ? "Transfer failed" : "Ringing..."));
    m_pCard->SetRemark(data.strForwardedByName.empty()
                           ? QString()
                           : Translate("Forwarded by") + " " + toQString(ShownText(data.strForwardedByName)));
    ShowOtherCalls();

    AddSoftKey("Answer", Action(TALK_ACTION_ANSWER));
    BindKey(PHONE_KEY_OK, Action(TALK_ACTION_ANSWER));
    BindKey(PHONE_KEY_ANSWER, Action(TALK_ACTION_ANSWER));
    if (!data.bRecall && fwd_IsForwadActive() && !IsKeypadLocked())
    {
        AddSoftKey("Forward", Action(TALK_ACTION_FORWARD));
        BindKey(PHONE_KEY_TRANSFER, Action(TALK_ACTION_FORWARD));
    }

    const Command silence = Action(data.bSilenced ? TALK_ACTION_UNSILENCE : TALK_ACTION_SILENCE);
    AddSoftKey(data.bSilenced ? "Ring" : "Silence", silence);
    BindKey(PHONE_KEY_MUTE, silence);
    if (data.bCallCenterInfo)
        AddSoftKey("Call Info", Action(TALK_ACTION_CALL_CENTER_INFO));
    AddExitKey("Reject", Action(TALK_ACTION_REFUSE));
    BindCallSwitching();
}

void CDlgRingingUI::OnKeyActivity(int iKey)
{
    if (iKey != PHONE_KEY_VOLUME_UP && iKey != PHONE_KEY_VOLUME_DOWN)
        return;

    // The main window changes the volume after this dialog has seen the key.
    QMetaObject::invokeMethod(
        this, [this] { Send(TALK_ACTION_RING_VOLUME, voice_GetVolume(VOLUME_RING)); }, Qt::QueuedConnection);
}
