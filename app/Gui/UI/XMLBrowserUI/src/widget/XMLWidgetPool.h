#pragma once

#include <QPointer>
#include <QWidget>

#include <list>

/// Keeps widgets from one page for the next. One in use belongs to its parent, a free one to the pool. A widget comes
/// back as it was left, so its taker sets all that matters to it.
class CXMLWidgetPool
{
public:
    /// The pool ends with the application object.
    static CXMLWidgetPool* GetInstance();
    static void ReleaseInstance();

    template <class T>
    T* GetWidgetFromPool(QWidget* pParent, bool bCreateNew = false)
    {
        QWidget* pFree = bCreateNew ? nullptr : TakeFree(T::staticMetaObject, pParent);
        return static_cast<T*>(Counted(pFree != nullptr ? pFree : Add(new T(pParent))));
    }

    void PutWidget(QWidget* pWidget);
    /// Takes back whatever lies inside a widget that is about to be deleted.
    void PutChildrenWidget(const QWidget* pParent);

private:
    struct WidgetInfo
    {
        QPointer<QWidget> pWidget;
        bool bInUse;
    };

    QWidget* TakeFree(const QMetaObject& type, QWidget* pParent);
    QWidget* Add(QWidget* pWidget);
    /// Logs the size of the pool, and gives the widget back.
    QWidget* Counted(QWidget* pWidget) const;
    void ClearWidgetPool();

    static CXMLWidgetPool* m_pOneSelf;
    std::list<WidgetInfo> m_listWidgets;
};
