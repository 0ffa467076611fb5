// Logging in and out, and the user's own state.
#include <presence/PresenceModel.h>

#include "PresenceLog.h"

#include <kva/Clock.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>
#include <presence/PresenceController.h>
#include <presence/PresenceRequestAction.h>

using NS_TA::CPresenceRequestAction;

namespace
{

constexpr int kLockAfterLoginMs = 5000;

static_assert(int{PRESENCE_ONLINE} == int{XMPP_SHOW_ONLINE} && int{PRESENCE_OFFLINE} == int{XMPP_SHOW_OFFLINE},
              "a state goes to the client by its number");

bool IsPresenceOn()
{
    return configParser_GetConfigInt(cfg::EnableUC) != 0;
}

int PassToGuiThread(unsigned uNotification, const char* pszLogLabel, const char* pszText, unsigned uLength)
{
    if (CPresenceModel::GetInstance()->IsIniting())
    {
        PRESENCE_INFO("is in Inin!");
        return 0;
    }
    PRESENCE_DEBUG("%s = %s", pszLogLabel, pszText);
    KvaMsgHandler_NotifyAppEx(false, uNotification, 0, 0, static_cast<int>(uLength), pszText);
    return 0;
}

int push_handler(const char* pszText, unsigned uLength)
{
    return PassToGuiThread(PRESENCE_NOTIFY_IQ_PUSHED, "xml push handler", pszText, uLength);
}

int push_handler_presence(const char* pszText, unsigned uLength)
{
    return PassToGuiThread(PRESENCE_NOTIFY_PRESENCE_PUSHED, "xml push handler presence", pszText, uLength);
}

} // namespace

CPresenceModel* CPresenceModel::GetInstance()
{
    static CPresenceModel s_instance;
    return &s_instance;
}

CPresenceModel::CPresenceModel()
{
    m_connInfo.pfnPush = push_handler;
    m_connInfo.pfnPushPresence = push_handler_presence;
}

bool CPresenceModel::IsUserJID(const std::string& strJid) const
{
    return EqualsNoCase(strJid, m_strJID);
}

std::string CPresenceModel::GetConnectURI()
{
    return "/zenvoro" + std::to_string(static_cast<int>(kvaGetTime()));
}

void CPresenceModel::RefreshAllInfo()
{
    PRESENCE_INFO("CPresenceModel::RefreshAllInfo()");
    m_bRestartPostponed = m_nRunningActions > 0;
    if (m_bRestartPostponed)
        return;

    ClearAllInfo();
    if (IsPresenceOn())
        StartLogin();
}

void CPresenceModel::ClearAllInfo()
{
    m_bLocked = true;
    m_timerUnlock.KillTimer();
    xmpp_close(&m_conn);
    m_bIniting = false;
    m_connInfo.strJid.clear();

    m_objLocalPresence.Reset();
    m_mapAllInfo.clear();
    m_mapChangeInfo.clear();
    m_listGroup.clear();
    m_mapIdToJID.clear();
    m_bContactsFull = false;
    NotifyScreens(PRESENCE_NOTIFY_RELOAD);
}

void CPresenceModel::StartLogin()
{
    m_strJID = configParser_GetConfigString(cfg::PresenceJID);
    m_connInfo.strJid = m_strJID + GetConnectURI();
    m_connInfo.strPassword = configParser_GetConfigString(cfg::PresencePassword);
    m_connInfo.strHost = configParser_GetConfigString(cfg::PresenceHost);
    m_connInfo.nPort = configParser_GetConfigInt(cfg::PresencePort);
    m_connInfo.strStorageNamespace = configParser_GetConfigString(cfg::PresenceStorageNamespace);

    CPresenceRequestAction* pLogin = TaskAction_CreatePresenceRequestAction();
    pLogin->SetReqType(CPresenceRequestAction::REQ_LOGIN);
    m_bIniting = StartAction(*pLogin);
    TaskAction_DestroyPresenceRequestAction(pLogin);
}

bool CPresenceModel::StartAction(CPresenceRequestAction& action)
{
    action.SetExtraInfo(&m_conn, &m_connInfo);
    action.SetSync(false);
    action.SetCallback(this);
    const bool bStarted = TaskAction_ExecAction(&action);
    m_nRunningActions += bStarted ? 1 : 0;
    return bStarted;
}

void CPresenceModel::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    PRESENCE_INFO("CPresenceModel::OnTaskActionCallback");
    const auto* pRequest = dynamic_cast<const CPresenceRequestAction*>(pAction);
    if (pRequest == nullptr)
        return;

    --m_nRunningActions;
    if (m_bRestartPostponed)
        RefreshAllInfo();
    else if (pRequest->GetReqType() == CPresenceRequestAction::REQ_LOGIN)
        OnLoginOver(*pRequest);
    else
        OnCardsOver(*pRequest);
}

void CPresenceModel::OnLoginOver(const CPresenceRequestAction& action)
{
    PRESENCE_INFO("Init over");
    if (!action.IsOperationSucceed())
    {
        m_bIniting = false;
        PRESENCE_INFO("CPresenceModel::OnTaskActionCallback Error = %d", action.GetTaskActionErrorType());
        return;
    }

    // The contacts must be known before their states come, or those would be thrown away.
    ReqAddressbookList();
    m_bIniting = false;
    m_timerUnlock.SetSingleShot(kLockAfterLoginMs, [this] { OnTimeOut(); });
    ReqAllPresence();
    ReqChangPresence(PRESENCE_ONLINE);
}

void CPresenceModel::OnTimeOut()
{
    PRESENCE_DEBUG("CPresenceModel::OnTimeOut");
    m_bLocked = false;
    CPresenceController::GetInstance()->RefreshViewerPresence();
}

void CPresenceModel::ReqAllPresence()
{
    if (xmpp_request(&m_conn, XMPP_REQ_ALL_PRESENCE, nullptr) == XMPP_RESULT_OK)
        PRESENCE_DEBUG("Request  all presence success!");
    else
        PRESENCE_INFO("Request all presence error!");
}

bool CPresenceModel::ReqChangPresence(_PRESENCE_TYPE eType)
{
    PRESENCE_DEBUG("CPresenceModel::ReqChangPresence eType = [%d]", eType);
    if (eType == PRESENCE_NONE || !IsPresenceOn() || m_connInfo.strJid.empty() || m_bIniting)
        return false;
    if (!xmpp_is_open(&m_conn) && !Reconnect())
        return false;

    if (xmpp_request(&m_conn, XMPP_REQ_SET_PRESENCE, nullptr, {.eShow = static_cast<XmppShow>(eType)}) !=
        XMPP_RESULT_OK)
    {
        PRESENCE_INFO("ReqChangeStatus error!");
        return false;
    }
    PRESENCE_DEBUG("ReqChangeStatus suc!");
    if (eType == PRESENCE_OFFLINE)
        GoOffline();
    return true;
}

bool CPresenceModel::Reconnect()
{
    if (xmpp_open(&m_conn, &m_connInfo) != XMPP_RESULT_OK)
    {
        PRESENCE_INFO("connect error");
        return false;
    }
    PRESENCE_DEBUG("connect succ");
    ReqAllPresence();
    return true;
}

void CPresenceModel::GoOffline()
{
    m_objLocalPresence.ePresenceType = PRESENCE_OFFLINE;
    NotifyLocalChanged();
    xmpp_close(&m_conn);
    for (auto& [strJid, info] : m_mapAllInfo)
    {
        if (std::exchange(info.ePresenceType, PRESENCE_OFFLINE) != PRESENCE_OFFLINE)
            m_mapChangeInfo[strJid] = info;
    }
}

void CPresenceModel::NotifyLocalChanged() const
{
    KvaMsgHandler_NotifyAppText(false, PRESENCE_NOTIFY_LOCAL_CHANGED, 0, 0, m_objLocalPresence.strContactID);
}
