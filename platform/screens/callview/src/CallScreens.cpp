#include "CallScreens.h"

#include "DlgACDCallInfo.h"
#include "DlgConfManagerUI.h"
#include "DlgConferenceUI.h"
#include "DlgConnectUI.h"
#include "DlgDialingUI.h"
#include "DlgFinishedUI.h"
#include "DlgParkNotifyUI.h"
#include "DlgRingingUI.h"
#include "DlgTalkingUI.h"

#include <callcore/TalkLogic.h>
#include <viewcore/DialogFactory.h>
#include <windowmgr/UIManager.h>

#include <algorithm>

namespace
{
template <class... Dialogs>
void RegisterDialogs()
{
    (CDialogFactory::Register<Dialogs>(), ...);
}
} // namespace

CCallScreens& CCallScreens::Instance()
{
    static CCallScreens s_screens;
    return s_screens;
}

void CCallScreens::Init()
{
    RegisterDialogs<CDlgDialingUI, CDlgConnectUI, CDlgRingingUI, CDlgACDCallInfo, CDlgTalkingUI, CDlgConferenceUI,
                    CDlgConfManagerUI, CDlgFinishedUI, CDlgParkNotifyUI>();

    // This notification follows each change of state at once, whereas the refresh may be held back.
    m_stateChanges = CMsgSubscription(TALK_NOTIFY_RINGING, [this](msgObject&) { m_clock.FollowSessions(); });
}

CTalkDialog* CCallScreens::GetDialog() const
{
    return m_pDialog != nullptr && m_pDialog->GetSessionID() != NO_SESSION_ID ? m_pDialog.data() : nullptr;
}

void CCallScreens::Show(const DataLogic2UI& data)
{
    m_clock.FollowSessions();
    m_timerCatchUp.KillTimer();
    if (UIManager_GetMainWnd() == nullptr)
        return;

    // A refresh raises nothing: the user may be in the directory.
    CTalkDialog* pOld = m_pDialog;
    if (GetDialog() != nullptr && pOld->GetSessionID() == data.iSessionID &&
        data.strUIName == pOld->metaObject()->className())
    {
        pOld->Show(data);
        return;
    }

    if (pOld != nullptr)
        pOld->Detach();
    m_pDialog = data.pData != nullptr ? TakeDialog(data.strUIName, pOld) : nullptr;
    if (m_pDialog != nullptr)
    {
        m_pDialog->Show(data);
        UIManager_SetTopWindow(m_pDialog);
    }
    if (pOld != nullptr && pOld != m_pDialog)
        UIManager_PutPrivateDlg(pOld);
}

CTalkDialog* CCallScreens::TakeDialog(const std::string& strClassName, CTalkDialog* pOld)
{
    // The one up now may be the kept one, which then goes straight from its old session to the new.
    auto* pKept = qobject_cast<CTalkDialog*>(UIManager_GetPrivateDlg(strClassName));
    const std::vector<CBaseDialog*> vecOpen = UIManager_GetWindows();
    if (pKept != nullptr && pKept->IsReUsed() && (pKept == pOld || std::ranges::find(vecOpen, pKept) == vecOpen.end()))
    {
        pKept->Clear();
        return pKept;
    }
    return qobject_cast<CTalkDialog*>(UIManager_CreatePrivateDlg(strClassName, ""));
}

void CCallScreens::Invalidate(int iSessionID)
{
    if (GetDialog() == nullptr || m_pDialog->GetSessionID() != iSessionID)
        return;

    // Not closed yet, or the idle screen would flash up between two call screens.
    m_pDialog->Detach();
    m_timerCatchUp.SetSingleShot(1, [] { talkLogic_RefreshScreen(); });
}
