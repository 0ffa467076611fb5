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
    /// The level that it shows.
    int GetVolume() const { return m_nVolume; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    chThreadTimer m_timerHide;
    int m_nVolume = 0;
};
