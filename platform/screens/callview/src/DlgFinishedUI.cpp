#include "DlgFinishedUI.h"

#include "CallCard.h"

#include <callcore/RoutineData.h>
#include <kva/Clock.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

void CDlgFinishedUI::Fill(const void* pRecord)
{
    const DataCallFinished& data = *static_cast<const DataCallFinished*>(pRecord);
    m_pCard->SetParty(*data.pCallInfo);
    ShowOtherCalls();
    BindCallSwitching();
    if (data.bAutoRedial)
    {
        ShowAutoRedial(data.tAutoRedial);
        return;
    }

    m_timerCountdown.KillTimer();
    SetTitle(data.bError ? "Call Failed" : "Call Finished");
    m_pCard->SetStatus(Translate(data.strText), data.bError);
    m_pCard->SetRemark({});
    if (data.bOfferNewCall && !data.bInvalidAccount)
        AddSoftKey("New Call", Action(TALK_ACTION_NEW_CALL));
    AddExitKey("Exit", Action(TALK_ACTION_CANCEL));
}

void CDlgFinishedUI::ShowAutoRedial(const AUTOREDIAL_DATA& data)
{
    const bool bAsking = data.eStatus == AUTOREDIAL_ASKING;
    SetTitle("Auto Redial");
    m_pCard->SetRemark(Translate("Attempts left: %1").arg(std::max(data.iRemainTimes, 1)));
    AddSoftKey(bAsking ? "OK" : "Redial", Action(TALK_ACTION_CONFIRM));
    BindKey(PHONE_KEY_OK, Action(TALK_ACTION_CONFIRM));
    AddSoftKey("New Call", Action(TALK_ACTION_NEW_CALL));
    AddExitKey("Cancel", Action(TALK_ACTION_CANCEL));

    if (bAsking)
    {
        m_pCard->SetStatus(Translate("Redial automatically?"));
    }
    else if (!m_timerCountdown.IsTimerRuning())
    {
        m_iSecondsLeft = std::max(data.iInterval, 1);
        m_timerCountdown.SetTimer(MS_PER_SECOND, [this] { OnSecondPassed(); });
        ShowCountdown();
    }
}

void CDlgFinishedUI::OnSecondPassed()
{
    if (--m_iSecondsLeft > 0)
    {
        ShowCountdown();
        return;
    }
    m_timerCountdown.KillTimer();
    Send(TALK_ACTION_REDIAL_NOW);
}

void CDlgFinishedUI::ShowCountdown()
{
    m_pCard->SetStatus(Translate("Redial in %1 s").arg(m_iSecondsLeft));
}

void CDlgFinishedUI::OnCovered(bool bCovered)
{
    Send(TALK_ACTION_INPUT_STATE, !bCovered);
}
