#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

CFirstPaint::CFirstPaint(QWidget* pWidget, std::function<void()> job) : QObject(pWidget), m_job(std::move(job))
{
    pWidget->installEventFilter(this);
}

bool CFirstPaint::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The window's children are drawn within the same paint; the job is queued behind them.
    if (pEvent->type() == QEvent::Paint && m_job)
    {
        pWatched->removeEventFilter(this);
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::exchange(m_job, {}), Qt::QueuedConnection);
        deleteLater();
    }
    return false;
}
