#include "InCallDialog.h"

#include "CallCard.h"
#include "CallScreens.h"

#include <callcore/TalkLogic.h>
#include <kva/Clock.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

void CInCallDialog::ShowTalkTime()
{
    const uint64_t uElapsed = CCallScreens::Instance().GetClock().GetElapsedMs(GetSessionID()).value_or(0);
    m_pCard->SetStatus(toQString(FormatTalkTime(uElapsed)));
    m_timerNextSecond.SetSingleShot(MS_PER_SECOND - static_cast<int>(uElapsed % MS_PER_SECOND), [this] {
        if (GetSessionID() != NO_SESSION_ID)
            ShowTalkTime();
    });
}

void CInCallDialog::OfferWaitingCall()
{
    const std::vector<SessionBrief> vecSessions = talkLogic_GetSessions();
    if (std::ranges::none_of(vecSessions,
                             [](const SessionBrief& session) { return session.bRinging && !session.bHidden; }))
        return;

    AddSoftKey("Answer", Action(TALK_ACTION_ANSWER));
    BindKey(PHONE_KEY_OK, Action(TALK_ACTION_ANSWER));
    BindKey(PHONE_KEY_ANSWER, Action(TALK_ACTION_ANSWER));
    AddSoftKey("Reject", Action(TALK_ACTION_REFUSE));
}

void CInCallDialog::OfferHold(bool bOnHold)
{
    AddSoftKey(bOnHold ? "Resume" : "Hold", Action(bOnHold ? TALK_ACTION_RESUME : TALK_ACTION_HOLD));
    BindKey(PHONE_KEY_HOLD, Action(TALK_ACTION_TOGGLE_HOLD));
}

void CInCallDialog::OfferMute()
{
    AddSoftKey(talkLogic_GetMuteStatus() ? "Unmute" : "Mute", Action(TALK_ACTION_MUTE));
    BindKey(PHONE_KEY_MUTE, Action(TALK_ACTION_MUTE));
}
