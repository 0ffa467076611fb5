/*
 * Keeps the open popup boxes and tells listeners through Changed whenever one is added or removed.
 * Push returns an id at once, PushAndWait runs a nested event loop until its box closes, and
 * single closings, timeouts and bulk removals all go through Close. While such a wait runs,
 * objects passed to DeleteWhenUnused are held back, because the waiting caller may still be inside
 * one of them.
 */
#include <viewcore/PopupStack.h>

#include <QEventLoop>

#include <algorithm>
#include <optional>

CPopupStack& CPopupStack::Instance()
{
    static CPopupStack s_stack;
    return s_stack;
}

int CPopupStack::Push(PopupBoxData data)
{
    const int nId = ++m_nLastId;
    Box& box = m_listBoxes.emplace_back();
    box.nId = nId;
    box.data = std::move(data);
    if (box.data.nTimeMs > 0)
        box.timer.SetSingleShot(box.data.nTimeMs, [this, nId] { Close(nId, POPUPBOX_RESULT_TIMEOUT); });

    emit Changed();
    return nId;
}

int CPopupStack::PushAndWait(PopupBoxData data)
{
    QEventLoop loop;
    std::optional<int> result;
    data.fnOnClose = [&](int nResult) {
        result = nResult;
        loop.quit();
    };

    ++m_nWaiting;
    const int nId = Push(std::move(data));
    // A listener of Changed may have closed the box already; quit() then came before exec() and
    // would not end it.
    if (!result)
        loop.exec();
    // The loop also ends when the program quits, with the box still open.
    Close(nId, POPUPBOX_RESULT_REMOVED);
    --m_nWaiting;

    // Taken out of the member first, since DeleteWhenUnused puts objects back while an outer wait
    // runs: after the inner of two waits the count is 1, and they stay listed.
    for (QObject* pObject : std::exchange(m_vecUnused, {}))
        DeleteWhenUnused(pObject);
    // Set by now in every case: either the box was closed earlier, or the Close above ran the
    // callback.
    return *result;
}

void CPopupStack::Close(int nId, int nResult)
{
    const auto it =
        std::find_if(m_listBoxes.begin(), m_listBoxes.end(), [=](const Box& box) { return box.nId == nId; });
    if (it == m_listBoxes.end())
        return;

    // The callback is saved and the box erased before anyone is told, so closing the same id again
    // from a callback finds nothing.
    const auto fnOnClose = std::move(it->data.fnOnClose);
    m_listBoxes.erase(it);
    emit Changed();
    if (fnOnClose)
        fnOnClose(nResult);
}

void CPopupStack::CloseAll(int nResult)
{
    CloseIf(nResult, [](const PopupBoxData&) { return true; });
}

void CPopupStack::RemoveUntimed()
{
    CloseIf(POPUPBOX_RESULT_REMOVED, [](const PopupBoxData& data) { return data.nTimeMs <= 0; });
}

void CPopupStack::CloseIf(int nResult, bool (*pfnMatches)(const PopupBoxData&))
{
    // By id, because a callback may open and close other boxes.
    std::vector<int> vecIds;
    // Backwards, so that the newest box closes first.
    for (auto it = m_listBoxes.rbegin(); it != m_listBoxes.rend(); ++it)
    {
        if (pfnMatches(it->data))
            vecIds.push_back(it->nId);
    }
    for (const int nId : vecIds)
        Close(nId, nResult);
}

void CPopupStack::DeleteWhenUnused(QObject* pObject)
{
    if (m_nWaiting > 0)
        m_vecUnused.push_back(pObject);
    else
        pObject->deleteLater();
}
