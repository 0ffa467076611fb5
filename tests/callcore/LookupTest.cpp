/*
 * Tests what the phone looks up about a caller while a call lasts: a picture over HTTP, a name by
 * LDAP, and the text of a URL record's reply. The picture tests announce URLs through call
 * messages and use a local server that can hold its replies, so that a call can change or end in
 * the middle of a download. Releasing the server and waiting for the workers brings the results
 * back, after which the requests made, the files under /tmp and the path that the call shows are
 * compared. The name tests put a fake in place of the LDAP search and hand its receiver an answer
 * directly.
 */
#include "BlockHandOver.h"
#include "CallFixture.h"
#include "lookup/ImageFromSIPHelper.h"

#include <callcore/LDAPInTalkHelper.h>
#include <callcore/SipPicAction.h>
#include <callcore/URLRecordHelper.h>
#include <kva/DeviceFiles.h>
#include <testsupport/Deadline.h>
#include <testsupport/HttpServer.h>
#include <testsupport/SlowServer.h>
#include <workers/LdapAction.h>
#include <workers/NetworkFileAction.h>
#include <workers/TaskActionThreadManager.h>

#include <chrono>
#include <thread>

namespace
{

class PictureTest : public CallFixture
{
protected:
    // Does not wait for the download, so a test can announce several URLs in a row while the
    // server holds its replies.
    void Announce(int iCallID, const std::string& strURL)
    {
        Post(PHONE_MSG_CALL_INFORMATION_UPDATE, iCallID, CALL_INFORMATION_PICTURE_URL, AsExtra(strURL));
    }

    // Waits until the workers are done, so the server must not be holding its replies when this is
    // called.
    void Fetch(int iCallID, const std::string& strPath)
    {
        Announce(iCallID, m_server.Url(strPath));
        ASSERT_TRUE(WaitForWorkers());
    }

    // The pattern also matches a name without an extension, such as SIPPic77, so an empty list
    // means that no call's picture is left in either form.
    static std::vector<std::string> PictureFiles()
    {
        return DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "SIPPic*");
    }

    /// Downloads from that server that take all the room of callers' pictures until it answers them.
    void TakePicturesRoom(const HttpServer& server)
    {
        for (int i = 0; i < NS_TA::PICTURES_MOST_WAITING; ++i)
        {
            CSipPicAction* pOther = talklogic_CreateSipPicAction("/tmp/other", server.Url("/other").c_str());
            // The loop has to go on while the server still holds its replies, so the actions must
            // not run synchronously.
            pOther->SetSync(false);
            // The tests rely on the next picture being refused, which holds only if all of these
            // were accepted.
            ASSERT_TRUE(TaskAction_ExecAction(pOther)) << i;
            m_roomTakers.push_back(pOther);
        }
    }

    /// Once the workers are idle.
    void DestroyRoomTakers()
    {
        // The list holds raw pointers that nothing else here releases. Clearing it afterwards
        // keeps a second call from destroying the same actions again.
        std::ranges::for_each(m_roomTakers, talklogic_DestroySipPicAction);
        m_roomTakers.clear();
    }

    HttpServer m_server;
    std::vector<CSipPicAction*> m_roomTakers;
};

// The file is named after the call's id with the extension of the URL, its case kept: call 77 and
// a.JPG give SIPPic77.JPG. Naming the same URL again causes no second request.
TEST_F(PictureTest, IsFetchedOnceKeptOnFailureAndRemovedWithItsCall)
{
    m_server.Serve("/good/*", "picture");
    TalkWith(77);
    Fetch(77, "/good/a.JPG");
    Fetch(77, "/good/a.JPG");
    EXPECT_THAT(m_server.Requests(), SizeIs(1));
    EXPECT_EQ(CallOf(77)->m_strRemotePhoto, "/tmp/SIPPic77.JPG");

    // Neither a picture that the server does not have nor a URL of another scheme takes away the
    // picture already shown, in the call's record or on disk.
    Fetch(77, "/missing.png");
    Announce(77, "ftp://127.0.0.1/b.png");
    EXPECT_EQ(CallOf(77)->m_strRemotePhoto, "/tmp/SIPPic77.JPG");
    EXPECT_EQ(Root().Read("/tmp/SIPPic77.JPG"), "picture");

    // The extension exe is dropped from the file name, and the earlier SIPPic77.JPG is gone once
    // the new picture has replaced it.
    Fetch(77, "/good/c.exe");
    EXPECT_THAT(PictureFiles(), ElementsAre("SIPPic77"));
    Act(TALK_ACTION_CANCEL);
    Advance(1);
    EXPECT_THAT(PictureFiles(), IsEmpty());
}

// The first URL is being downloaded and the second waits when the call ends. The waiting one is
// then not requested at all, and the file of the first does not outlive its late result.
TEST_F(PictureTest, ThatComesAfterItsCallIsRemoved)
{
    m_server.Serve("/a.png", "picture");
    m_server.Hold();
    TalkWith(77);
    Announce(77, m_server.Url("/a.png"));
    Announce(77, m_server.Url("/b.png"));
    Act(TALK_ACTION_CANCEL);

    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(m_server.Requests(), SizeIs(1));
    EXPECT_THAT(PictureFiles(), IsEmpty());
}

TEST_F(PictureTest, OfACallThatKeepsChangingItIsFetchedOneAtATimeAndOnlyTheNewestWaits)
{
    // The reply's body is the path that was asked for, so the content of the saved file tells
    // which URL it came from.
    m_server.On("/p/*", [](const HttpRequest& request) { return HttpReply(request.strPath); });
    m_server.Hold();
    sipua_ext_user_info_t caller = Caller("200");
    caller.has_picture = 1;
    CopyToField(caller.urls, m_server.Url("/p/first.png"));
    // This picture is named by the incoming call itself rather than by a later update, and goes
    // through the same queue as the updates below.
    Ring(77, caller);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));

    const auto fetched = [this] {
        std::vector<std::string> vecPaths;
        for (const HttpRequest& request : m_server.Requests())
            vecPaths.push_back(request.strPath);
        // Clearing the list lets the next check count from nothing.
        m_server.ClearRequests();
        return vecPaths;
    };
    // While first.png is held, b waits, c replaces b and d replaces c, so the server sees
    // first.png and d.png only.
    for (const char* pszName : {"b", "c", "d"})
        Announce(77, m_server.Url("/p/" + std::string(pszName) + ".png"));
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(fetched(), ElementsAre("/p/first.png", "/p/d.png"));
    EXPECT_EQ(Root().Read(CallOf(77)->m_strRemotePhoto), "/p/d.png");

    // A picture that is not to be downloaded replaces the one that waits all the same.
    m_server.Hold();
    Announce(77, m_server.Url("/p/e.png"));
    Announce(77, m_server.Url("/p/f.png"));
    // The call now names g.png, which drops the waiting f.png. The result of e.png then finds a
    // call that names something else, so d.png stays on show.
    Announce(77, "ftp://127.0.0.1/g.png");
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(fetched(), ElementsAre("/p/e.png"));
    // Nor is the call shown a picture that it no longer names.
    EXPECT_EQ(Root().Read(CallOf(77)->m_strRemotePhoto), "/p/d.png");
}

// A late result must be told apart by more than the call's id or the address of its record, since
// the new call has both in common with the ended one.
TEST_F(PictureTest, OfAnEndedCallIsNeverShownOnANewCallOfItsIdNorHoldsUpThatCallsOwn)
{
    struct Case
    {
        const char* pszName;
        const char* pszOwn; ///< what the new call names; null for nothing
        const char* pszShown;
    };
    static constexpr Case CASES[] = {
        {"names none", nullptr, nullptr},
        {"names one that fails", "/missing.png", nullptr},
        {"names one that arrives", "/p/own.png", "/p/own.png"},
    };
    m_server.On("/p/*", [](const HttpRequest& request) { return HttpReply(request.strPath); });
    for (const Case& test : CASES)
    {
        SCOPED_TRACE(test.pszName);
        m_server.Hold();
        TalkWith(77);
        Announce(77, m_server.Url("/p/old.png"));
        ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));
        // The new call's record is where the ended one's was, as an allocator may well place it.
        const CCallInfo* pEnded = CallOf(77);
        // Makes the memory of the ended call's record go to the next record of that size. The
        // pointer is used after this for comparing addresses, not for reading the ended call.
        const BlockHandOver handOver(pEnded, sizeof(CCallInfo));
        Act(TALK_ACTION_CANCEL);
        Advance(1);

        TalkWith(77, "300");
        ASSERT_EQ(CallOf(77), pEnded);
        // The new call may already show a photo of its own, so the cases without a download
        // compare with this value rather than with an empty string.
        const std::string strOwnBefore = CallOf(77)->m_strRemotePhoto;
        if (test.pszOwn != nullptr)
            Announce(77, m_server.Url(test.pszOwn));
        // Whatever comes after the new call's own picture is fetched after it, as for a call of any other id.
        TalkWith(78, "301");
        Announce(78, m_server.Url("/p/next.png"));

        m_server.Release();
        ASSERT_TRUE(WaitForWorkers());
        std::vector<std::string> vecFetched;
        for (const HttpRequest& request : m_server.Requests())
            vecFetched.push_back(request.strPath);
        // The old download is already with the server and comes first, then the new call's own
        // picture if it names one, then that of call 78.
        std::vector<std::string> vecWanted = {"/p/old.png"};
        if (test.pszOwn != nullptr)
            vecWanted.emplace_back(test.pszOwn);
        vecWanted.emplace_back("/p/next.png");
        EXPECT_EQ(vecFetched, vecWanted);
        if (test.pszShown == nullptr)
            EXPECT_EQ(CallOf(77)->m_strRemotePhoto, strOwnBefore);
        else
            EXPECT_EQ(Root().Read(CallOf(77)->m_strRemotePhoto), test.pszShown);
        EXPECT_EQ(Root().Read(CallOf(78)->m_strRemotePhoto), "/p/next.png");
        // Call 78 has its file in each case. Call 77 adds a second one only where its own picture
        // arrives, so the ended call's file must be gone.
        EXPECT_THAT(PictureFiles(), SizeIs(test.pszShown == nullptr ? 1 : 2));

        RemoteHangUp(77);
        RemoteHangUp(78);
        Advance(1);
        m_server.ClearRequests();
    }
}

// The replacement moves the call from id 77 to 79 in the middle of a download. The download of
// a.png still runs to its end, but its result belongs to the party that has left.
TEST_F(PictureTest, OfACallGivenANewIdAndPartyWhileItDownloadsIsOnlyTheNewPartys)
{
    struct Case
    {
        const char* pszName;
        const char* pszNew; ///< what the new party names; null for nothing
    };
    static constexpr Case CASES[] = {
        {"names one", "/p/b.png"},
        // The call still names the old party's picture, which must not be shown all the same.
        {"names none", nullptr},
    };
    m_server.On("/p/*", [](const HttpRequest& request) { return HttpReply(request.strPath); });
    for (const Case& test : CASES)
    {
        SCOPED_TRACE(test.pszName);
        m_server.Hold();
        TalkWith(77);
        Announce(77, m_server.Url("/p/a.png"));
        ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));
        Post(PHONE_MSG_CALL_REPLACED, 77, 79, AsExtra(Caller("300")));
        ASSERT_NE(CallOf(79), nullptr);
        // Taken after the replacement and before the release, so that any change the late result
        // makes to the new party's photo shows up.
        const std::string strPhotoBefore = CallOf(79)->m_strRemotePhoto;
        if (test.pszNew != nullptr)
            Announce(79, m_server.Url(test.pszNew));

        m_server.Release();
        ASSERT_TRUE(WaitForWorkers());
        std::vector<std::string> vecWanted = {"/p/a.png"};
        if (test.pszNew != nullptr)
            vecWanted.emplace_back(test.pszNew);
        std::vector<std::string> vecFetched;
        for (const HttpRequest& request : m_server.Requests())
            vecFetched.push_back(request.strPath);
        EXPECT_EQ(vecFetched, vecWanted);
        if (test.pszNew != nullptr)
            EXPECT_EQ(Root().Read(CallOf(79)->m_strRemotePhoto), test.pszNew);
        else
            EXPECT_EQ(CallOf(79)->m_strRemotePhoto, strPhotoBefore);

        RemoteHangUp(79);
        Advance(1);
        m_server.ClearRequests();
    }
}

// With the room of pictures full, the announcement is refused. The URL must not be remembered as
// fetched, or naming it again would be taken for a repeat and cause no request.
TEST_F(PictureTest, ThatTheWorkersRefuseIsFetchedWhenItIsNamedAgain)
{
    m_server.Serve("/a.png", "picture");
    m_server.Hold();
    TakePicturesRoom(m_server);
    TalkWith(77);
    Announce(77, m_server.Url("/a.png"));

    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    DestroyRoomTakers();
    // The requests of the room takers went to this same server, so they are dropped before the one
    // that matters is counted.
    m_server.ClearRequests();
    Fetch(77, "/a.png");
    EXPECT_THAT(m_server.Requests(), SizeIs(1));
    EXPECT_EQ(CallOf(77)->m_strRemotePhoto, "/tmp/SIPPic77.png");
    EXPECT_EQ(Root().Read("/tmp/SIPPic77.png"), "picture");
}

// Here the refusal comes later, when the first download's result is handled and the waiting
// picture should take its turn. The call falls back to e.png, so w.png counts as new when it is
// named again.
TEST_F(PictureTest, ThatWaitedForTheCallsDownloadAndIsRefusedIsFetchedWhenItIsNamedAgain)
{
    m_server.Serve("/e.png", "ended");
    m_server.Serve("/w.png", "picture");
    m_server.Hold();
    TalkWith(77);
    Announce(77, m_server.Url("/e.png"));
    Announce(77, m_server.Url("/w.png"));
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));

    // The ended download's result stays queued until the room of pictures is full.
    m_server.Release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DEFAULT_DEADLINE_MS);
    // Polls without handling messages. Pumping here would start w.png while there is still room
    // for it, and nothing would be refused.
    while (!NS_TA::CTaskActionThreadManager::GetInstance()->IsIdle())
    {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::yield();
    }
    // A second server keeps the room takers' requests out of the list of the first, which has
    // already been released and would answer them at once.
    HttpServer other;
    other.Hold();
    TakePicturesRoom(other);
    Pump();
    EXPECT_THAT(m_server.Requests(), ElementsAre(Field(&HttpRequest::strPath, "/e.png")));
    // The call names the ended download's picture again, and shows it.
    EXPECT_EQ(Root().Read(CallOf(77)->m_strRemotePhoto), "ended");

    other.Release();
    ASSERT_TRUE(WaitForWorkers());
    DestroyRoomTakers();
    m_server.ClearRequests();
    Fetch(77, "/w.png");
    EXPECT_THAT(m_server.Requests(), ElementsAre(Field(&HttpRequest::strPath, "/w.png")));
    EXPECT_EQ(Root().Read(CallOf(77)->m_strRemotePhoto), "picture");
}

TEST_F(PictureTest, PicturesFromSlowServersLeaveTheWorkersToThePhonesOwnTransfers)
{
    m_server.Serve("/book.xml", "<book/>");
    // The phone's own transfer, set up before the callers' pictures but started after them. The
    // reference is held to the end of the test, while the workers may still use the action.
    const auto own = NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>::Adopt(
        NS_TA::CreateObject<NS_TA::CNetworkFileAction>("/tmp/book.xml", m_server.Url("/book.xml")));
    own->SetSync(false);
    {
        // A caller names the server of the picture; this one sends at little more than the least speed of a
        // transfer.
        const SlowServer slow("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", std::string(2048, 'x'),
                              std::chrono::seconds(1));
        // Five calls name one picture each. A body of 1000000 bytes in pieces of 2048 takes 489
        // pieces, so none of these downloads can finish within the test.
        for (int iCallID = 71; iCallID <= 75; ++iCallID)
        {
            TalkWith(iCallID);
            Announce(iCallID, slow.Url("/p" + std::to_string(iCallID) + ".png"));
        }
        ASSERT_TRUE(WaitUntil([&] { return slow.Clients() >= 1; }));

        ASSERT_TRUE(TaskAction_ExecAction(own.data()));
        // The request must reach the server while the slow one is still sending, which shows that
        // a worker was left for it.
        EXPECT_TRUE(WaitUntil([&] { return !m_server.Requests().empty(); }, 10'000));
    }
    // Without their server the pictures fail at once, and their results come home.
    EXPECT_TRUE(WaitForWorkers());
}

// The dial screen has a call record with the id NO_CALL_ID, so looking up the id alone would find
// a call to show the picture on. The id 4242 belongs to no call.
TEST_F(PictureTest, ForNoCallOrOneThatThePhoneDoesNotHoldIsNeitherFetchedNorShown)
{
    m_server.Serve("/a.png", "picture");
    talkLogic_EnterDialUI("");
    Advance(1);
    ASSERT_NE(CallOf(NO_CALL_ID), nullptr);

    Fetch(NO_CALL_ID, "/a.png");
    Fetch(4242, "/a.png");
    EXPECT_THAT(m_server.Requests(), IsEmpty());
    EXPECT_EQ(CallOf(NO_CALL_ID)->m_strRemotePhoto, "");
    EXPECT_EQ(CallOf(NO_CALL_ID)->GetCallerImageURL(), "");
    EXPECT_THAT(PictureFiles(), IsEmpty());
}

TEST_F(PictureTest, ThoseShownOrSavedButNotYetShownLeaveNoFileOnceThePhoneHasEnded)
{
    m_server.Serve("/p/*", "picture");
    TalkWith(77);
    TalkWith(78, "300");
    // The phone's own helper goes at the program's exit, after the phone has stopped its workers; this one goes as
    // the test says.
    auto pHelper = std::make_unique<CHelperImageFromSIP>();
    const auto download = [&](int iCallID, const std::string& strPath) {
        // A result is shown only on a call that still names its URL, so the URL is set on the call
        // before the download begins.
        CallOf(iCallID)->SetCallerImageURL(m_server.Url(strPath).c_str());
        return pHelper->Download(*CallOf(iCallID), m_server.Url(strPath));
    };
    ASSERT_TRUE(download(77, "/p/a.png"));
    ASSERT_TRUE(WaitForWorkers());
    ASSERT_EQ(CallOf(77)->m_strRemotePhoto, "/tmp/SIPPic77.png");

    // A worker saves the other call's picture, and nothing on this thread handles its result before the stop.
    ASSERT_TRUE(download(78, "/p/b.gif"));
    const Deadline deadline(DEFAULT_DEADLINE_MS);
    // Waits for the file itself and handles no messages meanwhile, so the picture is on disk while
    // its result is still unhandled.
    while (!DeviceFiles::Exists("/tmp/SIPPic78.gif"))
    {
        ASSERT_FALSE(deadline.HasPassed());
        std::this_thread::yield();
    }
    ASSERT_NE(CallOf(78)->m_strRemotePhoto, "/tmp/SIPPic78.gif");

    StopPhone();
    // The helper goes after the workers have stopped, so no worker can write a file behind its
    // cleanup. It has to remove both the picture shown on call 77 and the one that call 78 was not
    // told of.
    pHelper.reset();
    EXPECT_THAT(PictureFiles(), IsEmpty());
}

/// Contacts come from files that users import and provisioning delivers, so their pictures may name any path.
class ContactPictureTest : public PictureTest
{
protected:
    // Reached through a path that begins like a downloaded picture's:
    // /tmp/SIPPic/../../config/data/victim.txt climbs two levels to the root and then down to this
    // file.
    static constexpr char VICTIM[] = "/config/data/victim.txt";
    // Has the very form of a downloaded picture's name, but for an id that no call in the test
    // has.
    static constexpr char LOOKALIKE[] = "/tmp/SIPPic9.png";

    void Configure() override
    {
        Root().Write(VICTIM, "kept");
        Root().Write(
            "/config/data/contact_list.xml",
            R"(<root_contact>)"
            R"(<contact display_name="Out" office_number="300" default_photo="/tmp/SIPPic/../../config/data/victim.txt"/>)"
            R"(<contact display_name="Alike" office_number="301" default_photo="/tmp/SIPPic9.png"/>)"
            R"(</root_contact>)");
    }
};

// Ending a call may delete a picture that was downloaded for it, but a path that came from a
// contact has to stay, however much it looks like a download.
TEST_F(ContactPictureTest, IsNeverDeletedWithTheCallThoughItNamesTheDownloadFolder)
{
    // Once the phone has started, which deletes a file of that name as one that an earlier run left.
    Root().Write(LOOKALIKE, "kept");
    const std::pair<const char*, const char*> cases[] = {
        {"300", "/tmp/SIPPic/../../config/data/victim.txt"},
        {"301", LOOKALIKE},
    };
    for (const auto& [pszNumber, pszPhoto] : cases)
    {
        TalkWith(77, pszNumber);
        EXPECT_EQ(CallOf(77)->m_strRemotePhoto, pszPhoto);
        Act(TALK_ACTION_CANCEL);
        Advance(1);
        // The call must be gone before the files are read, or their survival would prove nothing.
        ASSERT_EQ(SessionCount(), 0);
    }
    EXPECT_EQ(Root().Read(VICTIM), "kept");
    EXPECT_EQ(Root().Read(LOOKALIKE), "kept");
}

class LdapNameTest : public CallFixture
{
protected:
    void Configure() override
    {
        configParser_SetConfigInt(cfg::LDAPSwitch, 1);
        configParser_SetConfigInt(cfg::LDAPCallInLookup, 1);
        // Starts no search. It reports success and keeps the receiver, so that a test decides when
        // the answer comes and what it says.
        Spy::Replace("Ldap_SearchAsync",
                     [this](const std::string&, int, int, NS_TA::CTaskActionCallbackBase* pReceiver, void*) {
                         m_pReceiver = pReceiver;
                         return true;
                     });
    }

    // Runs the receiver's callback on the calling thread. The number set on the action ties the
    // answer to the calls waiting for it, and the action lives only as long as this function.
    void Answer(const std::string& strKey, std::list<NS_TA::LDAPITEMINFO> listHits)
    {
        NS_TA::CLdapAction action;
        action.SetNumber(strKey);
        action.GetDataList() = std::move(listHits);
        action.SetTaskActionErrorType(NS_TA::TA_NO_ERROR);
        ASSERT_NE(m_pReceiver, nullptr);
        m_pReceiver->OnTaskActionCallback(&action);
    }

    // Null until a search has been asked for, so the assertion in Answer also shows that the phone
    // did ask.
    NS_TA::CTaskActionCallbackBase* m_pReceiver = nullptr;
};

// The hit must have the caller's whole number: 2000 comes first and contains 200, yet Ada is
// chosen. Both calls from 200 get the name, and the call from 201 stays without one.
TEST_F(LdapNameTest, OneAnswerNamesEveryCallFromThatNumber)
{
    Ring(77, "200");
    Ring(78, "200");
    Ring(79, "201");
    Answer("200", {{"Someone else", "2000"}, {"Ada", "200"}});
    EXPECT_EQ(CallOf(77)->m_tRemoteInfo.strName, "Ada");
    EXPECT_EQ(CallOf(78)->m_tRemoteInfo.strName, "Ada");
    EXPECT_EQ(CallOf(79)->m_tRemoteInfo.strName, "");
}

TEST_F(LdapNameTest, ALateAnswerDoesNotNameTheNextCaller)
{
    Ring(77, "200");
    Act(TALK_ACTION_REFUSE);
    Advance(3000);
    // Switched off before the second call, so that call asks for nothing itself and the answer can
    // only be the one for 200.
    configParser_SetConfigInt(cfg::LDAPCallInLookup, 0);
    Ring(78, Caller("201", "Bo"));

    Answer("200", {{"Ada", "200"}});
    EXPECT_EQ(CallOf(78)->m_tRemoteInfo.strName, "Bo");
}

// Registering a null call must leave no entry, so there is nothing to remove afterwards.
TEST_F(LdapNameTest, ANullCallIsNeverWaitingForAName)
{
    CHelperLDAPInTalk* pReceiver = CHelperLDAPInTalk::GetInstance();
    pReceiver->SetSearchCallInfo(nullptr, {1, "200"});
    EXPECT_FALSE(pReceiver->RemoveCallInfo(nullptr));
}

using UrlRecordReplyTest = CallFixture;

// A missing text, a root element of another name and a document that is cut short all read as
// empty, so a caller cannot tell them apart by the result.
TEST_F(UrlRecordReplyTest, IsTheTextOfATextScreen)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"<AnyIPPhoneTextScreen><Title>t</Title><Text>started</Text></AnyIPPhoneTextScreen>", "started"},
        {"<IPPhoneText/>", ""},
        {"<Other><Text>started</Text></Other>", ""},
        {"<IPPhoneText><Text>started", ""},
    };
    for (const auto& [pszFile, pszText] : CASES)
    {
        const std::string strFile = CHelperURLRecord::GetInstance()->NewReplyFile();
        Root().Write(strFile, pszFile);
        EXPECT_EQ(CHelperURLRecord::ReadReply(strFile), pszText) << pszFile;
    }
}

} // namespace
