/*
 * Tests multicast paging: which pages are played, which wait or are ignored, which ports and codec
 * they use, and which groups the phone listens to. The simulator announces and ends pages as a
 * sender on the network would, and the tests then look at the sessions, the running pages and the
 * messages sent to the voice side. A page that is received takes its section's number as its call
 * id, so section 2 is found as call 2.
 */
#include "CallFixture.h"

#include <board/BoardSimulator.h>
#include <callcore/MulticastPage.h>
#include <diversion/Dnd.h>
#include <misc/CharField.h>
#include <multicast/PagingSimulator.h>

namespace
{

using PagingSimulator::GetListenedGroups;
using PagingSimulator::GetRunningPages;

constexpr char SETTINGS[] = "/config/user/MulticastPage.cfg";

/// Section n listens on port 5000 + 2n.
class PagingTest : public CallFixture
{
protected:
    // With a priority of 2, sections 1 and 2 interrupt a call while 3 and 4 wait. The range from
    // 10000 to 10004 holds just three even ports, so the second page already has to wrap round.
    // Section 2 alone has a label.
    void Configure() override
    {
        configParser_SetConfigInt(cfg::ReceivePriority, 2);
        configParser_SetConfigInt(cfg::MinRTPPort, 10000);
        configParser_SetConfigInt(cfg::MaxRTPPort, 10004);
        Root().Write(SETTINGS, "[ListenAddress1]\nIPAddress = 239.1.1.1:5002\n"
                               "[ListenAddress2]\nIPAddress = 239.1.1.1:5004\nLabel = Hall\n"
                               "[ListenAddress3]\nIPAddress = 239.1.1.1:5006\n"
                               "[ListenAddress4]\nIPAddress = 239.1.1.1:5008\n");
    }

    // Payload 8 is PCMA. The page starts zeroed, so fields that are not set here are empty. The
    // port decides which section the page belongs to: section 2 gives 5004, and section 9 gives
    // 5018, on which nobody listens.
    static PAGING_PARAM_T Page(int iSection, const char* pszSender = "192.0.2.99")
    {
        PAGING_PARAM_T page{};
        page.payload = 8;
        page.udpPort = 5000 + 2 * iSection;
        CopyToField(page.remoteIp, "239.1.1.1");
        CopyToField(page.request_ip_address, pszSender);
        return page;
    }

    // The simulator's result does not mean that the page plays: it is true as well for pages that
    // have to wait.
    void Begin(int iSection)
    {
        EXPECT_TRUE(PagingSimulator::BeginPage(Page(iSection)));
        Pump();
    }

    void End(int iSection)
    {
        EXPECT_TRUE(PagingSimulator::EndPage(Page(iSection)));
        Pump();
    }

    static int FocusedCallID() { return Sessions().GetFocusedSession()->GetCallInfoAsSub()->m_iCallID; }
};

// Each page takes two ports, 2 apart. The first gets 10000 and 10002; the next gets 10004 and, as
// 10006 is beyond the range, 10000 again.
TEST_F(PagingTest, APagePlaysUntilItsSenderEndsIt)
{
    Begin(2);
    ASSERT_THAT(GetRunningPages(), SizeIs(1));
    EXPECT_EQ(GetRunningPages()[0].localPort, 10000);
    EXPECT_EQ(GetRunningPages()[0].secondPort, 10002);
    EXPECT_EQ(CallOf(2)->m_tRemoteInfo.strName, "Hall");
    EXPECT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 41, 1));
    ASSERT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 2, 1));
    const VOICE_PARAM media = *Vpm().Last(VPM_MSG_TALK).ExtraRecord<VOICE_PARAM>();
    EXPECT_STREQ(media.audio_decode_codec, "PCMA");
    EXPECT_STREQ(media.audio_remote_ip, "127.0.0.1");

    End(2);
    EXPECT_EQ(PagingSimulator::GetLastStopMode(), STOPPAGE_ENDED);
    EXPECT_THAT(GetRunningPages(), IsEmpty());
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(CallLog(), IsEmpty());

    // Section 3 has no label, so its name is made from the section's number.
    Begin(3);
    EXPECT_EQ(CallOf(3)->m_tRemoteInfo.strName, "Paging3");
    EXPECT_EQ(GetRunningPages()[0].localPort, 10004);
    EXPECT_EQ(GetRunningPages()[0].secondPort, 10000) << "the ports wrap round";
}

// A second announcement must not leave a second session or a waiting page behind, or the count
// would not be 0 after the one end.
TEST_F(PagingTest, APageThatIsAnnouncedTwiceEndsWhole)
{
    Begin(2);
    Begin(2);
    Act(TALK_ACTION_HOLD);
    EXPECT_THAT(GetRunningPages(), IsEmpty());
    End(2);
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(PagingTest, OwnUnknownAndMalformedPagesAreIgnored)
{
    PagingSimulator::BeginPage(Page(2, "192.0.2.10"));
    Post(PHONE_MSG_LISTEN_MULTICAST, 1, 0, AsExtra(Page(9)));
    // One byte short of a whole record. The message after it has the right size, but its text
    // fields have no terminator.
    Post(PHONE_MSG_LISTEN_MULTICAST, 1, 0, AsExtra(Page(2)).substr(1));
    Post(PHONE_MSG_LISTEN_MULTICAST, 1, 0, std::string(sizeof(PAGING_PARAM_T), 'x'));
    EXPECT_EQ(SessionCount(), 0);
}

// The first parameter is 1 to begin a page and 0 to end it. Sent from another process, both return
// 0 and change nothing.
TEST_F(PagingTest, AnotherProcessCanNeitherStartNorEndAPage)
{
    EXPECT_EQ(SendFromAnotherProcess(PHONE_MSG_LISTEN_MULTICAST, 1, 0, AsExtra(Page(2))), 0);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(GetRunningPages(), IsEmpty());

    Begin(2);
    EXPECT_EQ(SendFromAnotherProcess(PHONE_MSG_LISTEN_MULTICAST, 0, 0, AsExtra(Page(2))), 0);
    EXPECT_EQ(SessionCount(), 1);
    EXPECT_THAT(GetRunningPages(), SizeIs(1));
}

// Page 2 puts the call on hold, and page 1 takes over from page 2, so the lower section wins and
// one page plays at a time. Ending 4 once removes it although it was announced twice. Once the
// call is left, 3 gets its turn.
TEST_F(PagingTest, OnlyUrgentPagesInterruptAndTheOthersWait)
{
    TalkWith(77);
    Begin(3);
    Begin(4);
    Begin(4);
    EXPECT_EQ(SessionCount(), 1);

    Begin(2);
    EXPECT_EQ(FocusedCallID(), 2);
    EXPECT_TRUE(CallOf(77)->m_bLocalHold);
    Begin(1);
    EXPECT_EQ(FocusedCallID(), 1);
    EXPECT_THAT(GetRunningPages(), SizeIs(1));

    End(1);
    End(2);
    End(4);
    talkLogic_ExitFocusSession();
    EXPECT_EQ(FocusedCallID(), 3);
    End(3);
    EXPECT_EQ(SessionCount(), 0) << "a page that ended while it waited is not played";
}

// Do not disturb holds back even the urgent sections. When it is lifted, page 1 takes the place of
// the finished call without the user closing that screen.
TEST_F(PagingTest, PagesWaitBehindDndAndMayReplaceAFinishedCall)
{
    TalkWith(77);
    dnd_OnAll();
    Begin(1);
    Begin(2);
    RemoteHangUp(77);
    ASSERT_EQ(FocusedState(), SESSION_FINISHED);

    dnd_OffAll();
    Pump();
    EXPECT_EQ(SessionOf(77), nullptr);
    EXPECT_EQ(FocusedCallID(), 1);
    EXPECT_THAT(GetRunningPages(), SizeIs(1));
}

TEST_F(PagingTest, APageOutIsNeitherInterruptedNorEndedByOthers)
{
    configParser_SetConfigString(cfg::PayloadType, "a-name-that-is-much-too-long");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_MULTICAST_PAGING);
    ASSERT_TRUE(talkLogic_CallPagingOut("", "239.2.2.2:6000", nullptr));
    EXPECT_EQ(CallOf(PAGE_OUT_CALL_ID)->m_tRemoteInfo.strName, "239.2.2.2:6000");

    Begin(1);
    Post(PHONE_MSG_LISTEN_MULTICAST, 0, 0, AsExtra(Page(9)));
    ASSERT_THAT(GetRunningPages(), SizeIs(1));
    const PAGING_PARAM_T page = GetRunningPages()[0];
    EXPECT_EQ(page.paging_in, 0);
    EXPECT_EQ(page.udpPort, 6000);
    // The name is cut to its first 15 characters, and the terminator still follows them.
    EXPECT_STREQ(page.codecName, "a-name-that-is-");
    const VOICE_PARAM media = *Vpm().Last(VPM_MSG_TALK).ExtraRecord<VOICE_PARAM>();
    EXPECT_STREQ(media.audio_encode_codec, page.codecName) << "both ends of the loop name the same codec";
}

// Accepted are first numbers from 224 to 239 and ports from 0 to 65535. The good addresses are
// only checked, so that no page out begins.
TEST_F(PagingTest, OnlyMulticastAddressesWithAPortAreAccepted)
{
    for (const char* pszAddress : {"224.0.0.1:0", "239.255.255.255:65535"})
        EXPECT_TRUE(CMulticastPage::GetInstance()->BeMulticastIP(pszAddress)) << pszAddress;
    for (const char* pszAddress : {"", "239.1.1.1", "239.1.1.1:", ":5004", "240.1.1.1:5004", "223.1.1.1:5004",
                                   "239.1.1:5004", "239.1.1.1:65536", "239.1.1.1:50a4", "239.1.1.1:-1"})
        EXPECT_FALSE(talkLogic_CallPagingOut("", pszAddress, nullptr)) << pszAddress;
}

TEST_F(PagingTest, ListeningFollowsTheSettingsAndTheNetwork)
{
    // Sections that the new file leaves out are no longer listened to. Section 5 keeps port 7000
    // throughout, and gets it whenever section 2 is empty or names an address that is not
    // multicast.
    const auto reload = [this](const std::string& strSecond) {
        Root().Write(SETTINGS,
                     "[ListenAddress2]\nIPAddress = " + strSecond + "\n[ListenAddress5]\nIPAddress = 239.5.5.5:7000\n");
        Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_MULTICAST_PAGING);
        return GetListenedGroups();
    };
    EXPECT_THAT(GetListenedGroups(), SizeIs(4));
    EXPECT_THAT(reload(""), ElementsAre("239.5.5.5:7000"));
    EXPECT_THAT(reload("239.2.2.2:7000"), ElementsAre("239.2.2.2:7000")) << "the lower section gets the port";
    EXPECT_THAT(reload("10.0.0.1:7000"), ElementsAre("239.5.5.5:7000"));

    BoardSimulator::Inputs board;
    board.bAddressObtained = false;
    BoardSimulator::SetInputs(board);
    Broadcast(SYS_MSG_NETWORK_STATUS);
    EXPECT_THAT(GetListenedGroups(), IsEmpty());
    BoardSimulator::SetInputs({});
    Broadcast(SYS_MSG_NEW_IP);
    EXPECT_THAT(GetListenedGroups(), SizeIs(1));
}

} // namespace
