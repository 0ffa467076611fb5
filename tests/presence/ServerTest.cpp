/*
 * Runs the presence feature against a real XMPP server that is filled with two accounts, their
 * rosters, an address book and a photo. A test starts the server, which also writes the phone's
 * settings, then calls Presence_Init and waits for the own state to become online. From there it
 * changes things at the server, through a second client logged in as Ann, or by posting a stanza
 * as if it had been received. Results are read from the model at once, but from the viewer's map
 * only after the five seconds that follow a login. Further tests make the login fail for one
 * reason each.
 */
#include "PresenceFixture.h"

#include <kva/Clock.h>
#include <kva/DeviceFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <testsupport/XmppServer.h>
#include <xmpp/XmppClient.h>

using namespace testing;

namespace
{

constexpr char kAnn[] = "ann@x.test";
// How long viewers hear nothing after a login. A test that reads m_seen has to advance by this
// much first.
constexpr int kLockMs = 5000;

/// An element as prosody stores it.
std::string Element(const std::string& strName, const std::string& strAttributes, const std::string& strChildren)
{
    // Each element ends in a comma of its own, so children are joined with a plain +. Nothing is
    // escaped: a single quote in a name or text would end the Lua string early.
    return "{ name = '" + strName + "', attr = {" + strAttributes + "}, " + strChildren + " },";
}

std::string TextElement(const std::string& strName, const std::string& strText, const std::string& strAttributes = "")
{
    return Element(strName, strAttributes, "'" + strText + "'");
}

std::string BookContact(const std::string& strId, const std::string& strName, const std::string& strJid)
{
    return Element("contact", "id = '" + strId + "'",
                   TextElement("display_name", strName) + TextElement("title", "Dr") +
                       TextElement("communication", strJid, "type = 'jid'") +
                       TextElement("communication", "sip:200" + strId + "@x.test", "type = 'sip'"));
}

/// The phone is "me", with Ann, a favourite, and Bob in its address book. Ann and it see each other's presence.
class PresenceServer : public PresenceFixture
{
protected:
    void StartServer(const TestCertificate* pCertificate)
    {
        // The server comes first, since the stores below and the port setting need it. A null
        // certificate gives a server without TLS.
        m_server.emplace(std::vector<std::string>{"me", "ann"}, pCertificate);
        m_server->Store("me", "roster", "{ ['ann@x.test'] = { subscription = 'both', groups = {} } }");
        m_server->Store("ann", "roster", "{ ['me@x.test'] = { subscription = 'both', groups = {} } }");
        StoreAnnsPhoto("T0xE");

        // Ann has a capital letter to show that case does not matter, contact 3 is the phone's own
        // user and names it, and the group has a member 9 that no contact matches.
        const std::string strBook =
            Element("contacts", "",
                    BookContact("1", "Ann", "Ann@x.test") + BookContact("2", "Bob", "bob@x.test") +
                        BookContact("3", "Myself", "me@x.test")) +
            Element("favourites", "", Element("favourite", "id = '1'", "")) +
            Element("groups", "",
                    Element("group", "display_name = 'Team'",
                            Element("member", "id = '2'", "") + Element("member", "id = '9'", "") +
                                Element("member", "id = '1'", "")));
        StoreBook(strBook);

        // The settings only take effect with a later Presence_Init, so a test can still change one
        // of them or store another book in between.
        configParser_SetConfigInt(cfg::EnableUC, 1);
        configParser_SetConfigString(cfg::PresenceJID, "me@x.test");
        configParser_SetConfigString(cfg::PresencePassword, XmppServer::PASSWORD);
        configParser_SetConfigString(cfg::PresenceHost, XmppServer::HOST);
        configParser_SetConfigInt(cfg::PresencePort, m_server->Port());
        configParser_SetConfigString(cfg::PresenceStorageNamespace, "urn:book");
    }

    /// The address book that the server keeps for the phone's user.
    void StoreBook(const std::string& strBook) const
    {
        // Storing again replaces the whole book, which lets a test put its own in place of the one
        // from StartServer.
        m_server->Store("me", "private",
                        "{ ['contact_storage:urn:book'] = " +
                            Element("contact_storage", "xmlns = 'urn:book'", Element("addressbook", "", strBook)) +
                            "}");
    }

    void StoreAnnsPhoto(const std::string& strBase64, const std::string& strType = "image/png")
    {
        m_server->Store("ann", "vcard",
                        "{ name = 'vCard', attr = { xmlns = 'vcard-temp' }, " +
                            Element("PHOTO", "", TextElement("TYPE", strType) + TextElement("BINVAL", strBase64)) +
                            "}");
    }

    void StartTrustedServer()
    {
        // StartServer alone leaves the certificate untrusted, and one test relies on that.
        m_certificate.Trust(XMPP_TRUST_FOLDER);
        StartServer(&m_certificate);
    }

    [[nodiscard]] bool WaitForOwnState(_PRESENCE_TYPE eState)
    {
        // The phone is online before its workers have fetched the contacts' cards, so the workers
        // are waited for as well. Without that, avatars might still be missing when the test goes
        // on.
        return WaitUntil([&] { return Model().GetLocalPresence().ePresenceType == eState; }) && WaitForWorkers();
    }

    void LogIn()
    {
        StartTrustedServer();
        Presence_Init();
        ASSERT_TRUE(WaitForOwnState(PRESENCE_ONLINE));
    }

    void AnnAnnounces(XmppShow eShow, _PRESENCE_TYPE eAwaited)
    {
        // Ann's client talks to the server directly through the XMPP library, beside the phone's
        // own session.
        _XMPP_CONN_INFO info;
        info.strJid = "ann@x.test/desk";
        info.strPassword = XmppServer::PASSWORD;
        info.strHost = XmppServer::HOST;
        info.nPort = m_server->Port();
        // A second announcement in the same test uses the session that is already open.
        ASSERT_TRUE(xmpp_is_open(&m_ann) || xmpp_open(&m_ann, &info) == XMPP_RESULT_OK);
        ASSERT_EQ(xmpp_request(&m_ann, XMPP_REQ_SET_PRESENCE, nullptr, {.eShow = eShow}), XMPP_RESULT_OK);
        // The model is asked and not the viewer's map, which stays unchanged while the viewers are
        // held back after a login.
        ASSERT_TRUE(WaitUntil([&] { return Model().GetAllMapInfo()->at(kAnn).ePresenceType == eAwaited; }));
    }

    void ExpectLoginToFail()
    {
        Presence_Init();
        ASSERT_TRUE(WaitForWorkers());
        // After this time a successful login would have told the viewers. The checks below show
        // that a failed one leaves the model locked and the viewers uncalled, yet no longer counts
        // as a login in progress.
        Advance(kLockMs);
        EXPECT_TRUE(Log().Contains("OnTaskActionCallback Error = 2"));
        EXPECT_TRUE(Model().IsLocked());
        EXPECT_FALSE(Model().IsIniting());
        EXPECT_EQ(m_nViewerCalls, 0);
    }

    // Names the domain of the JIDs, which the client checks. It is declared before the server and
    // so outlives it, as members are destroyed in reverse order.
    const TestCertificate m_certificate{"DNS:x.test"};
    std::optional<XmppServer> m_server;
    _XMPP_CONN m_ann;
};

} // namespace

TEST_F(PresenceServer, ViewersGetTheNewestStatesFiveSecondsAfterTheLogin)
{
    LogIn();
    EXPECT_EQ(Notifications().Count(PRESENCE_NOTIFY_RELOAD), 1u);
    EXPECT_TRUE(Log().Contains("me@x.test/zenvoro" + std::to_string(kvaGetTime())));
    EXPECT_FALSE(Log().Contains(XmppServer::PASSWORD));

    AnnAnnounces(XMPP_SHOW_AWAY, PRESENCE_AWAY);
    AnnAnnounces(XMPP_SHOW_BUSY, PRESENCE_BUSY);
    // The edge of the wait: after 4999 ms there is no call, and one millisecond later there is
    // exactly one. Away and busy both fell into the wait, so only busy is handed over.
    Advance(kLockMs - 1);
    EXPECT_EQ(m_nViewerCalls, 0);
    Advance(1);
    EXPECT_EQ(m_nViewerCalls, 1);
    EXPECT_EQ(m_seen[kAnn].ePresenceType, PRESENCE_BUSY);
    // Bob is in the address book but never announced anything.
    EXPECT_EQ(m_seen["bob@x.test"].ePresenceType, PRESENCE_OFFLINE);
}

TEST_F(PresenceServer, TheAddressBookLoadsWithTheLogin)
{
    LogIn();
    std::list<std::string> listGroups;
    Model().GetMenuList(listGroups);
    EXPECT_THAT(listGroups, ElementsAre("All Buddies", "Favourite", "Team"));
    EXPECT_GE(Notifications().Count(PRESENCE_NOTIFY_FAVOURITES_CHANGED), 1u);
    EXPECT_TRUE(Model().IsFavoriteContact(kAnn));
    EXPECT_EQ(Model().GetLocalPresence().strDisplayName, "Myself") << "the echo of the own presence leaves it alone";

    std::list<PresenceInfo> listPage;
    int nTotal = 0;
    // Team names the contacts 2, 9 and 1. Member 9 does not exist and is not counted, which leaves
    // a total of 2; the page starts at index 1 and so holds only the second of them.
    ASSERT_TRUE(Model().GetListByGroupName(listPage, nTotal, "Team", 1, 5));
    EXPECT_EQ(nTotal, 2);
    ASSERT_THAT(listPage, ElementsAre(Field(&PresenceInfo::strDisplayName, "Ann")));
    EXPECT_THAT(listPage.front().listAttribute,
                ElementsAre(Attribute{"Number", "2001", PRESENCE_ATTRIBUTE_PHONE}, Attribute{"title", "Dr"}));
    EXPECT_FALSE(Model().GetListByGroupName(listPage, nTotal, "All Buddies", 0, 0));

    // Cleared so that the counts below cover these two minutes only: the favourites are announced
    // once more, the unchanged groups not at all.
    ClearRecords();
    Advance(120'000);
    EXPECT_EQ(Notifications().Count(PRESENCE_NOTIFY_FAVOURITES_CHANGED), 1u);
    EXPECT_EQ(Notifications().Count(PRESENCE_NOTIFY_GROUPS_CHANGED), 0u);
    EXPECT_TRUE(Model().IsFavoriteContact(kAnn));
}

TEST_F(PresenceServer, AnEndlessAddressBookKeepsTheBoundOfContacts)
{
    // More contacts than the phone keeps, and a group that names one of them more often than that.
    std::string strContacts;
    std::string strMembers;
    // The <= makes one contact more than the bound, and just as many members, all of them naming
    // contact 0.
    for (size_t uContact = 0; uContact <= PRESENCE_MOST_CONTACTS; ++uContact)
    {
        const std::string strId = std::to_string(uContact);
        strContacts += Element("contact", "id = '" + strId + "'",
                               TextElement("communication", "c" + strId + "@x.test", "type = 'jid'"));
        strMembers += Element("member", "id = '0'", "");
    }
    StartTrustedServer();
    // This has to follow the start of the server, which stores its own book, and precede
    // Presence_Init, which leads to the reading.
    StoreBook(Element("contacts", "", strContacts) +
              Element("groups", "", Element("group", "display_name = 'Team'", strMembers)));
    Presence_Init();
    // The book is read whole before the phone goes online. The cards of its contacts are not waited for: the end of
    // the test cuts their requests short.
    ASSERT_TRUE(WaitUntil([&] { return Model().GetLocalPresence().ePresenceType == PRESENCE_ONLINE; }));

    EXPECT_EQ(Model().GetAllMapInfo()->size(), PRESENCE_MOST_CONTACTS);
    EXPECT_EQ(Log().Count("the others are left out"), 1u);
    std::list<PresenceInfo> listPage;
    int nTotal = 0;
    ASSERT_TRUE(Model().GetListByGroupName(listPage, nTotal, "Team", 0, 1));
    // Repeated members are not merged: contact 0 counts once for each mention, until the bound
    // cuts the group off.
    EXPECT_EQ(nTotal, static_cast<int>(PRESENCE_MOST_CONTACTS));
}

TEST_F(PresenceServer, ANewPhotoHashReplacesTheAvatar)
{
    LogIn();
    Advance(kLockMs);
    EXPECT_EQ(m_seen[kAnn].strAvatarFile, "ann@x.test.png");
    EXPECT_EQ(Root().Read("/tmp/ann@x.test.png"), "OLD");

    // The new picture has to be at the server before the push, because the changed hash is what
    // makes the phone fetch the card again. The hash only has to differ from the last one; it is
    // not computed from the picture.
    StoreAnnsPhoto("TkVX");
    Post(PRESENCE_NOTIFY_PRESENCE_PUSHED, 0, 0,
         AsExtra("<presence from='ann@x.test'><x xmlns='vcard-temp:x:update'><photo>2</photo></x></presence>"));
    EXPECT_EQ(Root().Read("/tmp/ann@x.test.png"), "NEW");

    // A picture of another type has another name; the old file goes, or a server could fill the folder.
    StoreAnnsPhoto("R0lG", "image/gif");
    Post(PRESENCE_NOTIFY_PRESENCE_PUSHED, 0, 0,
         AsExtra("<presence from='ann@x.test'><x xmlns='vcard-temp:x:update'><photo>3</photo></x></presence>"));
    EXPECT_EQ(Root().Read("/tmp/ann@x.test.gif"), "GIF");
    EXPECT_FALSE(DeviceFiles::Exists("/tmp/ann@x.test.png"));
}

TEST_F(PresenceServer, ARemovedContactTakesItsAvatarAlong)
{
    LogIn();
    Advance(kLockMs);
    ASSERT_TRUE(DeviceFiles::Exists("/tmp/ann@x.test.png"));

    // Without a from attribute the push counts as coming from the user's own server.
    Post(PRESENCE_NOTIFY_IQ_PUSHED, 0, 0,
         AsExtra("<iq type='set'><query xmlns='jabber:iq:roster'><item jid='ann@x.test' subscription='remove'/>"
                 "</query></iq>"));
    EXPECT_FALSE(DeviceFiles::Exists("/tmp/ann@x.test.png"));
}

TEST_F(PresenceServer, ARosterChangeOnAnotherClientIsPushed)
{
    LogIn();
    Advance(kLockMs);
    // Unlike the posted stanzas, this change travels through the server, which pushes it to the
    // phone's session. It arrives at some later moment and is therefore waited for.
    m_server->SendAs("me", "<iq type='set' id='done'><query xmlns='jabber:iq:roster'>"
                           "<item jid='ann@x.test' name='Ann &amp; Co'/></query></iq>");
    EXPECT_TRUE(WaitUntil([&] { return m_seen[kAnn].strDisplayName == "Ann & Co"; }));
}

TEST_F(PresenceServer, GoesOfflineAndComesBack)
{
    LogIn();
    Advance(kLockMs);
    AnnAnnounces(XMPP_SHOW_CHAT, PRESENCE_CHAT);
    ClearRecords();

    ASSERT_TRUE(CPresenceController::GetInstance()->ReqChangPresence(PRESENCE_OFFLINE));
    // Going offline turns the contacts offline for the viewers at once, although Ann is still
    // logged in.
    EXPECT_EQ(m_seen[kAnn].ePresenceType, PRESENCE_OFFLINE);
    EXPECT_GE(Notifications().Count(PRESENCE_NOTIFY_LOCAL_CHANGED), 1u);
    EXPECT_FALSE(Model().ReqAddressbookList());

    ASSERT_TRUE(CPresenceController::GetInstance()->ReqChangPresence(PRESENCE_ONLINE));
    ASSERT_TRUE(WaitForOwnState(PRESENCE_ONLINE));
    // Ann does not announce herself again: her session stayed open, and the server hands out her
    // last state when the phone returns.
    EXPECT_TRUE(WaitUntil([&] { return m_seen[kAnn].ePresenceType == PRESENCE_CHAT; }));

    m_server->Stop();
    EXPECT_FALSE(Model().ReqAddressbookList());
    EXPECT_FALSE(Model().ReqChangPresence(PRESENCE_AWAY));
}

TEST_F(PresenceServer, NewSettingsDuringALoginTakeEffectAfterIt)
{
    StartTrustedServer();
    Presence_Init();
    // The account changes without waiting for the first login. The second call must not get lost:
    // once the phone is online, it is as Ann, with one reload for each login.
    configParser_SetConfigString(cfg::PresenceJID, kAnn);
    Presence_Init();
    ASSERT_TRUE(WaitForOwnState(PRESENCE_ONLINE));
    EXPECT_EQ(Model().GetLocalPresence().strContactID, kAnn);
    EXPECT_EQ(Notifications().Count(PRESENCE_NOTIFY_RELOAD), 2u);

    configParser_SetConfigString(cfg::PresenceJID, "me@x.test");
    // A settings broadcast starts the login anew by itself, without a call of Presence_Init.
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_PRESENCE_SWITCH);
    EXPECT_EQ(Notifications().Count(PRESENCE_NOTIFY_RELOAD), 3u);
    ASSERT_TRUE(WaitForOwnState(PRESENCE_ONLINE));
    EXPECT_EQ(Model().GetLocalPresence().strContactID, "me@x.test");

    configParser_SetConfigInt(cfg::EnableUC, 0);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_PRESENCE_ACCOUNT);
    Advance(kLockMs);
    EXPECT_THAT(*Model().GetAllMapInfo(), IsEmpty());
    EXPECT_TRUE(Model().IsLocked());
}

TEST_F(PresenceServer, AWrongPasswordFails)
{
    StartTrustedServer();
    // Set after the server's start, which writes the right password.
    configParser_SetConfigString(cfg::PresencePassword, "wrong");
    ExpectLoginToFail();
}

TEST_F(PresenceServer, AnUntrustedCertificateFails)
{
    StartServer(&m_certificate);
    ExpectLoginToFail();
}

TEST_F(PresenceServer, ACertificateForAnotherDomainFails)
{
    // The certificate is trusted and even names the loopback address, so only the domain y.test,
    // where the JID has x.test, can make the login fail.
    const TestCertificate other("DNS:y.test,IP:127.0.0.1");
    other.Trust(XMPP_TRUST_FOLDER);
    StartServer(&other);
    ExpectLoginToFail();
}

TEST_F(PresenceServer, AServerWithoutTlsFails)
{
    // The account and password are right: the login has to fail rather than go on unencrypted.
    StartServer(nullptr);
    ExpectLoginToFail();
}
