#include "HooksFixture.h"

#include <board/BoardSimulator.h>
#include <callcore/ActionUrlData.h>
#include <eventhooks/ActionUR.h>
#include <protocol/ConfigSections.h>
#include <testsupport/LoopbackPort.h>
#include <testsupport/SlowServer.h>
#include <viewcore/AfterInit.h>
#include <workers/NetworkFileAction.h>
#include <workers/TaskActionCallbackBase.h>

namespace
{

using ActionUrl = HooksFixture;

TEST_F(ActionUrl, ReportsTheStartOnceWithThePhonesIdentity)
{
    configParser_SetConfigString(cfg::PhoneFirmware, "7.1");
    configParser_SetConfigString(cfg::AUSetupCompleted, ServerAddress() + "/up?ip=$ip&mac=$mac&is=$model/$firmware");
    StartPhone();
    EXPECT_TRUE(ActionUr_Init());
    EXPECT_THAT(TakeFetched(), ElementsAre("/up?ip=192.0.2.10&mac=02-00-5E-10-00-01&is=Desk%20phone/7.1"));
}

TEST_F(ActionUrl, EachCallVariableHasItsOwnValue)
{
    StartPhone();
    configParser_SetConfigString(cfg::AUHold,
                                 m_server.Url("/$active_url/$active_user/$active_host/$local/$display_local/"
                                              "$remote/$display_remote/$call_id/$duration/$callDirection/"
                                              "$callNumber?again=$local&$other$"));
    const ActionUrlData data = {"sip:a@x", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "", "", ""};
    EXPECT_TRUE(ActionUR_SendUrlAndData(ACTION_URL_HOLD, data));
    EXPECT_THAT(TakeFetched(), ElementsAre("/sip:a@x/b/c/d/e/f/g/h/i/j/k?again=d&$other$"));
}

TEST_F(ActionUrl, ACallerCannotChangeTheRequest)
{
    configParser_SetConfigString(cfg::AUIncomingCall, m_server.Url("/in?name=$display_remote&from=$callNumber"));
    StartPhone();
    Ring("+1001", "Zoë&admin=1 #$callNumber\r\nX: y");
    EXPECT_THAT(TakeFetched(),
                ElementsAre("/in?name=Zo%C3%AB%26admin%3D1%20%23%24callNumber%0D%0AX:%20y&from=%2B1001"));
}

TEST_F(ActionUrl, ACallersAddressInTheQueryNamesNeitherHostNorLogin)
{
    HttpServer other;
    other.Serve("/*", "fine");
    const std::string strOther = "127.0.0.1:" + std::to_string(other.Port());
    configParser_SetConfigString(cfg::AUIncomingCall, "http://" + ServerAddress() + "?from=$remote");
    StartPhone();
    Ring("u:p", "", strOther);
    EXPECT_THAT(TakeFetched(), ElementsAre("/?from=sip:u:p@" + strOther));
    EXPECT_EQ(m_server.LastRequest().Header("authorization"), "");
    EXPECT_THAT(other.Requests(), IsEmpty());
}

TEST_F(ActionUrl, AnEncodedLoginIsDecodedOnce)
{
    m_server.RequireLogin("u", "pw@x");
    configParser_SetConfigString(cfg::AUIncomingCall, "http://u:pw%40x@" + ServerAddress() + "/in");
    StartPhone();
    Ring("1001");
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(m_server.LastRequest().Header("authorization"), "Basic dTpwd0B4") << "u:pw@x";
    EXPECT_THAT(TakeFetched(), ElementsAre("/in"));
}

TEST_F(ActionUrl, TheLogNamesTheHostAskedAndNothingOfALogin)
{
    StartPhone();
    const LoopbackPort closed;
    const std::string strPort = std::to_string(closed.Number());
    const std::string strLogin = "@" + ServerAddress() + "/in";
    // The host ends at the first '/', '?' or '#'. Where what stands there is no host and port, or what follows may
    // end a login, the whole may be one.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"http://127.0.0.1:" + strPort + "/in?from=$remote",
         "fetch http://127.0.0.1:" + strPort + "/in: Failed to connect to 127.0.0.1 port " + strPort, "from="},
        {"http://localhost:" + strPort + "?b" + strLogin, "Http download file: 'http://******'", strPort},
        {"http://localhost:" + strPort + "/b" + strLogin, "Http download file: 'http://******'", strPort},
        {"http://bob:SeCrEt?b" + strLogin, "Http download file: 'http://******'", "SeCrEt"},
        {"http://bob:97531864#b" + strLogin, "Http download file: 'http://******'", "97531864"},
        {"http://bob:pa/ss" + strLogin, "Http download file: 'http://******'", "pa/"},
    };
    ActionUrlData call;
    call.strRemote = "x@y";
    for (const auto& [strUrl, strNamed, strHidden] : cases)
    {
        Log().Clear();
        configParser_SetConfigString(cfg::AUIncomingCall, strUrl);
        EXPECT_TRUE(ActionUR_SendUrlAndData(ACTION_URL_INCOMING_CALL, call));
        EXPECT_THAT(TakeFetched(), IsEmpty());
        EXPECT_TRUE(Log().Contains(strNamed)) << strUrl;
        EXPECT_FALSE(Log().Contains(strHidden)) << strUrl;
    }
}

TEST_F(ActionUrl, TheResultIsAboutTheConfiguredUrlOnly)
{
    StartPhone();
    configParser_SetConfigString(cfg::AURemoteIP, m_server.Url("/"));
    configParser_SetConfigString(cfg::AUOnHook, m_server.Url("/down"));
    m_server.Serve("/down", HttpReply::Status(500));

    for (const int nEvent : std::vector<int>{0, 41, ACTION_URL_OFF_HOOK, ACTION_URL_MISSED_CALL,
                                             ACTION_URL_ATTENDED_TRANSFER, ACTION_URL_TRANSFER_FINISHED})
        EXPECT_FALSE(ActionUR_SendUrl(nEvent));
    EXPECT_THAT(TakeFetched(), UnorderedElementsAre("/offHook.do", "/attendedTranfer.do?callNumber=&display_remote=",
                                                    "/transferFineshed.do"));

    ActionUr_Final();
    EXPECT_TRUE(ActionUR_SendUrl(ACTION_URL_ON_HOOK));
    EXPECT_THAT(TakeFetched(), UnorderedElementsAre("/onHook.do", "/down"));

    g_bAfterInit = false;
    EXPECT_FALSE(ActionUR_SendUrl(ACTION_URL_ON_HOOK));
    EXPECT_THAT(TakeFetched(), IsEmpty());
}

TEST_F(ActionUrl, ASlowServerDoesNotHoldUpThePhonesOwnTransfers)
{
    struct Receiver : NS_TA::CTaskActionCallbackBase
    {
        void OnTaskActionCallback(NS_TA::CTaskAction* /*pAction*/) override { bAnswered = true; }
        bool bAnswered = false;
    };

    // A body at a little more than the least speed that a transfer may have.
    const SlowServer slow("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", std::string(2048, 'x'),
                          std::chrono::seconds(1));
    configParser_SetConfigString(cfg::AUHold, slow.Url("/hold"));
    StartPhone();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(ActionUR_SendUrl(ACTION_URL_HOLD));
    ASSERT_TRUE(WaitUntil([&] { return slow.Clients() >= 2; }));

    Receiver receiver;
    const auto own = NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>::Adopt(
        TaskAction_CreateNetworkFileAction("/tmp/own.xml", m_server.Url("/own.xml").c_str()));
    own->SetSync(false);
    own->SetCallback(&receiver);
    ASSERT_TRUE(TaskAction_ExecAction(own.data()));
    EXPECT_TRUE(WaitUntil([&] { return receiver.bAnswered; }, 10'000));
    EXPECT_EQ(own->GetFileContent(), "fine");
}

TEST_F(ActionUrl, ACallerThatKeepsChangingItsPictureLeavesRoomForTheNextCallsReport)
{
    const auto announce = [this](int iCallID, const std::string& strURL) {
        Post(PHONE_MSG_CALL_INFORMATION_UPDATE, iCallID, CALL_INFORMATION_PICTURE_URL, AsExtra(strURL));
    };
    configParser_SetConfigString(cfg::AUIncomingCall, m_server.Url("/in?from=$callNumber"));
    StartPhone();
    // Keeps every picture until released, as a server that takes a minute for each would.
    HttpServer pictures;
    pictures.Hold();
    Ring("300");
    for (int i = 0; i < 105; ++i)
        announce(CALL_ID, pictures.Url("/p" + std::to_string(i) + ".png"));
    for (int i = 0; i < 20; ++i)
        announce(4242, pictures.Url("/q" + std::to_string(i) + ".png"));
    ASSERT_TRUE(WaitUntil([&] { return !pictures.Requests().empty(); }));

    sipua_ext_user_info_t caller{};
    CopyToField(caller.user.user_name, "301");
    CopyToField(caller.user.server_name, "pbx.test");
    Send(PHONE_MSG_CALL_INCOME, CALL_ID + 1, 0, AsExtra(caller));
    const auto reported = [this] {
        return std::ranges::count(m_server.Requests(), "/in?from=301", &HttpRequest::strTarget) == 1;
    };
    EXPECT_TRUE(WaitUntil(reported, 10'000));

    // Every picture that was ever asked for, once none is held any more: the first and the newest of the call.
    pictures.Release();
    ASSERT_TRUE(WaitForWorkers());
    std::vector<std::string> asked;
    for (const HttpRequest& request : pictures.Requests())
        asked.push_back(request.strPath);
    EXPECT_THAT(asked, ElementsAre("/p0.png", "/p104.png"));
}

TEST_F(ActionUrl, PhoneInformationFollowsTheStartTheAddressAndTheAccounts)
{
    const auto information = [](const std::string& strAddress) {
        return ElementsAre("/uc/ZenvoroIPPhoneInfo.do?phoneIP=" + strAddress +
                           "&phoneType=Nalto&account=sip:200@pbx.test,sip:201@pbx.test");
    };
    configParser_SetConfigString(cfg::AUUCServer, m_server.Url("/uc"));
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "200");
    configParser_SetAccountString(cfg::AccountRegisterName, 1, "201");
    StartPhone();
    Advance(9000);
    EXPECT_THAT(TakeFetched(), IsEmpty());
    Advance(1000);
    EXPECT_THAT(TakeFetched(), information("192.0.2.10"));

    Advance(30'000);
    Broadcast(SYS_MSG_NEW_IP);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_DIAL_PLAN);
    EXPECT_THAT(TakeFetched(), IsEmpty());

    BoardSimulator::Inputs board = BoardSimulator::GetInputs();
    board.ipv4.strAddress = "192.0.2.99";
    BoardSimulator::SetInputs(board);
    Broadcast(SYS_MSG_NEW_IP);
    EXPECT_THAT(TakeFetched(), information("192.0.2.99"));

    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT);
    EXPECT_THAT(TakeFetched(), information("192.0.2.99"));
}

} // namespace
