/*
 * Checks how reports from the SIP side and changes of the network turn into account states, the
 * choice of the default account, voice mail notices and action URLs. Tests start the account
 * manager through the fixture, post reports and read states, notifications or HTTP requests. A
 * registered account has state 2, and state 5 while it is also the default, so one report can
 * change two accounts.
 */
#include "LinesFixture.h"

#include <board/BoardSimulator.h>
#include <dimmer/Backlight.h>
#include <kva/Registry.h>
#include <lines/LineState.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>
#include <testsupport/HttpServer.h>

using namespace testing;

namespace
{

// Pointwise hands over a pair of the received request and the expected target, and the size of
// both lists must match too.
MATCHER(HasTarget, "")
{
    const auto& [request, strTarget] = arg;
    *result_listener << "was " << request.strTarget;
    return request.strTarget == strTarget;
}

class LineState : public LinesFixture
{
protected:
    static std::vector<int> States() { return {acc_GetState(0), acc_GetState(1), acc_GetState(2)}; }

    std::vector<msgObject> AccountNotifications()
    {
        // The range also takes in ACCOUNT_STATUS_CHANGED, so the order of the three notifications
        // can be checked together.
        return Notifications().InRange(DEFAULT_ACCOUNT_CHANGED, ACCOUNT_VOICE_MAIL_CHANGED);
    }

    static void SetCable(bool bConnected)
    {
        // The current inputs are copied first, so the other simulated inputs keep their values.
        BoardSimulator::Inputs inputs = BoardSimulator::GetInputs();
        inputs.bCableConnected = inputs.bAddressObtained = bConnected;
        BoardSimulator::SetInputs(inputs);
    }

    std::string AllStates()
    {
        // The file is written on request, so the message must come before the read.
        Post(PHONE_MSG_WRITE_ACCOUNT_STATES);
        return kvaGetProfileString("/tmp/tmpAllAccountState", "Account", "strAllState").str();
    }

    bool ScreenDims()
    {
        // This moves the clock by 30 seconds, so it also runs any timer due in that time.
        Advance(30'000);
        return BoardSimulator::GetOutputs().nBacklightLevel == 20;
    }
};

} // namespace

TEST_F(LineState, TheFirstRegistrationElectsTheDefaultAndLetsTheScreenDim)
{
    backlight_Init();
    Start();
    EXPECT_FALSE(ScreenDims());
    ClearRecords();

    Report(0, LS_REGISTERED);
    // The last number is the state that was left. Account 0 goes from 4 to 2 when it registers,
    // then from 2 to 5 when it becomes the default.
    EXPECT_THAT(AccountNotifications(),
                ElementsAre(IsMessage(ACCOUNT_STATUS_CHANGED, 0, 4), IsMessage(ACCOUNT_STATUS_CHANGED, 0, 2),
                            IsMessage(DEFAULT_ACCOUNT_CHANGED)));
    EXPECT_EQ(Send(PHONE_MSG_GET_LINE_STATE, 0), 5);
    EXPECT_EQ(Send(PHONE_MSG_GET_LINE_STATE, 9), -1);
    EXPECT_TRUE(ScreenDims());

    ClearRecords();
    Report(0, LS_REGISTERED);
    // A repeated report passes through 2 and back to 5, but the default stays the same and is not
    // announced again.
    EXPECT_THAT(AccountNotifications(),
                ElementsAre(IsMessage(ACCOUNT_STATUS_CHANGED, 0, 5), IsMessage(ACCOUNT_STATUS_CHANGED, 0, 2)));
}

TEST_F(LineState, TheDefaultLeavesAFailedAccountAndReturnsToTheConfiguredOne)
{
    // The choice is saved before the start, so account 1 becomes the default although account 0
    // registers first.
    Manager().SaveDefaultAccount(1);
    StartRegistered();
    EXPECT_THAT(States(), ElementsAre(2, 5, 0));
    EXPECT_EQ(Manager().GetUsableAccount(false), &Account(1));
    EXPECT_EQ(Manager().GetUsableAccount(true), &Account(0));

    Report(1, LS_REGISTER_FAIL, AsExtra(R"(<info failid="403" failreason="Forbidden"/>)"));
    // Account 1 drops from 5 to 3 and account 0 takes over, going from 2 to 5.
    EXPECT_THAT(States(), ElementsAre(5, 3, 0));
    EXPECT_EQ(acc_GetDefaultAccountID(), 0);
    EXPECT_EQ(Account(1).GetRegisterFailId(), 403);
    EXPECT_EQ(Account(1).GetRegisterFailInfo(), "Forbidden");
    EXPECT_THAT(AccountNotifications(),
                ElementsAre(IsMessage(ACCOUNT_STATUS_CHANGED, 1, 5), IsMessage(ACCOUNT_STATUS_CHANGED, 0, 2),
                            IsMessage(DEFAULT_ACCOUNT_CHANGED), IsMessage(ACCOUNT_VOICE_MAIL_CHANGED, 0, 0)));

    Report(1, LS_REGISTERED);
    // The saved choice outlives the failure: account 1 is the default again, and its failure
    // details are cleared.
    EXPECT_THAT(States(), ElementsAre(2, 5, 0));
    EXPECT_EQ(Account(1).GetRegisterFailId(), 0);
    EXPECT_EQ(Account(1).GetRegisterFailInfo(), "");
}

TEST_F(LineState, BadReportsDoNoHarm)
{
    StartRegistered();

    // The text is cut off in the middle of an attribute and far too long. The id is still read,
    // and the reason is cut to 255 characters.
    Report(1, LS_REGISTER_FAIL, R"(<info failid="500" failreason=")" + std::string(5000, 'x'));
    EXPECT_EQ(Account(1).GetRegisterFailInfo(), std::string(255, 'x'));
    // Text without an id leaves the old 500 in place but empties the reason.
    Report(1, LS_REGISTER_FAIL, "noise");
    EXPECT_EQ(Account(1).GetRegisterFailId(), 500);
    EXPECT_EQ(Account(1).GetRegisterFailInfo(), "");

    Report(9, LS_REGISTERED);
    Report(2, LS_REGISTERED); // a disabled account
    EXPECT_THAT(States(), ElementsAre(5, 3, 0));
}

TEST_F(LineState, LinesFailWithTheNetworkAndRegisterAgainWithIt)
{
    StartRegistered();

    // The board has to change before the message, which carries no state of its own.
    SetCable(false);
    Post(SYS_MSG_NETWORK_STATUS);
    EXPECT_EQ(AllStates(), "3,3,0,0,0,0");
    EXPECT_EQ(Manager().GetUsableAccountCount(), 0);
    EXPECT_EQ(Manager().GetDefaultAccount(), nullptr);
    // Account 6 follows the network as well, although it is not in the list above.
    EXPECT_EQ(acc_GetState(6), LS_REGISTER_FAIL);

    Report(0, LS_REGISTERED);
    EXPECT_EQ(acc_GetState(0), LS_REGISTER_FAIL) << "a late report is not believed";

    SetCable(true);
    Post(SYS_MSG_CABLE_IN);
    // The enabled accounts 0 and 1 ask to register once each. Disabled account 2 sends nothing,
    // and account 6 becomes registered without a request.
    for (const auto& [nId, uRequests] : {std::pair{0, 1u}, {1, 1u}, {2, 0u}, {6, 0u}})
        EXPECT_EQ(SipClient(nId).Received().Count(SIP_REQ_REGISTER), uRequests) << nId;
    EXPECT_EQ(acc_GetState(6), LS_REGISTERED);
}

TEST_F(LineState, TheStatesFileLeavesGapsEmpty)
{
    StartRegistered();
    Manager().EraseAccountById(1);
    // The erased account leaves an empty field, so the accounts after it keep their places.
    EXPECT_EQ(AllStates(), "5,,0,0,0");
}

TEST_F(LineState, VoiceMailIsIndicatedWhileAnyAccountHasSome)
{
    StartRegistered();

    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 1, 3, AsExtra(VoiceMailCounts{3, 5}));
    EXPECT_EQ(Account(1).GetUnReadVoiceMailCount(), 3u);
    EXPECT_EQ(Account(1).GetReadedVoiceMailCount(), 5u);

    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 1);
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 1, 0, "1234567");
    EXPECT_EQ(Account(1).GetReadedVoiceMailCount(), 0u) << "the counts were too short";
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 0);
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 9, 1);

    // The first number tells whether any account has mail, the second whether the reporting one
    // has. When account 1 runs empty, account 0 still has a message, which gives 1, 0; when that
    // goes too, it is 0, 0. Unknown account 9 causes no notice.
    EXPECT_THAT(AccountNotifications(),
                ElementsAre(IsMessage(ACCOUNT_VOICE_MAIL_CHANGED, 1, 1), IsMessage(ACCOUNT_VOICE_MAIL_CHANGED, 1, 1),
                            IsMessage(ACCOUNT_VOICE_MAIL_CHANGED, 1, 0), IsMessage(ACCOUNT_VOICE_MAIL_CHANGED, 0, 0)));
    EXPECT_EQ(Manager().GetLastVMailAccountId(), 0);
}

TEST_F(LineState, ActionUrlsTellOfRealChangesOnly)
{
    // The rows build on each other, since a report is compared with the state the previous one
    // left. A repeat sends nothing, and neither does account 0, which is still enabled, when it
    // reports LS_DISABLED.
    const struct
    {
        int nId;
        LINE_STATE eState;
        std::vector<std::string> events;
    } reports[] = {
        {0, LS_REGISTERED, {"/on?sip:100@pbx.example"}},
        {0, LS_REGISTERED, {}},
        {0, LS_REGISTER_FAIL, {"/failed?sip:100@pbx.example"}},
        {0, LS_REGISTER_FAIL, {}},
        {0, LS_DISABLED, {}},
        {2, LS_REGISTERED, {}},
        {2, LS_DISABLED, {"/off?sip:@"}}, // only an account that is switched off logs off
    };

    HttpServer server;
    // The URLs are set before the start, so the first registration can already use them.
    configParser_SetConfigString(cfg::AULogOn, server.Url("/on?$active_url"));
    configParser_SetConfigString(cfg::AULogOff, server.Url("/off?$active_url"));
    configParser_SetConfigString(cfg::AURegisterFailed, server.Url("/failed?$active_url"));
    Start();
    for (const auto& report : reports)
    {
        Report(report.nId, report.eState);
        // The requests are sent by worker threads, so the list is complete only after they have
        // finished.
        ASSERT_TRUE(WaitForWorkers());
        // The loop takes rows by reference, so the address difference gives the row number for the
        // failure text.
        EXPECT_THAT(server.Requests(), Pointwise(HasTarget(), report.events)) << &report - reports;
        server.ClearRequests();
    }
}
