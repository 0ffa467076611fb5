#include "XMLWidgetPool.h"

#include "ViewLog.h"

#include <KVALib/_chTrace.h>
#include <viewcore/BaseDialog.h>

#include <QCoreApplication>

CXMLWidgetPool* CXMLWidgetPool::m_pOneSelf = nullptr;

CXMLWidgetPool* CXMLWidgetPool::GetInstance()
{
    if (m_pOneSelf == nullptr)
    {
        m_pOneSelf = new CXMLWidgetPool;
        qAddPostRoutine(ReleaseInstance);
    }
    return m_pOneSelf;
}

void CXMLWidgetPool::ReleaseInstance()
{
    if (m_pOneSelf != nullptr)
        m_pOneSelf->ClearWidgetPool();
    delete std::exchange(m_pOneSelf, nullptr);
}

QWidget* CXMLWidgetPool::TakeFree(const QMetaObject& type, QWidget* pParent)
{
    for (WidgetInfo& info : m_listWidgets)
    {
        if (info.bInUse || info.pWidget.isNull())
            continue;
        if (const QWidget* pOwner = info.pWidget->parentWidget())
        {
            // Someone else has taken it on, so it is no longer the pool's to give.
            XBUI_TRACE("this unUse widget have parent!");
            XBUI_INFO("widgetName(%s), widgetParentName(%s)\n", qPrintable(info.pWidget->objectName()),
                      qPrintable(pOwner->objectName()));
            continue;
        }
        if (type.cast(info.pWidget.data()) == nullptr)
            continue;

        info.bInUse = true;
        info.pWidget->setParent(pParent);
        return info.pWidget;
    }
    return nullptr;
}

QWidget* CXMLWidgetPool::Add(QWidget* pWidget)
{
    m_listWidgets.push_back({pWidget, true});
    return pWidget;
}

QWidget* CXMLWidgetPool::Counted(QWidget* pWidget) const
{
    XBUI_INFO("WidgetPoolSize(%zu)\n", m_listWidgets.size());
    return pWidget;
}

void CXMLWidgetPool::PutWidget(QWidget* pWidget)
{
    for (WidgetInfo& info : m_listWidgets)
    {
        if (pWidget != nullptr && info.pWidget == pWidget)
        {
            info.bInUse = false;
            pWidget->setParent(nullptr);
            XBUI_INFO("CXMLWidgetPool::PutWidget Pool Size(%zu)\n", m_listWidgets.size());
        }
    }
}

void CXMLWidgetPool::PutChildrenWidget(const QWidget* pParent)
{
    // All are found first: taking one out takes those inside it out of the parent too.
    std::vector<QWidget*> vecInside;
    for (const WidgetInfo& info : m_listWidgets)
    {
        if (pParent != nullptr && isChildOf(info.pWidget, pParent))
            vecInside.push_back(info.pWidget);
    }
    for (QWidget* pWidget : vecInside)
        PutWidget(pWidget);
}

void CXMLWidgetPool::ClearWidgetPool()
{
    for (const WidgetInfo& info : std::exchange(m_listWidgets, {}))
    {
        if (!info.bInUse)
            delete info.pWidget.data();
    }
}
