#pragma once

#include "TalkDialog.h"

#include <kva/Timer.h>

struct AUTOREDIAL_DATA;

/// The end of a call, and the question and countdown of auto redial.
class CDlgFinishedUI : public CTalkDialog
{
    Q_OBJECT

private:
    void Fill(const void* pRecord) override;
    void OnCovered(bool bCovered) override;

    void ShowAutoRedial(const AUTOREDIAL_DATA& data);
    void OnSecondPassed();
    void ShowCountdown();

    int m_iSecondsLeft = 0;
    chThreadTimer m_timerCountdown;
};
