#pragma once

#include <kva/Timer.h>

#include <QWidget>

/// Changes the volume and shows it for a moment.
class CVolumeBar : public QWidget
{
public:
    explicit CVolumeBar(QWidget* pParent);

    /// With `bRinger` the ring volume, otherwise that of whatever is heard.
    void Step(int nSteps, bool bRinger);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    chThreadTimer m_timerHide;
    int m_nVolume = 0;
};
