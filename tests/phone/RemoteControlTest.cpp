#include "RunningPhone.h"

#include <testsupport/HttpServer.h>

using namespace testing;

namespace
{

using RemoteControl = RunningPhone;

TEST_F(RemoteControl, PassesTheGateAndThenAnswersACallThatItIsToldOf)
{
    HttpServer controller;
    controller.Serve("/*", "fine");
    // The verb only paces the wait.
    const auto controllerGets = [&](const std::string& strTargetStart) {
        const auto requests = [&](const std::string&) { return controller.Requests(); };
        return Eventually({"log"},
                          ResultOf(requests, Contains(Field(&HttpRequest::strTarget, StartsWith(strTargetStart)))));
    };
    ASSERT_TRUE(Start());

    Ctl({"uri", "key=IP:" + controller.Url()});
    ASSERT_TRUE(ScreenShows("remote control"));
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

} // namespace
