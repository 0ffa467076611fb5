#pragma once

#include <kva/Timer.h>
#include <viewcore/MessageBox.h>

#include <QObject>

#include <list>

/// The open message boxes, for the main window that draws them and the window manager that clears them away.
/// Screens use <viewcore/MessageBox.h>.
class CPopupStack : public QObject
{
    Q_OBJECT

public:
    static CPopupStack& Instance();

    int Push(PopupBoxData data);
    /// Pushes, and runs an event loop until that box has gone.
    int PushAndWait(PopupBoxData data);

    /// Null and 0 without a box.
    const PopupBoxData* Top() const { return m_listBoxes.empty() ? nullptr : &m_listBoxes.back().data; }
    int TopId() const { return m_listBoxes.empty() ? 0 : m_listBoxes.back().nId; }

    void Close(int nId, int nResult);
    void CloseAll(int nResult);
    /// Removes the boxes that would otherwise stay for good.
    void RemoveUntimed();

    /// Deletes the object from the event loop, but not while a caller waits for a box: it may be that caller.
    void DeleteWhenUnused(QObject* pObject);

signals:
    void Changed();

private:
    struct Box
    {
        int nId = 0;
        PopupBoxData data;
        chThreadTimer timer;
    };

    void CloseIf(int nResult, bool (*pfnMatches)(const PopupBoxData&));

    std::list<Box> m_listBoxes; ///< the front one last
    int m_nLastId = 0;
    int m_nWaiting = 0;
    std::vector<QObject*> m_vecUnused;
};
