#pragma once

#include "TalkDialog.h"

#include <kva/Timer.h>

/// What a single call and a conference share while they are up: the running time, hold, mute and a waiting call.
class CInCallDialog : public CTalkDialog
{
    Q_OBJECT

protected:
    /// Shows the talk time and keeps it running.
    void ShowTalkTime();
    /// "Answer" and "Reject" while another call rings. These come before all other soft keys.
    void OfferWaitingCall();
    void OfferHold(bool bOnHold);
    void OfferMute();

private:
    chThreadTimer m_timerNextSecond;
};
