#include "RingDownload.h"

#include "RingSelection.h"

#include <misc/CharField.h>
#include <protocol/SipRecords.h>
#include <workers/RingFileAction.h>

#include <utility>

void CRingDownload::Start(const sipua_ext_user_info_t& caller)
{
    Cancel();
    m_pAction = TaskAction_CreateRingFileAction(caller.urls);
    if (m_pAction == nullptr)
        return;

    m_pAction->SetExtraInfo(std::string(FieldText(caller.alert_info_extra)));
    m_pAction->SetSync(false);
    m_pAction->SetRead(true);
    m_pAction->SetCallback(this);
    if (!TaskAction_ExecAction(m_pAction))
        Cancel();
}

void CRingDownload::Cancel()
{
    if (m_pAction == nullptr)
        return;

    m_pAction->SetCallback(nullptr);
    TaskAction_DestroyRingFileAction(std::exchange(m_pAction, nullptr));
}

void CRingDownload::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    if (m_pAction == nullptr || pAction != m_pAction)
        return;

    std::string strPath = m_pAction->IsOperationSucceed() ? m_pAction->GetLocalSavedPath() : GetRingOfPhone();
    // In place of a file, the server may name one of the phone's own rings.
    if (strPath.empty())
        strPath = GetRingByIndex(m_pAction->GetRingIndex());

    Cancel();
    m_receiver(strPath);
}
