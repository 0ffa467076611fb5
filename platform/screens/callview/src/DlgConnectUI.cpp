#include "DlgConnectUI.h"

#include "CallCard.h"

#include <callcore/RoutineData.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

void CDlgConnectUI::Fill(const void* pRecord)
{
    const DataConnect& data = *static_cast<const DataConnect*>(pRecord);
    const bool bRinging = data.iSessionState == SESSION_RINGBACK || data.iSessionState == SESSION_TRAN_RINGBACK;

    SetTitle(data.bConsultation ? "Transfer to" : "Calling");
    m_pCard->SetParty(*data.pCallInfo);
    m_pCard->SetStatus(Translate(bRinging ? "Ringing..." : "Connecting..."));
    m_pCard->SetRemark(data.bTLS ? Translate("Encrypted") : QString());
    ShowOtherCalls();

    if (data.bConsultation && bRinging)
    {
        AddSoftKey("Transfer", Action(TALK_ACTION_TRANSFER));
        BindKey(PHONE_KEY_TRANSFER, Action(TALK_ACTION_TRANSFER));
    }
    AddExitKey("End Call", Action(TALK_ACTION_CANCEL));
    BindCallSwitching();
}
