#pragma once

#include <QObject>

#include <functional>

class QWidget;

/// Runs a job once, after a widget has first been painted and what that paint left queued has run, as a plain Qt
/// program would after its first paintEvent. The widget owns it; it goes once the job is queued.
class CFirstPaint final : public QObject
{
public:
    CFirstPaint(QWidget* pWidget, std::function<void()> job);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    std::function<void()> m_job;
};
