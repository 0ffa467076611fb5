/*
 * Drives the phone by the requests of a remote controller and by posted messages. The first test
 * lets a small HTTP server stand for the controller, grants it access on the phone and follows a
 * call through the addresses the phone then fetches. The second runs phoneapp without a control
 * channel and shows which verbs still work: requests, posts and settings do, while keys, screen
 * and shots are refused.
 */
#include "RunningPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/Deadline.h>
#include <testsupport/HttpServer.h>
#include <testsupport/Neighbour.h>

#include <kva/Messaging.h>
#include <protocol/PhoneKeys.h>
#include <protocol/ScreenControlMessages.h>
#include <protocol/ThreadNames.h>

#include <csignal>
#include <filesystem>

using namespace testing;

namespace
{

using RemoteControl = RunningPhone;

/// The phone announces its first screen to every queue, this one's too.
[[nodiscard]] bool AnnouncesItsFirstScreen(Neighbour& listener)
{
    constexpr int START_DEADLINE_MS = 60'000;
    // One deadline covers the whole loop, so other messages that wake it do not extend the wait.
    const Deadline deadline(START_DEADLINE_MS);
    const chFD_SET wake(listener.GetWakeDescriptor());
    // A wake-up only tells that something came in. The count decides whether it was the wanted
    // message.
    while (listener.Received().Count(BROAD_MSG_SCREEN_READY) == 0)
    {
        // Zero means that the time ran out and a negative result that the wait failed; both end
        // it.
        if (wake.readSelect(deadline.RemainingMs()) <= 0)
            return false;
    }
    return true;
}

TEST_F(RemoteControl, PassesTheGateAndThenAnswersACallThatItIsToldOf)
{
    HttpServer controller;
    controller.Serve("/*", "fine");
    // The verb only paces the wait.
    const auto controllerGets = [&](const std::string& strTargetStart) {
        // The text of the log is ignored. Each round of the polling looks at the requests that the
        // server has received so far.
        const auto requests = [&](const std::string&) { return controller.Requests(); };
        return Eventually({"log"},
                          ResultOf(requests, Contains(Field(&HttpRequest::strTarget, StartsWith(strTargetStart)))));
    };
    ASSERT_TRUE(Start());

    Ctl({"uri", "key=IP:" + controller.Url()});
    ASSERT_TRUE(ScreenShows("remote control"));
    // The question is on the screen but not yet answered, and until then the controller must not
    // hear from the phone.
    EXPECT_THAT(controller.Requests(), IsEmpty());
    Ctl({"key", "ok"});
    ASSERT_TRUE(controllerGets("/OK.do"));

    const std::string strCall = Ring(0, "5550199");
    EXPECT_TRUE(controllerGets("/incomingCall.do?callNumber=5550199&"));
    Ctl({"uri", "key=ANSWER"});
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_ACCEPT) + " " + strCall));
    EXPECT_TRUE(controllerGets("/established.do?callNumber=5550199&"));
    Ctl({"uri", "key=CALLEND"});
    EXPECT_TRUE(controllerGets("/terminated.do?callNumber=5550199&"));
}

TEST_F(RemoteControl, APhoneStartedWithoutItsControlChannelTakesNoPostedKeysAndShowsNoScreen)
{
    // The simulator fills the root with the demo phone; then phoneapp runs on it alone, as a phone starts it.
    ASSERT_TRUE(Start());
    // The files stay in the root after the stop, and the phone below starts from them.
    ASSERT_EQ(Stop(SIGTERM), 0);
    // The queue has to exist before the phone starts, or the announcement of the first screen
    // would miss it.
    Neighbour listener("screen-watch");
    // The child inherits this setting, with which Qt draws without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ChildProcess phone({ProgramPath("phoneapp"), "--log-level", "6"});
    ASSERT_TRUE(AnnouncesItsFirstScreen(listener)) << phone.Output();

    // OK pressed and released on "Allow remote control?"; a second request then finds the question still open.
    Ctl({"uri", "key=DNDOn"});
    for (const char* pszPressed : {"1", "0"})
        Ctl({"post", GUI_THREAD_NAME, IdText(CONTROL_MSG_KEY), IdText(PHONE_KEY_OK), pszPressed});
    Ctl({"uri", "key=DNDOn"});
    // Had the posted keys answered the question, the second request would not be turned away as
    // one that waits for permission.
    EXPECT_TRUE(phone.WaitForOutput("Ignore Request On Waiting Authorization", 1, 20'000)) << phone.Output();
    EXPECT_EQ(Ctl({"get", "AURIShowMsgBoxEnable"}), "1\n");

    const std::string strShot = Root().HostFolder() + "/shot.png";
    for (const Words& words : {Words{"key", "ok"}, Words{"screen"}, Words{"shot", strShot}})
    {
        const Outcome outcome = TryCtl(words);
        EXPECT_NE(outcome.nStatus, 0) << words.front();
        // The complaint has to name the option that is lacking, so that the user learns how to
        // start the phone for these verbs.
        EXPECT_THAT(outcome.strOutput, HasSubstr("--control-channel")) << words.front();
    }
    EXPECT_FALSE(std::filesystem::exists(strShot));

    // With keys refused, the phone is ended by a quit message to its GUI thread, and it has to
    // leave with status 0.
    msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), TM_QUIT, 0, 0);
    EXPECT_EQ(phone.Wait(), 0) << phone.Output();
}

} // namespace
