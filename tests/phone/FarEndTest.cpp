/*
 * Plays the other party of a call against a running phone: it rings, answers, is busy, hangs up,
 * sends texts and changes the state of a watched party. Dial and Ring give the id of a call, and
 * the tests look for that id in the messages the phone sends to its neighbours. Signalling goes to
 * the app_brivo queue with the number of the account, voice to sondrel. Dialled calls are answered
 * or refused without help unless the phone was started with --manual, where verbs decide.
 */
#include "RunningPhone.h"

#include <testsupport/BuildTree.h>

#include <kva/DeviceFiles.h>

using namespace testing;

namespace
{

constexpr char IDLE[] = "CDlgIdleScreen\n";

class FarEnd : public RunningPhone
{
protected:
    /// Dials on the idle screen and gives the id of the call.
    std::string Dial(const std::string& strDigits)
    {
        // The log may hold invites of earlier calls. Searching from its old length on finds the
        // one that this dialling causes, which lets a test dial twice.
        const size_t uOldLog = Ctl({"log"}).size();
        for (const char digit : strDigits)
            Ctl({"key", {digit}});
        Ctl({"key", "ok"});

        const std::string strInvite = "app_brivo0 " + IdText(SIP_REQ_INVITE) + " ";
        const auto findInvite = [&](const std::string& strLog) { return strLog.find(strInvite, uOldLog); };
        // The invite appears some time after the key, so the log is polled until the search
        // succeeds. The check cannot be an ASSERT, since that returns without a value and this
        // method returns a string.
        EXPECT_TRUE(Eventually({"log"}, ResultOf(findInvite, Ne(std::string::npos))));

        const std::string strLog = Ctl({"log"});
        const size_t uStart = findInvite(strLog) + strInvite.size();
        return strLog.substr(uStart, strLog.find(' ', uStart) - uStart);
    }

    AssertionResult VoiceStarts(const std::string& strCall)
    {
        // The 1 after the id starts the voice; the same message with 0 ends it. The space behind
        // it keeps the match to a whole field.
        return NeighbourGets("sondrel " + IdText(VPM_MSG_TALK) + " " + strCall + " 1 ");
    }
};

TEST_F(FarEnd, RingsAWatchedPartyWhoseCallItsKeyPicksUp)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ScreenShows("[green]"));
    Ctl({"party", "1002", "ringing"});
    ASSERT_TRUE(ScreenShows("<- 5550199"));
    Ctl({"key", "cancel"});
    ASSERT_TRUE(ScreenShows("[red flashing]"));

    // The call is then with the caller who rang that party, not with the code that was dialled.
    Ctl({"key", "line3"});
    EXPECT_TRUE(ScreenShows("CDlgTalkingUI"));
    // One condition holds all three parts, so a single picture of the screen has to satisfy them
    // together. The code not wanted there is *97 followed by the party's number 1002.
    EXPECT_TRUE(Eventually({"screen"},
                           AllOf(HasSubstr("5550199"), Not(HasSubstr("*971002")), Not(HasSubstr("[red flashing]")))));
}

TEST_F(FarEnd, SendsATextMessageThatThePhoneShows)
{
    ASSERT_TRUE(Start());
    Ctl({"sms", "0", "5550199", "Lunch at one?"});
    ASSERT_TRUE(ScreenShows("1 New Text Message"));
    Ctl({"key", "ok"});
    EXPECT_TRUE(ScreenShows("Lunch at one?"));
}

TEST_F(FarEnd, CallsInAndFollowsAnswerHoldAndHangUp)
{
    ASSERT_TRUE(Start());
    const std::string strCall = Ring(1, "5550199");
    EXPECT_TRUE(ScreenShows("5550199"));

    Ctl({"key", "offhook"});
    EXPECT_TRUE(NeighbourGets("app_brivo1 " + IdText(SIP_REQ_ACCEPT) + " " + strCall));
    ASSERT_TRUE(VoiceStarts(strCall));

    Ctl({"key", "hold"});
    // The last field is 1 to hold and 0 to take the call back. The soft key then offers the
    // opposite step, so [Resume] means that the call is held.
    EXPECT_TRUE(NeighbourGets("app_brivo1 " + IdText(SIP_REQ_HOLD) + " " + strCall + " 1"));
    EXPECT_TRUE(ScreenShows("[Resume]"));
    Ctl({"key", "hold"});
    EXPECT_TRUE(ScreenShows("[Hold]"));

    Ctl({"hangup", strCall});
    EXPECT_TRUE(NeighbourGets("sondrel " + IdText(VPM_MSG_TALK) + " " + strCall + " 0"));
    Ctl({"key", "onhook"});
    EXPECT_TRUE(ScreenShows(IDLE));
    // A ring on an account the phone does not have is turned away with 404.
    EXPECT_THAT(Ctl({"ring", "9", "100"}), EndsWith("reply 404\n"));
}

TEST_F(FarEnd, AnswersADialledNumberConfirmsItsTransferAndIsBusyOn486)
{
    ASSERT_TRUE(Start());
    const std::string strCall = Dial("300");
    ASSERT_TRUE(VoiceStarts(strCall));

    Ctl({"key", "transfer", "3", "0", "1", "transfer"});
    // The number is given without a second call, so -1 stands where a transfer between two calls
    // carries the id of the other one.
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_TRANSFER) + " " + strCall + " -1"));
    ASSERT_TRUE(ScreenShows(IDLE));

    // The far end takes this number as the status to answer with, whereas 300 above was simply
    // picked up.
    Dial("486");
    EXPECT_TRUE(ScreenShows("Busy"));
}

TEST_F(FarEnd, HandsAnAnsweredCallOverToADialledOneOnceThatAnswers)
{
    ASSERT_TRUE(Start());
    const std::string strCall = Ring(0, "5550177");
    Ctl({"key", "offhook"});
    ASSERT_TRUE(VoiceStarts(strCall));

    Ctl({"key", "transfer"});
    ASSERT_TRUE(ScreenShows("Transfer to"));
    const std::string strSecond = Dial("300");
    ASSERT_TRUE(VoiceStarts(strSecond));
    // The first caller has to be on hold while the second call talks, as the transfer below joins
    // these two by their ids.
    EXPECT_TRUE(ScreenShows("Hold: Dana Okafor"));

    Ctl({"key", "transfer"});
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_TRANSFER) + " " + strCall + " " + strSecond + " "));
    EXPECT_TRUE(ScreenShows(IDLE));
}

TEST_F(FarEnd, JoinsAnAnsweredCallAndADialledOneInAConferenceThatEndCallCloses)
{
    ASSERT_TRUE(Start());
    const std::string strCall = Ring(0, "5550123");
    ASSERT_TRUE(ScreenShows("Elena Rossi"));
    Ctl({"key", "offhook"});
    ASSERT_TRUE(VoiceStarts(strCall));

    Ctl({"key", "conference"});
    ASSERT_TRUE(ScreenShows("Conference with"));
    const std::string strSecond = Dial("300");
    ASSERT_TRUE(VoiceStarts(strSecond));
    EXPECT_TRUE(ScreenShows("Hold: Elena Rossi"));

    Ctl({"key", "conference"});
    EXPECT_TRUE(ScreenShows("CDlgConferenceUI"));
    EXPECT_TRUE(NeighbourGets("sondrel " + IdText(VPM_MSG_CONFERENCE) + " 2 1 "));
    // The first call was held while the second was dialled. Joining them takes it off hold, hence
    // the 0.
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_HOLD) + " " + strCall + " 0\n"));

    Ctl({"key", "soft3"});
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_HANG_UP) + " " + strCall + " "));
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_HANG_UP) + " " + strSecond + " "));
}

TEST_F(FarEnd, InManualModeWaitsForTheVerbs)
{
    ASSERT_TRUE(Start({"--manual"}));
    // Without --manual this number would be busy at once. Here it waits, and the verb can even
    // answer it.
    const std::string strAnswered = Dial("486");
    Ctl({"answer", strAnswered});
    ASSERT_TRUE(VoiceStarts(strAnswered));
    // The call has been answered, so it can no longer be made busy and the verb has to fail.
    EXPECT_NE(TryCtl({"busy", strAnswered}).nStatus, 0);
    Ctl({"key", "cancel"});
    ASSERT_TRUE(ScreenShows(IDLE));

    Ctl({"busy", Dial("300")});
    EXPECT_TRUE(ScreenShows("Busy"));
}

TEST_F(FarEnd, TheTourPlaysItsCallsAndSavesTheScreens)
{
    const std::string strRoot = Root().HostFolder();
    ChildProcess tour({SourcePath("sim/tour"), ProgramPath(""), strRoot, strRoot + "/pictures"});
    // The tour plays several calls in a row, so it gets twice the usual time.
    EXPECT_EQ(tour.Wait(2 * ChildProcess::DEFAULT_DEADLINE_MS), 0) << tour.Output();
    // The list is read by the path inside the phone's root, which is the same folder that the tour
    // got as a host path. Further pictures are allowed.
    EXPECT_THAT(DeviceFiles::List("/pictures"), IsSupersetOf({"1-idle.png", "3-talking.png", "8-history.png"}))
        << tour.Output();
}

} // namespace
