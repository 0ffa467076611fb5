/*
 * Feeds roster and presence stanzas to the feature without any server, by posting them as the
 * notifications that a session would send. Ann is put into the roster before each stanza test, and
 * as no login holds the viewers back, the fixture's map shows a change right after the post. The
 * remaining tests call the avatar writer, the Base64 functions and the substring helper directly.
 */
#include "PresenceFixture.h"

#include <kva/DeviceFiles.h>
#include <presence/PresenceUtils.h>

using namespace testing;

namespace
{

class PresenceStanzas : public PresenceFixture
{
protected:
    // This already calls the viewer, so a test that counts calls has to reset the counter first.
    PresenceStanzas() { PushIq(RosterPush("jid='Ann@x.test' subscription='both'")); }

    void PushIq(const std::string& strStanza) { Post(PRESENCE_NOTIFY_IQ_PUSHED, 0, 0, AsExtra(strStanza)); }
    void PushPresence(const std::string& strStanza) { Post(PRESENCE_NOTIFY_PRESENCE_PUSHED, 0, 0, AsExtra(strStanza)); }
    PresenceInfo& Ann() { return m_seen["ann@x.test"]; }
};

} // namespace

TEST_F(PresenceStanzas, RosterPushesAddRenameAndRemove)
{
    // A contact without a name is called by the part of its JID before the @, in lower case.
    EXPECT_EQ(Ann().strDisplayName, "ann");
    EXPECT_EQ(Ann().ePresenceType, PRESENCE_ONLINE);

    PushIq(RosterPush("jid='ann@x.test' subscription='both' name='Ann Smith'"));
    EXPECT_EQ(Ann().strDisplayName, "Ann Smith");

    PushIq(RosterPush("jid='ann@x.test' subscription='remove'"));
    // The viewer is told of the removal by an entry with the state none, while the model has
    // dropped the contact already.
    EXPECT_EQ(Ann().ePresenceType, PRESENCE_NONE);
    EXPECT_THAT(*Model().GetAllMapInfo(), IsEmpty());
}

TEST_F(PresenceStanzas, AnEndlessRosterKeepsTheBoundOfContacts)
{
    std::string strItems;
    // Together with Ann these are one more than the bound, so the last of them is left out and
    // Ann, who was there before, stays.
    for (size_t uContact = 0; uContact < PRESENCE_MOST_CONTACTS; ++uContact)
        strItems += "<item jid='c" + std::to_string(uContact) + "@x.test' subscription='both'/>";
    PushIq("<iq type='set'><query xmlns='jabber:iq:roster'>" + strItems + "</query></iq>");
    EXPECT_EQ(Model().GetAllMapInfo()->size(), PRESENCE_MOST_CONTACTS);
    EXPECT_TRUE(Model().GetAllMapInfo()->contains("ann@x.test"));
    EXPECT_FALSE(Model().GetAllMapInfo()->contains("c" + std::to_string(PRESENCE_MOST_CONTACTS - 1) + "@x.test"));
    EXPECT_EQ(Log().Count("the others are left out"), 1u);
}

TEST_F(PresenceStanzas, PresencesSetStateAndStatus)
{
    // Each text continues the start tag after its from attribute, so it begins with the closing
    // bracket or a further attribute. The value of show is case-sensitive, unlike the JID: DND
    // gives no state, dnd gives busy. The case with the status comes last, because the status is
    // checked after the loop.
    const std::pair<std::string, _PRESENCE_TYPE> cases[] = {
        {"><show>chat</show>", PRESENCE_CHAT},
        {"><show>xa</show>", PRESENCE_EXTENDED_AWAY},
        {"><show>DND</show>", PRESENCE_NONE},
        {"><show/>", PRESENCE_ONLINE},
        {"><show>away</show>", PRESENCE_AWAY},
        {" type='unavailable'>", PRESENCE_OFFLINE},
        {"><show>dnd</show><status>Meeting</status>", PRESENCE_BUSY},
    };
    for (const auto& [strRest, eState] : cases)
    {
        PushPresence("<presence from='ANN@x.test/desk'" + strRest + "</presence>");
        EXPECT_EQ(Ann().ePresenceType, eState) << strRest;
        EXPECT_TRUE(DeviceFiles::IsFile(GetPresenseStatusPic(eState))) << strRest;
    }
    EXPECT_EQ(Ann().strStatus, "Meeting");
    EXPECT_EQ(Ann().strDisplayName, "ann");
    EXPECT_THAT(GetPresenseStatusPic(PRESENCE_BUSY), EndsWith("/icon_presence_Busy.png"));
    EXPECT_EQ(GetPresenseStatusPic(PRESENCE_NONE), GetPresenseStatusPic(PRESENCE_OFFLINE));
}

TEST_F(PresenceStanzas, ForgedAndBrokenStanzasChangeNothing)
{
    m_nViewerCalls = 0;
    // In turn: a push from a stranger, items without a fitting subscription or JID, a foreign
    // namespace, and XML that breaks off or is empty.
    for (const std::string& strStanza :
         {RosterPush("jid='ann@x.test' subscription='remove'", "eve@x.test/pc"), RosterPush("jid='bob@x.test'"),
          RosterPush("jid='bob@x.test' subscription='from'"), RosterPush("jid='' subscription='both'"),
          std::string("<iq type='set'><query xmlns='other'><item jid='b@x' subscription='both'/></query></iq>"),
          std::string("<iq"), std::string()})
        PushIq(strStanza);
    // The first of these is well formed but says what is known already: Ann counts as online since
    // her roster item, so no viewer is called.
    for (const char* pszStanza : {"<presence from='ann@x.test'/>", "<presence><show>dnd</show></presence>",
                                  "<presence from='ann@x.test' type='error'><show>dnd</show></presence>", "<presence"})
        PushPresence(pszStanza);

    EXPECT_EQ(m_nViewerCalls, 0);
    EXPECT_THAT(*Model().GetAllMapInfo(), ElementsAre(Key("ann@x.test")));
}

TEST_F(PresenceStanzas, EveryNewPhotoHashIsAnnounced)
{
    for (const char* pszHash : {"one", "two"})
        PushPresence(std::string("<presence from='ann@x.test'><x xmlns='vcard-temp:x:update'><photo>") + pszHash +
                     "</photo></x></presence>");
    EXPECT_EQ(Notifications().Count(PRESENCE_NOTIFY_PHOTO_CHANGED), 2u);
}

TEST_F(PresenceStanzas, OnlyASoundAvatarIsWrittenAndOnlyIntoItsFolder)
{
    // A single line feed within the Base64 text is accepted, whereas the carriage return in the
    // list below is not.
    EXPECT_EQ(CPresenceModel::GetAvatar("UE5H\nIQ==", "ann@x.test", "png"), "ann@x.test.png");
    EXPECT_EQ(Root().Read("/tmp/ann@x.test.png"), "PNG!");

    const std::array<std::string, 3> unfit[] = {
        {"UE5H", "../config/data/x", "xml"},
        {"UE5H", "bob", "/../x"},
        {"UE5H\r\nIQ==", "bob", "png"},
        {"UE5", "bob", "png"},
        {"\n", "bob", "png"},
        {std::string(32772, 'A'), "bob", "png"},
        {"UE5H", "bob@x", "test.png"},
    };
    for (const auto& [strData, strJid, strSubtype] : unfit)
    {
        EXPECT_EQ(CPresenceModel::GetAvatar(strData, strJid, strSubtype), "");
        EXPECT_FALSE(DeviceFiles::Exists("/tmp/" + strJid + '.' + strSubtype)) << strJid;
    }
}

TEST_F(PresenceStanzas, NothingConnectsWhilePresenceIsOff)
{
    EXPECT_FALSE(Model().ReqChangPresence(PRESENCE_AWAY));
    // Switched on, but without an account: the request is still refused, and before a connection
    // is tried.
    configParser_SetConfigInt(cfg::EnableUC, 1);
    EXPECT_FALSE(Model().ReqChangPresence(PRESENCE_AWAY));
    EXPECT_FALSE(Log().Contains("connect error"));
}

TEST(PresenceUtils, Base64FollowsTheRfc)
{
    const std::pair<std::string, std::string> cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const auto& [strBytes, strText] : cases)
    {
        // Both functions are expected to end their output with a zero, as the buffers start
        // uninitialised and are compared as C strings. The longest case needs nine characters.
        char szText[16];
        unsigned char bytes[16];
        EXPECT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(strBytes.data()), strBytes.size(), szText),
                  std::ssize(strText));
        EXPECT_EQ(szText, strText);
        EXPECT_EQ(base64_decode(strText.data(), strText.size(), bytes), std::ssize(strBytes));
        EXPECT_EQ(reinterpret_cast<const char*>(bytes), strBytes);
    }
    for (const char* pszBad : {"Z=g=", "====", "Zm9!"})
    {
        // No buffer is given, so the text has to be refused before anything is written.
        EXPECT_EQ(base64_decode(pszBad, 4, nullptr), -1) << pszBad;
        EXPECT_EQ(base64_decoded_len(pszBad, 4), 0) << pszBad;
    }
}

TEST(PresenceUtils, SubStringNeedsBothMarkersInOrder)
{
    EXPECT_EQ(GetSubString("sip:2001@x.test", ":", "@"), "2001");
    // An empty end marker takes the rest of the text, while an empty start marker finds nothing.
    EXPECT_EQ(GetSubString("image/png", "image/", ""), "png");
    EXPECT_EQ(GetSubString("x.test", "", "@"), "");
    // The only @ stands before the colon, so no end follows the start.
    EXPECT_EQ(GetSubString("a@x.test:5060", ":", "@"), "");
}
