#pragma once

#include <kva/Timer.h>
#include <presence/PresenceInfo.h>
#include <workers/TaskActionCallbackBase.h>
#include <xmpp/XmppClient.h>

namespace pugi
{
class xml_node;
}

namespace NS_TA
{
class CPresenceRequestAction;
}

/// Contacts that the phone keeps, from the roster and the address book together: ten times a large team, and each may
/// bring a picture of up to 32 KiB into /tmp, which lives in the phone's memory. Each new contact also costs a request.
inline constexpr size_t PRESENCE_MOST_CONTACTS = 500;

/// The user's contacts with their states, groups and pictures.
///
///     reset, locked --RefreshAllInfo--> logging in --success--> locked for 5 s --> running <--> offline
///                                            `--failure--> reset, locked
///
/// GUI thread only, but for IsIniting() and the static members. Workers get the connection, which is thread-safe, and
/// copies of records. Members that ask the server block until it has answered.
class CPresenceModel : public NS_TA::CTaskActionCallbackBase
{
public:
    static CPresenceModel* GetInstance();

    /// Clears everything and logs in anew; while a worker uses the connection, as soon as that has come back.
    void RefreshAllInfo();
    /// A login is outstanding, and pushed stanzas are dropped.
    bool IsIniting() const { return m_bIniting; }
    /// The viewers are not to be refreshed.
    bool IsLocked() const { return m_bLocked; }

    void ReqAllPresence();
    /// Reconnects if need be. Going offline hangs up and marks every contact; any other state enters the user's record
    /// when the server echoes it. False while presence is off or a login is outstanding.
    bool ReqChangPresence(_PRESENCE_TYPE eType);

    const PresenceInfo& GetLocalPresence() const { return m_objLocalPresence; }
    const PresenceMap* GetAllMapInfo() const { return &m_mapAllInfo; }
    /// The newest record of each contact that has changed.
    const PresenceMap* GetChangeMap() const { return &m_mapChangeInfo; }
    void ClearChangeMap() { m_mapChangeInfo.clear(); }
    bool IsUserJID(const std::string& strJid) const;
    /// A resource that differs from one login to the next, with its slash.
    static std::string GetConnectURI();

    /// False for a stanza that says nothing usable.
    bool ProcessPresenceStream(const std::string& strStanza);
    /// Whether a roster push added, renamed or removed a contact. One from anybody but the user's account is ignored.
    bool RefreshRosterInfo(const std::string& strStanza);
    /// Replaces a known contact, or the user, by the record, after completing that from what is stored: the name, and
    /// either the state or what a presence does not carry.
    void AddCommonData(bool bKeepState, PresenceInfo& info);
    void SetUserPresenceData(const PresenceInfo& info);
    static _PRESENCE_TYPE GetPrensenceTypeByString(const std::string& strShow);

    /// Reads the groups again; the contacts are read only as a part of the login.
    bool ReqAddressbookList();
    void ParseAddressbookXml(const std::string& strAnswer);
    bool IsFavoriteContact(const std::string& strJid) const;
    /// PRESENCE_GROUP_ALL and then the groups.
    void GetMenuList(std::list<std::string>& listName) const;
    /// Appends one page of a group; a start and a count of 0 ask for all of it. PRESENCE_GROUP_ALL is no group.
    bool GetListByGroupName(std::list<PresenceInfo>& listInfo, int& nTotal, const std::string& strGroup, int nStart,
                            int nCount) const;

    /// Fetch a card and store its photo.
    bool ReqContactAvatar(PresenceInfo& info) { return ReqContactAvatar(m_conn, info); }
    static bool ReqContactAvatar(_XMPP_CONN& conn, PresenceInfo& info);
    void ReqMyAvatar();
    bool RefreshAvatar(const std::string& strJid);
    /// True for any card, also one without a photo.
    static bool ParseCardData(PresenceInfo& info, const std::string& strAnswer);
    /// Writes the picture and gives its file name; empty when the data or the name is unfit.
    static std::string GetAvatar(const std::string& strBase64, const std::string& strJid,
                                 const std::string& strSubtype);

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    CPresenceModel();

    void ClearAllInfo();
    void StartLogin();
    bool StartAction(NS_TA::CPresenceRequestAction& action);
    void OnLoginOver(const NS_TA::CPresenceRequestAction& action);
    void OnCardsOver(const NS_TA::CPresenceRequestAction& action);
    void OnTimeOut();
    bool Reconnect();
    void GoOffline();
    void NotifyLocalChanged() const;

    void ReadPhotoSignature(const pugi::xml_node& presence, const std::string& strStanza, PresenceInfo& info) const;
    bool ApplyRosterItem(const pugi::xml_node& item);
    void StoreContact(const PresenceInfo& info);
    /// False, with one line in the log until there is room again, when PRESENCE_MOST_CONTACTS are kept.
    bool HasRoomForContact();

    bool ReadContacts(const pugi::xml_node& contacts);
    void ReadGroup(const std::string& strName, const pugi::xml_node& group, const char* pszMember);
    bool InsertIdToGroupList(const std::string& strJid, std::list<std::string>& listJid) const;

    PresenceMap m_mapAllInfo;
    PresenceMap m_mapChangeInfo;
    PresenceInfo m_objLocalPresence;
    std::map<std::string, std::string> m_mapIdToJID; ///< the address book's groups name contacts by an id of its own
    std::list<GroupItem> m_listGroup;
    int m_nLastGroupCount = -1;
    bool m_bContactsFull = false;

    std::string m_strJID;
    std::atomic<bool> m_bIniting = false;
    bool m_bLocked = false;
    int m_nRunningActions = 0;
    bool m_bRestartPostponed = false;
    chThreadTimer m_timerUnlock;
    _XMPP_CONN_INFO m_connInfo;
    _XMPP_CONN m_conn; ///< last, so that its thread ends before the rest goes
};
