// A ringing call: fetching the ring that its Alert-Info header points to, on a worker thread.

#include <callcore/RingingRoutine.h>

#include "RingSelection.h"
#include "RoutineSupport.h"

#include <misc/CharField.h>
#include <workers/RingFileAction.h>

#include <utility>

void CRingingRoutine::StartRingDownload(const sipua_ext_user_info_t& caller)
{
    m_pRingAction = TaskAction_CreateRingFileAction(caller.urls);
    if (m_pRingAction == nullptr)
        return;

    m_pRingAction->SetExtraInfo(std::string(FieldText(caller.alert_info_extra)));
    m_pRingAction->SetSync(false);
    m_pRingAction->SetRead(true);
    m_pRingAction->SetCallback(this);
    if (!TaskAction_ExecAction(m_pRingAction))
        ReleaseRingDownload();
}

void CRingingRoutine::ReleaseRingDownload()
{
    if (m_pRingAction == nullptr)
        return;

    m_pRingAction->SetCallback(nullptr);
    TaskAction_DestroyRingFileAction(std::exchange(m_pRingAction, nullptr));
}

void CRingingRoutine::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (m_pRingAction == nullptr || pAction != m_pRingAction)
        return;

    m_strRingPath = m_pRingAction->IsOperationSucceed() ? m_pRingAction->GetLocalSavedPath() : GetRingOfPhone();
    // In place of a file, the server may name one of the phone's own rings.
    if (m_strRingPath.empty())
        m_strRingPath = GetRingByIndex(m_pRingAction->GetRingIndex());

    ReleaseRingDownload();
    if (m_pCallSession->IsFocusedSession())
        PlayRing();
}
