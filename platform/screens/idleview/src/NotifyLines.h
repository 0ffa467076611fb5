#pragma once

#include <idleview/CustomNotify.h>
#include <kva/Timer.h>

#include <QWidget>

#include <vector>

/// The status lines under the clock. When they do not all fit, they take turns.
class CNotifyLines : public QWidget
{
public:
    explicit CNotifyLines(QWidget* pParent) : QWidget(pParent) {}

    void SetLines(std::vector<CustomNotify> vecLines);
    bool IsEmpty() const { return m_vecLines.empty(); }

protected:
    void showEvent(QShowEvent*) override { ShowFrom(0); }
    void hideEvent(QHideEvent*) override { m_timerTurn.KillTimer(); }

private:
    void ShowFrom(size_t uFirst);

    std::vector<CustomNotify> m_vecLines;
    chThreadTimer m_timerTurn;
};
