#include "DlgConferenceUI.h"

#include "CallCard.h"

#include <callcore/CallInfo.h>
#include <callcore/LocalConfSession.h>
#include <callcore/TalkLogic.h>
#include <viewcore/WidgetStyle.h>

void CDlgConferenceUI::Fill(const void* pRecord)
{
    const DataLocalConf& data = *static_cast<const DataLocalConf*>(pRecord);
    const bool bOnHold = !data.listCallInfo.empty() && data.listCallInfo.front()->m_bLocalHold;
    const bool bMuted = talkLogic_GetMuteStatus();

    SetTitle(bOnHold ? "Conference on Hold" : "Conference");
    m_pCard->SetRows(DescribeMembers(data.listCallInfo));
    m_pCard->SetRemark(Translate(bMuted ? "Muted" : data.bEncrypted ? "Encrypted" : ""), bMuted);
    ShowTalkTime();
    ShowOtherCalls();

    OfferWaitingCall();
    AddSoftKey("Split", Action(TALK_ACTION_SPLIT));
    OfferHold(bOnHold);
    AddSoftKey("Manage", Action(TALK_ACTION_MANAGE_CONFERENCE));
    AddSoftKey("New Call", Action(TALK_ACTION_NEW_CALL));
    if (!bOnHold)
        OfferMute();
    AddExitKey("End Call", Action(TALK_ACTION_CANCEL));
    BindCallSwitching();
}
