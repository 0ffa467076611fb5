#pragma once

#include <kva/Timer.h>
#include <presence/PresenceApi.h>

/// Joins the presence model to its viewers, the settings and the pushed stanzas, and has the address book read again
/// every two minutes. GUI thread only.
class CPresenceController : public chMsgProcesser
{
public:
    static CPresenceController* GetInstance();
    static void ReleaseInstance();

    void RegisterViewer(CPresenceViewer* pViewer);
    void UnregisterViewer(CPresenceViewer* pViewer);
    /// Hands the viewers what has changed; while the model is locked, the changes go on gathering.
    void RefreshViewerPresence();

    /// Announces the user's state, unless it is the present one. Blocks when it has to reconnect.
    bool ReqChangPresence(_PRESENCE_TYPE eType);
    void RefreshAllInfo();
    void RefreshAvatarInfo(const std::string& strJid);

    /// A pushed "iq" stanza, and a pushed presence.
    void OnXmppCallBackCommon(const std::string& strStanza);
    void OnXMPPLIBCallBack(const std::string& strStanza);

private:
    CPresenceController();
    ~CPresenceController() override;

    void OnTimeOut();

    static CPresenceController* m_pOneSelf;
    std::list<CPresenceViewer*> m_listViewer;
    chThreadTimer m_timerFavorite;
};
