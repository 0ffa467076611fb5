#pragma once

#include <kva/Timer.h>

#include <QWidget>

class CTextLabel;

/// Time and date in the formats of the settings. It wakes once a minute, and only while it is shown.
class CIdleClock : public QWidget
{
public:
    static constexpr int HEIGHT = 80;

    CIdleClock(QWidget* pParent, int nWidth);

    void Refresh();

protected:
    void showEvent(QShowEvent*) override { Refresh(); }
    void hideEvent(QHideEvent*) override { m_timerMinute.KillTimer(); }

private:
    CTextLabel* const m_pTime;
    CTextLabel* const m_pDate;
    chThreadTimer m_timerMinute;
};
