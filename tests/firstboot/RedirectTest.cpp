#include "SetupFixture.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <testsupport/HttpServer.h>
#include <testsupport/LoopbackPort.h>

namespace
{

constexpr char MODEL_FILE[] = "/pv/model-common.cfg";
constexpr char MAC_FILE[] = "/pv/02005E100001.cfg";

class SetupRedirect : public SetupFixture
{
protected:
    SetupRedirect()
    {
        m_certificate.Trust();
        configParser_SetConfigInt(cfg::RedirectEnable, 1);
        kvaSetRegistryString(cfg::kFactorySystemIni, "Redirect", "Server", m_service.Url().c_str());
        RedirectTo(m_server.Url("/pv"));
    }

    void RedirectTo(const std::string& strUrl) { m_service.Serve("/service.do", HttpReply::Redirect(strUrl)); }

    void PowerUp()
    {
        StartPhone();
        ASSERT_TRUE(WaitForWorkers());
    }

    void Submit(const std::string& strUser, const std::string& strPassword)
    {
        Fill("User Name", strUser);
        Fill("Password", strPassword);
        PressSoftKey("Submit");
        ASSERT_TRUE(WaitForWorkers());
    }

    static std::vector<std::string> Targets(const HttpServer& server)
    {
        std::vector<std::string> vecTargets;
        for (const HttpRequest& request : server.Requests())
            vecTargets.push_back(request.strTarget);
        return vecTargets;
    }

    std::string UrlWithLogin(const std::string& strLogin, const std::string& strPath = "/pv") const
    {
        return m_server.Url(strPath).insert(std::string_view("https://").size(), strLogin + "@");
    }

    void ExpectProvisioningFrom(const std::string& strUrl)
    {
        const auto vecStarts = Provisioning().Received().Of(AUTOP_MSG_START_REDIRECT);
        ASSERT_THAT(vecStarts, ElementsAre(IsMessage(AUTOP_MSG_START_REDIRECT, 1, 0)));
        EXPECT_EQ(vecStarts[0].ExtraText(), strUrl);
        EXPECT_EQ(vecStarts[0].GetExtraSize(), static_cast<int>(strUrl.size() + 1));
    }

    TestCertificate m_certificate;
    HttpServer m_service{m_certificate};
    HttpServer m_server{m_certificate};
};

TEST_F(SetupRedirect, TheServerThatAnswersIsHandedToProvisioning)
{
    m_server.Serve(MODEL_FILE, "password = 1");
    PowerUp();
    EXPECT_THAT(Targets(m_service), ElementsAre("/service.do?method=redirect&mac=02-00-5E-10-00-01"));
    EXPECT_THAT(Targets(m_server), ElementsAre(MODEL_FILE));
    ExpectProvisioningFrom(m_server.Url("/pv"));
    EXPECT_FALSE(DeviceFiles::Exists("/tmp/xxx.cfg"));

    Broadcast(BROAD_MSG_REDIRECT_FINISHED, 0, 0);
    EXPECT_THAT(Texts(), ElementsAre("Update Skipped"));
    EXPECT_EQ(Int(cfg::RedirectEnable), 1);
    Broadcast(BROAD_MSG_REDIRECT_FINISHED, 1, 0);
    EXPECT_EQ(Int(cfg::RedirectEnable), 0);
}

TEST_F(SetupRedirect, ARedirectIsTheProvisioningThatWasPromisedBeforeAReboot)
{
    kvaSetRegistryInt(cfg::kUserIni, "Zero", "bAutopNow", 1);
    m_server.Serve(MODEL_FILE, "x");
    PowerUp();
    ExpectProvisioningFrom(m_server.Url("/pv"));
    EXPECT_EQ(AutopNow(), 0) << "the next start would provision once more";
}

TEST_F(SetupRedirect, ARefusalAsksForALoginUntilOneWorks)
{
    m_server.RequireLogin("u@x", "p/: #?");
    m_server.Serve(MODEL_FILE, "x");
    PowerUp();
    EXPECT_EQ(Screen().strTitle, "Redirector");
    EXPECT_THAT(SoftKeys(), ElementsAre("Submit", "123", "Delete", "Exit"));
    PressKeys("123");
    PressSoftKey("Delete");
    Fill("Password", "wrong");
    EXPECT_THAT(Texts(), testing::AllOf(Contains("12"), Not(Contains("wrong"))));
    Shot("setup-redirector");
    Press(PHONE_KEY_OK);
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(Screen().strFocus, "User Name");
    EXPECT_EQ(Text(cfg::RedirectUser), "");

    Submit(" u@x ", "p/: #?");
    EXPECT_EQ(Text(cfg::RedirectUser), "u@x");
    EXPECT_EQ(Text(cfg::RedirectPassword), "p/: #?");
    ExpectProvisioningFrom(UrlWithLogin("u%40x:p%2F%3A%20%23%3F"));
    EXPECT_FALSE(Log().Contains("p/: #?"));
}

TEST_F(SetupRedirect, UpAndDownMoveBetweenTheFieldsAndGoOn)
{
    m_server.RequireLogin("4", "p");
    m_server.Serve(MODEL_FILE, "x");
    PowerUp();
    const auto pPassed = WatchPassedKeys({PHONE_KEY_UP, PHONE_KEY_DOWN, PHONE_KEY_OK});
    PressKeys("123");
    Press(PHONE_KEY_DOWN);
    EXPECT_EQ(Screen().strFocus, "Password");
    Press(PHONE_KEY_UP);
    EXPECT_EQ(Screen().strFocus, "User Name");
    PressKeys("4");
    EXPECT_THAT(Texts(), testing::AllOf(Contains("4"), Not(Contains("1234"))));
    EXPECT_THAT(*pPassed, ElementsAre(PHONE_KEY_DOWN, PHONE_KEY_UP));

    Fill("Password", "p");
    Press(PHONE_KEY_OK);
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(Text(cfg::RedirectUser), "4");
    EXPECT_THAT(*pPassed, ElementsAre(PHONE_KEY_DOWN, PHONE_KEY_UP, PHONE_KEY_DOWN, PHONE_KEY_OK));
}

TEST_F(SetupRedirect, ALoginInTheTargetIsUsedAndKeptOutOfTheLog)
{
    RedirectTo(UrlWithLogin("ann:s3cret", "/own.cfg"));
    m_server.RequireLogin("ann", "s3cret");
    m_server.Serve("/own.cfg", "x");
    PowerUp();
    ExpectProvisioningFrom(UrlWithLogin("ann:s3cret", "/own.cfg"));
    EXPECT_FALSE(Log().Contains("s3cret"));
}

TEST_F(SetupRedirect, AnEncodedLoginInTheTargetIsDecodedOnceAndHandedOnEncoded)
{
    RedirectTo(UrlWithLogin("ann:50%25of%40f", "/own.cfg"));
    m_server.RequireLogin("ann", "50%of@f");
    m_server.Serve("/own.cfg", "x");
    PowerUp();
    EXPECT_EQ(Text(cfg::RedirectPassword), "50%of@f");
    ExpectProvisioningFrom(UrlWithLogin("ann:50%25of%40f", "/own.cfg"));
}

TEST_F(SetupRedirect, AStoredLoginGoesToTheServerAndAnAtSignInThePathIsNoLogin)
{
    configParser_SetConfigString(cfg::RedirectUser, "ann");
    configParser_SetConfigString(cfg::RedirectPassword, "pw");
    kvaSetRegistryString(cfg::kFactorySystemIni, "Redirect", "Server", "");
    configParser_SetConfigString(cfg::RedirectDefaultHost, "127.0.0.1:" + std::to_string(m_service.Port()));
    kvaSetRegistryString(cfg::kSystemIni, "AutoProvision", "strCommName", "desk.cfg");
    RedirectTo(m_server.Url("/a@b/"));
    m_server.RequireLogin("ann", "pw");
    m_server.Serve("/a@b/desk.cfg", "x");
    PowerUp();
    ExpectProvisioningFrom(UrlWithLogin("ann:pw", "/a@b/"));
}

TEST_F(SetupRedirect, ThreeFailuresAlternateTheFilesAndGiveUp)
{
    const uint64_t uStart = kvaGetTickCount();
    PowerUp();
    EXPECT_THAT(Targets(m_server), ElementsAre(MODEL_FILE, MAC_FILE, MODEL_FILE));
    EXPECT_EQ(kvaGetTickCount() - uStart, 6000u);
    EXPECT_THAT(Texts(), ElementsAre("Update Skipped"));
    EXPECT_EQ(Provisioning().Received().Count(AUTOP_MSG_START_REDIRECT), 0u);
}

TEST_F(SetupRedirect, OnlyTheFirstFtpRequestGoesWithoutTheLogin)
{
    const LoopbackPort refusing;
    RedirectTo("ftp://ann:pw@127.0.0.1:" + std::to_string(refusing.Number()) + "/pv");
    PowerUp();
    EXPECT_TRUE(Log().Contains(std::string(MODEL_FILE) + "], user = ,"));
    EXPECT_TRUE(Log().Contains(std::string(MAC_FILE) + "], user = ann,"));
}

TEST_F(SetupRedirect, AUrlThatOutgrowsTheProvisioningProgramIsRefused)
{
    configParser_SetConfigString(cfg::RedirectUser, std::string(200, '@'));
    m_server.Serve(MODEL_FILE, "x");
    PowerUp();
    EXPECT_THAT(Targets(m_server), ElementsAre(MODEL_FILE));
    EXPECT_THAT(Texts(), ElementsAre("Update Skipped"));
    EXPECT_EQ(Provisioning().Received().Count(AUTOP_MSG_START_REDIRECT), 0u);
}

TEST_F(SetupRedirect, ARedirectLoopEnds)
{
    m_server.Serve("/*", HttpReply::Redirect(m_server.Url("/pv")));
    PowerUp();
    EXPECT_EQ(m_server.Requests().size(), 10u);
    EXPECT_THAT(Texts(), ElementsAre("Update Skipped"));
}

TEST_F(SetupRedirect, ARefusalLoopEnds)
{
    // Plain HTTP follows the redirection by itself, so each refusal arrives with a login that looks new.
    HttpServer plain;
    const std::string strTarget = plain.Url("/locked/").insert(std::string_view("http://").size(), "a:b@");
    RedirectTo(plain.Url("/pv"));
    plain.Serve("/*", HttpReply::Redirect(strTarget));
    plain.Serve("/locked/", HttpReply::Status(401));
    PowerUp();
    EXPECT_TRUE(Log().Contains("redirect loop"));
    EXPECT_THAT(Texts(), ElementsAre("Update Skipped"));
}

TEST_F(SetupRedirect, ANetworkChangedOnTheWayRebootsFirst)
{
    ChangeBoard([](auto& board) { board.bCableConnected = false; });
    PowerUp();
    Advance(3000);
    Pick("IP Mode", "IPv4 & IPv6");
    PressSoftKey("Next");
    EXPECT_EQ(PagesOpened().back(), "zero_rebooting!");
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 1);
    EXPECT_EQ(AutopNow(), 1);
    EXPECT_THAT(m_service.Requests(), IsEmpty());
}

TEST_F(SetupRedirect, AnAnswerAfterCancelHasNoEffect)
{
    m_service.Hold();
    StartPhone();
    PressSoftKey("Cancel");
    m_service.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_TRUE(IsIdle());
    EXPECT_THAT(m_server.Requests(), IsEmpty());
}

TEST_F(SetupRedirect, WithoutACableTheNetworkPageTriesAgainOrLeaves)
{
    ChangeBoard([](auto& board) { board.bCableConnected = false; });
    const uint64_t uStart = kvaGetTickCount();
    PowerUp();
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_network_check!", "zero_networkfail!"));
    EXPECT_EQ(kvaGetTickCount(), uStart);

    Advance(3000);
    PressSoftKey("Next");
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_network_check!", "zero_networkfail!", NETWORK_PAGE,
                                           "zero_network_check!", "zero_networkfail"));
    Advance(3000);
    ChangeBoard([](auto& board) { board.bCableConnected = true; });
    m_server.Serve(MODEL_FILE, "x");
    PressSoftKey("Next");
    ASSERT_TRUE(WaitForWorkers());
    ExpectProvisioningFrom(m_server.Url("/pv"));

    Initwiz_OpenDlg(NETWORK_PAGE, false);
    PressSoftKey("Back");
    EXPECT_TRUE(IsIdle());
}

} // namespace
