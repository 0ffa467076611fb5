#include <presence/PresenceController.h>

#include "PresenceLog.h"

#include <presence/PresenceModel.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

namespace
{

constexpr int kAddressBookPeriodMs = 120'000;
constexpr unsigned kHandledMessages[] = {BROAD_MSG_CONFIG_CHANGE, PRESENCE_NOTIFY_PHOTO_CHANGED,
                                         PRESENCE_NOTIFY_IQ_PUSHED, PRESENCE_NOTIFY_PRESENCE_PUSHED};

int ProcessNetworkMsg(msgObject& msg)
{
    PRESENCE_DEBUG("Presence ProcessNetworkMsg(%u)", msg.message);
    CPresenceController* pController = CPresenceController::GetInstance();
    switch (msg.message)
    {
    case BROAD_MSG_CONFIG_CHANGE:
        if (msg.SignedWParam() == ST_PRESENCE_SWITCH || msg.SignedWParam() == ST_PRESENCE_ACCOUNT)
            pController->RefreshAllInfo();
        break;
    case PRESENCE_NOTIFY_PHOTO_CHANGED:
        pController->RefreshAvatarInfo(std::string(msg.ExtraText()));
        break;
    case PRESENCE_NOTIFY_IQ_PUSHED:
        pController->OnXmppCallBackCommon(std::string(msg.ExtraText()));
        break;
    case PRESENCE_NOTIFY_PRESENCE_PUSHED:
        pController->OnXMPPLIBCallBack(std::string(msg.ExtraText()));
        break;
    }
    return 0;
}

} // namespace

CPresenceController* CPresenceController::m_pOneSelf = nullptr;

CPresenceController* CPresenceController::GetInstance()
{
    if (m_pOneSelf == nullptr)
        m_pOneSelf = new CPresenceController;
    return m_pOneSelf;
}

void CPresenceController::ReleaseInstance()
{
    delete std::exchange(m_pOneSelf, nullptr);
}

CPresenceController::CPresenceController()
{
    for (const unsigned uMessage : kHandledMessages)
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, ProcessNetworkMsg);
    m_timerFavorite.SetTimer(kAddressBookPeriodMs, [this] { OnTimeOut(); });
}

CPresenceController::~CPresenceController()
{
    for (const unsigned uMessage : kHandledMessages)
        KvaMsgHandler_UnregisterMsgHandle(uMessage, uMessage, ProcessNetworkMsg);
}

void CPresenceController::RegisterViewer(CPresenceViewer* pViewer)
{
    if (std::ranges::count(m_listViewer, pViewer) > 0)
        PRESENCE_WARN("CPresenceController::RegisterPresenceViewer Viewer Is Exist!");
    else if (pViewer != nullptr)
        m_listViewer.push_back(pViewer);
}

void CPresenceController::UnregisterViewer(CPresenceViewer* pViewer)
{
    m_listViewer.remove(pViewer);
}

void CPresenceController::RefreshViewerPresence()
{
    PRESENCE_DEBUG("CPresenceController::RefreshViewerPresence");
    CPresenceModel* pModel = CPresenceModel::GetInstance();
    if (pModel->IsLocked())
    {
        PRESENCE_DEBUG("Locked!");
        return;
    }

    // A viewer may unregister itself or another while it is called.
    for (CPresenceViewer* pViewer : std::list(m_listViewer))
    {
        if (std::ranges::count(m_listViewer, pViewer) > 0)
            pViewer->OnPresenceChanged(pModel->GetChangeMap());
    }
    pModel->ClearChangeMap();
}

bool CPresenceController::ReqChangPresence(_PRESENCE_TYPE eType)
{
    CPresenceModel* pModel = CPresenceModel::GetInstance();
    if (eType == pModel->GetLocalPresence().ePresenceType)
        return true;
    if (!pModel->ReqChangPresence(eType))
        return false;

    if (eType == PRESENCE_OFFLINE)
        RefreshViewerPresence();
    return true;
}

void CPresenceController::RefreshAllInfo()
{
    CPresenceModel::GetInstance()->RefreshAllInfo();
}

void CPresenceController::RefreshAvatarInfo(const std::string& strJid)
{
    if (CPresenceModel::GetInstance()->RefreshAvatar(strJid))
        RefreshViewerPresence();
}

void CPresenceController::OnXmppCallBackCommon(const std::string& strStanza)
{
    PRESENCE_DEBUG("CPresenceController::OnXmppCallBackCommon");
    if (CPresenceModel::GetInstance()->RefreshRosterInfo(strStanza))
        RefreshViewerPresence();
}

void CPresenceController::OnXMPPLIBCallBack(const std::string& strStanza)
{
    PRESENCE_DEBUG("CPresenceController::OnXMPPLIBCallBack");
    if (CPresenceModel::GetInstance()->ProcessPresenceStream(strStanza))
        RefreshViewerPresence();
}

void CPresenceController::OnTimeOut()
{
    PRESENCE_DEBUG("Auto Request Favorite List:");
    CPresenceModel::GetInstance()->ReqAddressbookList();
}
