#include "DlgZeroStatus.h"
#include "SetupFixture.h"

#include <baseview/TextPage.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>

#include <sys/stat.h>

namespace
{

class SetupFlow : public SetupFixture
{
protected:
    /// A script that leaves a mark.
    void InstallProvisioningProgram()
    {
        Provisioning().Stop();
        Root().Write("/boot/bin/plemix.bin", "#!/bin/sh\n: > \"$0.ran\"\n");
        ASSERT_EQ(chmod(DeviceFiles::HostPath("/boot/bin/plemix.bin").c_str(), S_IRWXU), 0);
    }

    void StartThreadOnceProgramHasRun()
    {
        Spy::Replace("kvaSleep", [this](int) {
            EXPECT_TRUE(WaitUntil([] { return DeviceFiles::Exists("/boot/bin/plemix.bin.ran"); }));
            Provisioning().Start();
        });
    }

    /// Another screen comes over the setup, as a call would, and goes again.
    void WhileCovered(const std::function<void()>& fnMeanwhile)
    {
        CPage& cover = Pages_OpenText({.strTitle = "Cover", .fnText = [] { return std::string(); }});
        fnMeanwhile();
        cover.Close();
    }
};

TEST_F(SetupFlow, TheStartPageCountsDownToIdle)
{
    configParser_SetConfigInt(cfg::ZeroWaitTime, 3);
    StartPhone();
    EXPECT_EQ(Screen().strTitle, "Init Wiz");
    EXPECT_THAT(SoftKeys(), ElementsAre("Cancel", "Status", "", "OK"));
    Shot("setup-start");
    for (const char* pszSeconds : {"3", "2", "1"})
    {
        EXPECT_THAT(Texts(), ElementsAre(std::string("Update, ok or cancel?\n") + pszSeconds + " s"));
        Advance(1000);
    }
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(Spy::Calls("zero_Exit").size(), 1u);

    configParser_SetConfigInt(cfg::ZeroWaitTime, -1);
    zero_Enter(false);
    EXPECT_THAT(Texts(), ElementsAre("Update, ok or cancel?\n10 s"));
    Press(PHONE_KEY_CANCEL);
    EXPECT_TRUE(IsIdle());
}

TEST_F(SetupFlow, OkActsAndGoesOnWhileCancelEndsAtTheSetup)
{
    StartPhone();
    const auto pPassed = WatchPassedKeys({PHONE_KEY_OK, PHONE_KEY_CANCEL});
    for (const char* pszPage : {"OpenPage(zero_status_list.xml)", "zero_updating", "zero_network_check",
                                "zero_networkfail", "zero_rebooting", "zero_redirector_note", "no_such_page"})
    {
        SCOPED_TRACE(pszPage);
        Initwiz_OpenDlg(pszPage, false);
        const ScreenDescription before = Screen();
        pPassed->clear();
        Press(PHONE_KEY_OK);
        Press(PHONE_KEY_CANCEL);
        EXPECT_THAT(*pPassed, ElementsAre(PHONE_KEY_OK));
        EXPECT_EQ(Screen().ToText(), before.ToText());
    }

    zero_Enter(false);
    pPassed->clear();
    Press(PHONE_KEY_OK);
    EXPECT_EQ(Screen().strTitle, "Network");
    Press(PHONE_KEY_CANCEL);
    EXPECT_THAT(Texts(), ElementsAre("Update, ok or cancel?"));
    Press(PHONE_KEY_OK);
    EXPECT_EQ(Screen().strTitle, "Network");
    EXPECT_THAT(*pPassed, ElementsAre(PHONE_KEY_OK, PHONE_KEY_OK));
}

TEST_F(SetupFlow, BackWalksThePagesInReverseAndTheCountdownStaysOff)
{
    StartPhone();
    Press(PHONE_KEY_OK);
    Press(PHONE_KEY_OK);
    EXPECT_THAT(Texts(), Contains("Server URL"));
    Shot("setup-provisioning");
    PressSoftKey("Back");
    EXPECT_EQ(Screen().strFocus, "IP Mode");
    Press(PHONE_KEY_CANCEL);
    Advance(20'000);
    EXPECT_THAT(Texts(), ElementsAre("Update, ok or cancel?"));

    zero_EnterNextStage("OpenPage(zero_status_list.xml)", "next");
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_main", NETWORK_PAGE, NETWORK_PAGE, "zero_main", "zero_main"));
}

TEST_F(SetupFlow, ForbiddingItOnlyHoldsAtPowerUpAndOnlyPowerUpRedirects)
{
    configParser_SetConfigInt(cfg::ForbidZeroSwitch, 1);
    StartPhone();
    zero_Enter(true);
    EXPECT_TRUE(IsIdle());

    configParser_SetConfigInt(cfg::RedirectEnable, 1);
    zero_Enter(false);
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_main"));
}

TEST_F(SetupFlow, TheStatusPageShowsFourteenRowsAndNoPassword)
{
    configParser_SetConfigString(cfg::AutoProvisionServerURL, "http://ann:secret@pv.example.com/cfg?mac=1");
    configParser_SetConfigString(cfg::AutoProvisionUser, "ann");
    configParser_SetConfigString(cfg::AutoProvisionPassword, "secret");
    StartPhone();
    PressSoftKey("Status");
    EXPECT_EQ(Screen().strTitle, "Status");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"02-00-5E-10-00-01", "192.0.2.10", "255.255.255.0", "192.0.2.1"}));
    Shot("setup-status");

    EXPECT_EQ(Screen().strFocus, "Firmware");
    for (int nRow = 1; nRow < 14; ++nRow)
        Press(PHONE_KEY_DOWN);
    EXPECT_EQ(Screen().strFocus, "User Name");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"http://******@pv.example.com/cfg?mac=1", "ann"}));
    EXPECT_THAT(Screen().ToText(), Not(testing::HasSubstr("secret")));

    Press(PHONE_KEY_OK);
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(Screen().strTitle, "Status");
    PressSoftKey("OK");
    EXPECT_THAT(Texts(), ElementsAre("Update, ok or cancel?"));
    PressSoftKey("Status");
    EXPECT_EQ(Screen().strFocus, "Firmware");
}

TEST_F(SetupFlow, OnlyTheStatusValuesThatMayOutgrowTheirRowsScrollOnAPageWithoutAWindowOfItsOwn)
{
    StartPhone();
    QWidget parent;
    const CDlgZeroStatus fresh(&parent);
    EXPECT_EQ(fresh.windowFlags().toInt(), (Qt::SubWindow | Qt::FramelessWindowHint).toInt());

    PressSoftKey("Status");
    const auto* pPage = UIManager_GetTopWindow()->findChild<CDlgZeroStatus*>();
    ASSERT_NE(pPage, nullptr);
    std::vector<std::string> vecRows;
    for (const QWidgetPair& row : pPage->m_vecWidgetPair)
        vecRows.push_back(row.strLabel.toStdString() + ": " + row.pWidget->metaObject()->className());
    EXPECT_THAT(vecRows,
                ElementsAre("Firmware: QLabel", "MAC: QLabel", "IPv4 IP: QLabel", "IPv4 Subnet Mask: QLabel",
                            "IPv4 Default Gateway: QLabel", "IPv4 Pri DNS: QLabel", "IPv4 Sec DNS: QLabel",
                            "IPv6 IP: qScrollTextLabel", "IPv6 Prifix: QLabel", "IPv6 Defaut Gateway: qScrollTextLabel",
                            "IPv6 Pri DNS: qScrollTextLabel", "IPv6 Sec DNS: qScrollTextLabel",
                            "Server URL: qScrollTextLabel", "User Name: QLabel"));
}

TEST_F(SetupFlow, UnchangedSettingsGoStraightToProvisioning)
{
    StartPhone();
    AcceptEveryPage();
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_main", NETWORK_PAGE, "zero_network_check!", "zero_updating"));
    EXPECT_THAT(Spy::Calls("BaseUI_CreateSubPage"),
                ElementsAre("BaseUI_CreateSubPage(OpenSubPage(auto_provision) in mode 1)"));
    EXPECT_THAT(Provisioning().Received().Of(AUTOP_MSG_START_REDIRECT),
                ElementsAre(IsMessage(AUTOP_MSG_START_REDIRECT, 0, 0)));

    Broadcast(BROAD_MSG_REDIRECT_FINISHED, 1, 0);
    EXPECT_THAT(Texts(), ElementsAre("Update finish"));
    Press(PHONE_KEY_OK);
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(Provisioning().Received().Count(TM_QUIT), 0u) << "somebody else started it";

    Broadcast(BROAD_MSG_REDIRECT_FINISHED, 1, 0);
    EXPECT_TRUE(IsIdle());
}

TEST_F(SetupFlow, AProgramStartedHereIsStoppedUnlessItWillReboot)
{
    StartPhone();
    for (const int nReboot : {0, 1})
    {
        InstallProvisioningProgram();
        StartThreadOnceProgramHasRun();
        zero_Enter(false);
        AcceptEveryPage();
        EXPECT_EQ(PagesOpened().back(), "zero_updating!");
        EXPECT_EQ(Provisioning().Received().Count(AUTOP_MSG_START_REDIRECT), 1u);

        Broadcast(BROAD_MSG_REDIRECT_FINISHED, 1, nReboot);
        Advance(3000);
        EXPECT_TRUE(IsIdle());
        EXPECT_EQ(Provisioning().Received().Count(TM_QUIT), nReboot == 0 ? 1u : 0u);
        ClearRecords();
    }
}

TEST_F(SetupFlow, AProgramThatNeverComesEndsInTheFailurePage)
{
    Provisioning().Stop();
    StartPhone();
    const uint64_t uStart = kvaGetTickCount();
    AcceptEveryPage();
    EXPECT_EQ(kvaGetTickCount() - uStart, 10'100u);
    EXPECT_THAT(Texts(), ElementsAre("Update Skipped"));
    Advance(3000);
    EXPECT_TRUE(IsIdle());
}

TEST_F(SetupFlow, ANetworkChangeRebootsAndTheNextStartProvisions)
{
    StartPhone();
    PressSoftKey("OK");
    Pick("IP Mode", "IPv4 & IPv6");
    PressSoftKey("Next");
    // A second visit that changes nothing must not call the reboot off.
    PressSoftKey("Back");
    PressSoftKey("Next");
    const uint64_t uStart = kvaGetTickCount();
    PressSoftKey("Next");
    EXPECT_EQ(PagesOpened().back(), "zero_rebooting!");
    EXPECT_EQ(kvaGetTickCount() - uStart, 5000u);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 1);
    EXPECT_EQ(AutopNow(), 1);
    EXPECT_EQ(Provisioning().Received().Count(AUTOP_MSG_START_REDIRECT), 0u);

    Initwiz_Destroy();
    zero_Enter(true);
    EXPECT_EQ(AutopNow(), 0);
    EXPECT_THAT(Texts(), ElementsAre("Config Updating"));
    EXPECT_EQ(Provisioning().Received().Count(AUTOP_MSG_START_REDIRECT), 1u);
}

TEST_F(SetupFlow, WithoutAnAddressItWaitsAndReturnsToTheNetworkPage)
{
    ChangeBoard([](auto& board) { board.bAddressObtained = false; });
    StartPhone();
    PressSoftKey("OK");
    for (const auto& [nTries, nDelayMs, uWaitMs] : {std::tuple{0, 500, 5000u}, {2, 300, 600u}})
    {
        configParser_SetConfigInt(cfg::RedirectWaitTimes, nTries);
        configParser_SetConfigInt(cfg::RedirectDelayTime, nDelayMs);
        const uint64_t uStart = kvaGetTickCount();
        PressSoftKey("Next");
        PressSoftKey("Next");
        EXPECT_EQ(kvaGetTickCount() - uStart, uWaitMs);
        Advance(2999);
        EXPECT_THAT(Texts(), ElementsAre("Network Unavailable"));
        Advance(1);
        EXPECT_EQ(Screen().strTitle, "Network");
    }
}

TEST_F(SetupFlow, AFailedCheckOnTheWayInIsPaintedAtOnceAndOneFromAPageIsNot)
{
    kvaSetRegistryInt(cfg::kUserIni, "Zero", "bAutopNow", 1);
    ChangeBoard([](auto& board) { board.bAddressObtained = false; });
    StartPhone();
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_network_check!", "zero_networkfail!"));
    EXPECT_EQ(AutopNow(), 0);

    Advance(3000);
    Spy::Clear();
    PressSoftKey("Next");
    PressSoftKey("Next");
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_network_check!", "zero_networkfail"));
}

TEST_F(SetupFlow, APageWithoutKeysIsNoTrapAfterItWasCovered)
{
    StartPhone();
    Initwiz_OpenDlg("zero_networkfail", false);
    WhileCovered([this] { Advance(5000); });
    Advance(3000);
    EXPECT_EQ(Screen().strTitle, "Network");

    PressSoftKey("Next");
    PressSoftKey("Next");
    WhileCovered([this] { Broadcast(BROAD_MSG_REDIRECT_FINISHED, 1, 0); });
    EXPECT_THAT(Texts(), ElementsAre("Config Updating"));
    PressSoftKey("Exit");
    EXPECT_TRUE(IsIdle());
}

TEST_F(SetupFlow, LeavingWhileAPageIsPaintedStopsTheFlow)
{
    StartPhone();
    kvaSetRegistryInt(cfg::kUserIni, "Zero", "bAutopNow", 1);
    Spy::Replace("Initwiz_OpenDlg", [](const std::string&, bool) {
        Initwiz_Destroy();
        return true;
    });
    zero_Enter(true);
    EXPECT_THAT(PagesOpened(), ElementsAre("zero_main", "zero_network_check!"));
    EXPECT_EQ(Provisioning().Received().Count(AUTOP_MSG_START_REDIRECT), 0u);
}

TEST_F(SetupFlow, EachMessagePageHasItsTextAndItsWayOut)
{
    const struct
    {
        const char* pszName;
        const char* pszTitle;
        const char* pszText;
        const char* pszLastKey;
        bool bGoesByItself;
    } PAGES[] = {
        {"zero_updating", "Init Wiz", "Config Updating", "", false},
        {"zero_updatefail", "Init Wiz", "Update Skipped", "OK", true},
        {"zero_updatefinish", "Init Wiz", "Update finish", "OK", true},
        {"zero_network_check", "Init Wiz", "Network Checking...", "", false},
        {"zero_networkfail", "Init Wiz", "Network Unavailable", "", false},
        {"zero_rebooting", "Init Wiz", "Network changed. Rebooting", "", false},
        {"zero_redirector_note", "", "Sending Provision Requests...", "Cancel", false},
        {"zero_redirector_failed", "Redirector", "Redirct Updating Failed", "Exit", true},
        {"zero_redirector_finish", "Redirector", "Update finish", "OK", true},
    };
    StartPhone();
    for (const auto& page : PAGES)
    {
        SCOPED_TRACE(page.pszName);
        Initwiz_OpenDlg(page.pszName, false);
        Press(PHONE_KEY_CANCEL);
        EXPECT_EQ(Screen().strTitle, page.pszTitle);
        EXPECT_THAT(Texts(), ElementsAre(page.pszText));
        EXPECT_THAT(SoftKeys(), ElementsAre("", "", "", page.pszLastKey));
        Shot(page.pszName);
        Advance(3000);
        EXPECT_EQ(IsIdle(), page.bGoesByItself);
    }
}

} // namespace
