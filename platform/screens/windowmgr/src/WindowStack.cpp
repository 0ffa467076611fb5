/*
 * Owns the dialogs, orders the open ones and keeps exactly the top one active. Raise and Close
 * change the lists and then call ActivateTop, which takes the old dialog through Uninit and the
 * new one through Init. Dialog callbacks may re-enter these methods, so state is updated before
 * they run and checked again afterwards. A closed dialog is deleted through CPopupStack, which
 * waits until no blocking message box is running.
 */
#include "WindowStack.h"

#include <mainframe/MainWnd.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/PopupStack.h>

#include <QCoreApplication>

#include <algorithm>

CWindowStack& CWindowStack::Instance()
{
    static CWindowStack s_stack;
    return s_stack;
}

void CWindowStack::SetMainWnd(CMainWnd* pMainWnd)
{
    m_pMainWnd = pMainWnd;
    // Dialogs may have been raised before the window existed, so it catches up with the active
    // one, or with null.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->ShowDialog(m_pActive);
}

CBaseDialog* CWindowStack::Adopt(CBaseDialog* pDialog, const std::string& strName)
{
    if (pDialog != nullptr)
        m_vecOwned.push_back({pDialog, strName});
    return pDialog;
}

CBaseDialog* CWindowStack::Find(const std::string& strName) const
{
    // Searched from the newest, so of two dialogs with the same name the later one is found.
    const auto it = std::find_if(m_vecOwned.rbegin(), m_vecOwned.rend(),
                                 [&](const Entry& entry) { return entry.strName == strName; });
    return it != m_vecOwned.rend() ? it->pDialog : nullptr;
}

void CWindowStack::Raise(CBaseDialog* pDialog)
{
    // Owns only compares addresses, so a null or a dialog already deleted is turned away without
    // being touched.
    if (!Owns(pDialog))
        return;

    // Removed first, so a dialog that is raised again moves instead of standing in the list twice.
    std::erase(m_vecOpen, pDialog);
    m_vecOpen.insert(pDialog->GetWindowType() == WND_TYPE_IDLE ? m_vecOpen.begin() : m_vecOpen.end(), pDialog);
    ActivateTop();
    if (m_pMainWnd != nullptr)
        m_pMainWnd->DrawSoftkey(pDialog);
}

void CWindowStack::Close(std::vector<CBaseDialog*> vecDialogs, bool bReturnToIdle)
{
    std::erase_if(vecDialogs, [this](const CBaseDialog* pDialog) { return !Owns(pDialog); });
    for (CBaseDialog* pDialog : vecDialogs)
    {
        std::erase(m_vecOpen, pDialog);
        // A reusable dialog leaves the open list but stays owned: Find still returns it, and it is
        // not deleted below.
        if (!pDialog->IsReUsed())
            std::erase_if(m_vecOwned, [=](const Entry& entry) { return entry.pDialog == pDialog; });
    }

    if (bReturnToIdle)
        std::for_each(vecDialogs.begin(), vecDialogs.end(), std::mem_fn(&CBaseDialog::OnReturnToIdle));
    // Once for the whole batch, so closing a page and its menu goes straight to the dialog beneath
    // them.
    ActivateTop();

    for (CBaseDialog* pDialog : vecDialogs)
    {
        pDialog->OnRecycle();
        // Asked again after OnRecycle; only dialogs dropped from the owned list are given up for
        // deletion.
        if (!Owns(pDialog))
            CPopupStack::Instance().DeleteWhenUnused(pDialog);
    }
}

void CWindowStack::DeleteAll()
{
    // Emptied before any callback runs, so a dialog that calls back finds nothing left to raise or
    // close.
    const std::vector<Entry> vecOwned = std::exchange(m_vecOwned, {});
    m_vecOpen.clear();
    ActivateTop();
    MsgBox_RemoveAllPopupBox();

    for (const Entry& entry : vecOwned)
        entry.pDialog->OnRecycle();
    // A separate loop, so every dialog still exists while the others handle OnRecycle.
    for (const Entry& entry : vecOwned)
        delete entry.pDialog;
    // Dialogs closed earlier may still wait for their deferred deletion, which would otherwise
    // need a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pMainWnd = nullptr;
}

bool CWindowStack::Owns(const CBaseDialog* pDialog) const
{
    return std::any_of(m_vecOwned.begin(), m_vecOwned.end(),
                       [=](const Entry& entry) { return entry.pDialog == pDialog; });
}

void CWindowStack::ActivateTop()
{
    if (m_pActive != nullptr && m_pActive != Top())
    {
        // Cleared before the callbacks: if one of them changes the stack, the nested ActivateTop
        // sees no active dialog and does not end this one twice.
        CBaseDialog* pOld = std::exchange(m_pActive, nullptr);
        // Not even a passing note may stand between the user and a call.
        if (Top() != nullptr && Top()->GetWindowType() == WND_TYPE_TALK && pOld->GetWindowType() != WND_TYPE_TALK)
            MsgBox_RemoveAllPopupBox();
        else
            CPopupStack::Instance().RemoveUntimed();
        pOld->OnFocusChanged(false);
        pOld->Uninit();
    }
    // Either the top dialog was active all along, or a callback above has already activated one.
    if (m_pActive != nullptr)
        return;

    CBaseDialog* pNew = m_pActive = Top();
    if (m_pMainWnd != nullptr)
        m_pMainWnd->ShowDialog(pNew);
    if (pNew == nullptr)
        return;

    pNew->Init();
    // Init may itself open or close dialogs; the nested call has then activated another, and this
    // one must not get the focus.
    if (pNew != m_pActive)
        return;

    // An open popup box keeps the focus, so the dialog starts without it.
    pNew->OnFocusChanged(CPopupStack::Instance().Top() == nullptr);
    emit pNew->FrameChanged();
}
