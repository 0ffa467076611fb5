/*
 * Drives the phone's call-centre agent from both ends: tests act through the CallCenter and ACD
 * calls or through the screens, post the server's answers as messages, and compare what was sent,
 * notified or lit. Requests come from the records of account 0's SIP client, notifications from
 * the fixture's own record, and lamp changes from a spy. The server speaks through Report or Post,
 * and time moves through Advance, so timeouts are exact to the millisecond. Settings that must
 * hold while the phone starts go through Start or Configure, and the records are cleared after
 * start-up so that later counts begin at zero.
 */
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <agentdesk/CallCenterApi.h>
#include <baseview/BaseUI.h>
#include <callcore/TalkLogic.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <lamps/LedLamp.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>

#include <fstream>

// Each lamp event is recorded with its arguments as text, for example "(34, false)", which is the
// form the lamp expectations below compare with.
SPY_ON(bool, ledlamp::ledlamp_PostEvent, (LAMP_EVENTTYPE eEvent, bool bOn), (eEvent, bOn))

using namespace testing;

namespace
{

// Copies by iterator range, so zero bytes inside the payload are kept. Comparing text up to the
// first zero would hide padding and the second field of a login.
std::string BytesOf(const msgObject& msg)
{
    return {msg.ExtraBytes().begin(), msg.ExtraBytes().end()};
}

// Builds the fixed layout of a login: two fields of 100 bytes, 200 in all. resize pads with zero
// bytes, so "guest" becomes 5 letters and 95 zeros, and it cuts longer input to 100 bytes. A
// caller that expects a terminator inside the field must pass at most 99 characters.
std::string LoginBytes(std::string strUser, std::string strPassword)
{
    strUser.resize(100);
    strPassword.resize(100);
    return strUser + strPassword;
}

class Agent : public PhoneFixture
{
protected:
    // The settings have to be in place before StartPhone, and ClearRecords comes last so that
    // traffic from start-up does not count in the tests' expectations.
    void Start(std::initializer_list<const char*> switches = {}, bool bHosted = true)
    {
        Configure(switches, bHosted);
        StartPhone();
        ClearRecords();
    }

    /// Account 0 is the agent's.
    void Configure(std::initializer_list<const char*> switches = {}, bool bHosted = true)
    {
        // The account must exist before its settings are written. The hosted flag is phone-wide,
        // while the switches are keys of account 0 and are each set to 1; a key not listed here
        // keeps whatever value it already has.
        AddAccount(0, "100", "pbx.test");
        configParser_SetConfigInt(cfg::BSFTActive, bHosted);
        configParser_SetAccountInt(cfg::AccountSIPServerType, 0, 2);
        configParser_SetAccountInt(cfg::AccountEnableACD, 0, 1);
        for (const char* pszSwitch : switches)
            configParser_SetAccountInt(pszSwitch, 0, 1);
    }

    // Writes straight into account 0's file. The tests call this after Start, so they also rely on
    // the codes being read when they are needed and not just once at start-up.
    static void WriteCodes(const char* pszSection, std::initializer_list<std::pair<const char*, const char*>> items)
    {
        for (const auto& [pszKey, pszValue] : items)
            kvaSetRegistryString(cfg::AccountFile(0).c_str(), pszSection, pszKey, pszValue);
    }

    // Returns a reference to the live record, so clearing it or reading it later acts on the same
    // messages.
    MessageRecord& Sip() { return SipClient(0).Received(); }
    void Report(ACD_STATUS eStatus, const char* pszReason = "")
    {
        Post(ACD_NOTIFY_SERVER_STATUS, 0, eStatus, AsExtra(pszReason));
    }

    /// The states asked for so far.
    std::vector<std::string> Requests()
    {
        // The state is the text between this tag and the next '<': a body holding the tag followed
        // by "ready" and its closing tag yields "ready". Each recorded SIP_REQ_CSTA message must
        // contain the tag, because a failed search is not handled here.
        constexpr std::string_view TAG = "<requestedAgentState>";
        std::vector<std::string> vecStates;
        for (const msgObject& msg : Sip().Of(SIP_REQ_CSTA))
        {
            const std::string strRest = msg.ExtraText(msg.ExtraText().find(TAG) + TAG.size());
            vecStates.push_back(strRest.substr(0, strRest.find('<')));
        }
        return vecStates;
    }

    // Returns the argument lists since the last call and then clears the spy, so that each
    // expectation sees just the events of the step before it. Call it once and drop the result to
    // start from nothing.
    static std::vector<std::string> TakeLampEvents()
    {
        std::vector<std::string> vecEvents;
        for (const std::string& strCall : Spy::Calls("ledlamp"))
            vecEvents.push_back(strCall.substr(strCall.find('(')));
        Spy::Clear();
        return vecEvents;
    }
};

TEST_F(Agent, LogsOnInTheServersLayoutAndGivesUpAfterFiveSeconds)
{
    Start();
    ASSERT_TRUE(ACD_ReqLogin());
    // The body is compared byte for byte, so the white space matters: every line break is CR LF,
    // two spaces with twelve tabs between them, and the agentID line is indented by one strIndent
    // more.
    const std::string strIndent = std::string(12, '\t') + " ";
    const std::string strBreak = "\r\n " + strIndent;
    const std::string strBody =
        R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + strBreak +
        R"(<SetAgentState xmlns="http://www.ecma-international.org/standards/ecma-323/csta/ed3">)" + strBreak +
        "<device></device>" + strBreak + "<requestedAgentState>loggedOn</requestedAgentState>" + strBreak + strIndent +
        "<agentID></agentID>" + strBreak + "<password></password>" + strBreak + "</SetAgentState>\r\n";
    // The length travels as the message's third argument and equals the text without a terminator;
    // the next check confirms that no extra byte follows.
    EXPECT_THAT(Sip().Last(SIP_REQ_CSTA), IsMessage(SIP_REQ_CSTA, 0, static_cast<int>(strBody.size())));
    EXPECT_EQ(BytesOf(Sip().Last(SIP_REQ_CSTA)), strBody);

    // One millisecond before the five seconds nothing is reported. The further 20 seconds show
    // that the timeout is reported once and does not repeat.
    Advance(4999);
    EXPECT_EQ(Notifications().Count(ACD_NOTIFY_TIMEOUT), 0U);
    Advance(20'000);
    EXPECT_EQ(Notifications().Count(ACD_NOTIFY_TIMEOUT), 1U);
    EXPECT_THAT(BoxesShown(), ElementsAre("No answer from the server"));
}

TEST_F(Agent, FollowsTheQueueWhileLoggedOn)
{
    // A report in two parts: the first carries the queue's name, the second its id and status.
    // Both are needed to fill all three fields of the queue status.
    const std::string strOverloaded =
        "--b\r\n<list><resource><name>Sales</name></resource></list>\r\n--b\r\n"
        "<CallCenterStatus><ccUserId>q1</ccUserId><status>Threshold Exceeded</status></CallCenterStatus>";
    Start({cfg::AccountEnableQueueStatus, cfg::AccountEnableQueueStatusLight});
    // Neither of these two posts may have an effect: the queue report arrives before the agent is
    // logged on, and the wrap-up status names account 1, which is not the agent's.
    Post(PHONE_MSG_ACD_QUEUE_STATUS, 0, 0, strOverloaded);
    Post(ACD_NOTIFY_SERVER_STATUS, 1, ACD_STATUS_WRAP_UP);
    ACD_ProcessAfterLogin();
    Report(ACD_STATUS_AVAILABLE);
    Advance(5000);
    EXPECT_THAT(Requests(), ElementsAre("ready"));
    EXPECT_THAT(Notifications().Of(ACD_NOTIFY_STATUS_CHANGED), ElementsAre(IsMessage(ACD_NOTIFY_STATUS_CHANGED, 0, 1)));
    // The range covers queue notices as well as timeouts, so it shows both that the early queue
    // report was dropped and that the server's answer stopped the five-second timer of the "ready"
    // request.
    EXPECT_THAT(Notifications().InRange(ACD_NOTIFY_QUEUE_STATUS, ACD_NOTIFY_TIMEOUT), IsEmpty());
    EXPECT_EQ(ACD_GetAcdStatus(), ACD_STATUS_AVAILABLE);

    // Discards the lamp events of logging on, so that the next check sees those of the queue
    // report alone.
    TakeLampEvents();
    Post(PHONE_MSG_ACD_QUEUE_STATUS, 0, 0, strOverloaded);
    EXPECT_THAT(Notifications().Last(ACD_NOTIFY_QUEUE_STATUS), IsMessage(ACD_NOTIFY_QUEUE_STATUS, 0, 2));
    EXPECT_THAT(*ACD_GetQueueStatus(), FieldsAre("q1", "Sales", QUEUE_STATUS_THRESHOLD_EXCEEDED));
    EXPECT_THAT(TakeLampEvents(), ElementsAre("(34, false)", "(35, true)"));
    // Without the list part the name comes out empty, which shows that "Sales" is not carried over
    // from the previous report.
    Post(PHONE_MSG_ACD_QUEUE_STATUS, 0, 0, strOverloaded.substr(strOverloaded.find("<CallCenterStatus")));
    EXPECT_THAT(*ACD_GetQueueStatus(), FieldsAre("q1", "", QUEUE_STATUS_THRESHOLD_EXCEEDED));
    TakeLampEvents();

    // Three unreadable reports: no text, a closing tag before its opening one, and an inner tag
    // that is never closed. Each is still announced, with -1 in place of a status, and turns lamp
    // 34 on.
    for (const char* pszBad : {"", "</CallCenterStatus><CallCenterStatus>", "<CallCenterStatus><a></CallCenterStatus>"})
    {
        Post(PHONE_MSG_ACD_QUEUE_STATUS, 0, 0, pszBad);
        EXPECT_THAT(Notifications().Last(ACD_NOTIFY_QUEUE_STATUS), IsMessage(ACD_NOTIFY_QUEUE_STATUS, 0, -1));
        EXPECT_THAT(TakeLampEvents(), ElementsAre("(34, true)"));
    }

    Report(ACD_STATUS_LOGGED_OFF);
    // Over the whole test exactly two queue requests go out, first with 0 and, by the time the
    // agent is logged off, one with 1. The repeated queue reports in between add none.
    EXPECT_THAT(Sip().Of(SIP_REQ_ACD_QUEUE_STATUS),
                ElementsAre(IsMessage(SIP_REQ_ACD_QUEUE_STATUS, 0), IsMessage(SIP_REQ_ACD_QUEUE_STATUS, 1)));
    EXPECT_THAT(TakeLampEvents(), ElementsAre("(34, false)", "(35, false)", "(30, true)"));
}

TEST_F(Agent, ChoosesAReasonAndHearsItsNameBack)
{
    Start({cfg::AccountACDUnavailReasonSwitch});
    // Code.2 has no matching CodeName.2, so the reason map checked below holds one entry and not
    // two.
    WriteCodes("ReasonCode", {{"Code.1", "12"}, {"CodeName.1", "Lunch"}, {"Code.2", "13"}});
    Report(ACD_STATUS_AVAILABLE);
    BaseUI_CreateSubPage("acd_status_select", 0);
    Shot("agent-status");
    Open("Unavailable");
    EXPECT_THAT(ACD_GetReasonMap(), SizeIs(1));
    Open("Lunch");
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
    EXPECT_THAT(Requests(), ElementsAre("notReady"));
    // The chosen name is turned back into its code, "Lunch" into 12. The white space before the
    // element, thirteen tabs and three spaces, is part of the check.
    EXPECT_THAT(Sip().Last(SIP_REQ_CSTA).ExtraText(),
                HasSubstr("\r\n " + std::string(13, '\t') + "   <pri:AgentNotReadyReasonValue>12<"));

    // The server sends back the code and the notification carries its name, looked up among the
    // codes written above.
    Report(ACD_STATUS_UNAVAILABLE, "12");
    EXPECT_EQ(BytesOf(Notifications().Last(ACD_NOTIFY_STATUS_CHANGED)), "Lunch");
    // The same code again, passed as plain text and not through AsExtra; both forms must lead to
    // the same name.
    Post(ACD_NOTIFY_SERVER_STATUS, 0, ACD_STATUS_UNAVAILABLE, "12");
    EXPECT_EQ(BytesOf(Notifications().Last(ACD_NOTIFY_STATUS_CHANGED)), "Lunch");
    // A text that comes with wrap-up is not passed on, and the name from the earlier reports does
    // not linger.
    Report(ACD_STATUS_WRAP_UP, "Wrap Up");
    EXPECT_EQ(BytesOf(Notifications().Last(ACD_NOTIFY_STATUS_CHANGED)), "");
}

TEST_F(Agent, NamesAReasonOnlyWhenSwitchedOnAndChosen)
{
    Start();
    // Each case holds the switch, the chosen code and the value expected in the request; nullptr
    // means that no extensions element may appear. The code is sent as a number read from its
    // leading digits, so "7x" becomes 7 and "x", which has none, becomes 0.
    const std::tuple<bool, const char*, const char*> cases[] = {
        {false, "12", nullptr}, {true, "", nullptr}, {true, "12", ">12<"}, {true, "7x", ">7<"}, {true, "x", ">0<"},
    };
    for (const auto& [bSwitch, pszCode, pszSent] : cases)
    {
        configParser_SetAccountInt(cfg::AccountACDUnavailReasonSwitch, 0, bSwitch);
        ACD_SetCurReason(pszCode);
        ASSERT_TRUE(ACD_ReqChangeACDStatus(ACD_ACTION_NOT_READY));
        // All cases share one phone, so the request of the current case is the last one recorded.
        // The ASSERT before this line ends the test if none was sent, as Last would otherwise show
        // the previous case's body.
        const std::string strBody = Sip().Last(SIP_REQ_CSTA).ExtraText();
        if (pszSent == nullptr)
            EXPECT_THAT(strBody, Not(HasSubstr("<extensions>"))) << pszCode;
        else
            EXPECT_THAT(strBody, HasSubstr(std::string("AgentNotReadyReasonValue") + pszSent)) << pszCode;
    }
}

TEST_F(Agent, SwitchesFeatureSynchronisationOnOnce)
{
    Start();
    // Starting with hosted features has already set the value to 1, so the call that follows
    // succeeds without announcing a change.
    EXPECT_EQ(configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync), 1);
    EXPECT_EQ(ACD_Sync_On(), 1);
    EXPECT_EQ(Notifications().Count(BROAD_MSG_CONFIG_CHANGE), 0U);

    // Resetting the value by hand makes the next call a real change: it sends a single notice and
    // stores 1 again.
    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 0);
    EXPECT_EQ(ACD_Sync_On(), 1);
    EXPECT_THAT(Notifications().Of(BROAD_MSG_CONFIG_CHANGE), ElementsAre(IsMessage(BROAD_MSG_CONFIG_CHANGE, 37, 0)));
    EXPECT_EQ(configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync), 1);

    // The queue file of a process that has ended has no thread behind it, so every thread there is took the change.
    std::ofstream(DeviceFiles::HostPath("/var/run/queues/ended"));
    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 0);
    // Drops the notice from the earlier change, so that the count of 1 below belongs to this call
    // alone.
    ClearRecords();
    EXPECT_EQ(ACD_Sync_On(), 1);
    EXPECT_EQ(Notifications().Count(BROAD_MSG_CONFIG_CHANGE), 1U);
    EXPECT_EQ(configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync), 1);
}

TEST_F(Agent, LoadingTheAgentsAccountStartsTheLibraryWhichHearsOfTheLineAfterTheAccounts)
{
    // StartPhone is not called here, so loading the accounts is the step that has to get the
    // library running before the line state is reported.
    Configure();
    CAccountManager::GetInstance()->InitializeObject();
    ReportLineState(0, LS_REGISTERED);
    // Only a running library names the agent, and it does so only when the account is usable by then.
    EXPECT_THAT(Notifications().Of(ACD_NOTIFY_STATUS_CHANGED), ElementsAre(IsMessage(ACD_NOTIFY_STATUS_CHANGED, 0, 0)));
    EXPECT_EQ(ACD_GetAccountId(), 0);
}

TEST_F(Agent, AGuestLogsInBeforeTheAgentAndOutAfter)
{
    Start({cfg::AccountEnableHoteling});
    BaseUI_CreateSubPage("hoteling_login", 0);
    Enter("guest");
    MoveTo("Password");
    Enter("pw");
    Shot("guest-login");
    PressSoftKey("Log In");
    // The server's answer to the guest's login carries the guest's name, which must reach both the
    // notification and the label of the account.
    Post(PHONE_MSG_HOTELING_STATUS, 1, 0, "Guest One");
    EXPECT_THAT(Notifications().Last(HOTELING_NOTIFY_STATUS_CHANGED), IsMessage(HOTELING_NOTIFY_STATUS_CHANGED, 0, 1));
    EXPECT_EQ(BytesOf(Notifications().Last(HOTELING_NOTIFY_STATUS_CHANGED)), "Guest One");
    EXPECT_EQ(CAccountManager::GetInstance()->GetAccountByAccountId(0)->GetLabel(), "Guest One");
    // Without word on the feature subscription, the agent's login follows the guest's after 1000
    // ms: nothing at 999, the request at the next millisecond.
    Advance(999);
    EXPECT_THAT(Requests(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Requests(), ElementsAre("loggedOn"));
    // The subscription result comes after that wait has already sent the login, and must not send
    // it a second time.
    Post(PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT, 0, 1);
    Report(ACD_STATUS_AVAILABLE);

    // Logging out runs in the opposite order. The agent's request goes first, and the guest stays
    // logged in, with the hoteling count still at 1, until the server reports the agent logged
    // off.
    CallCenter_Logout();
    EXPECT_THAT(Requests(), ElementsAre("loggedOn", "loggedOff"));
    EXPECT_EQ(Sip().Count(SIP_REQ_HOTELING), 1U);
    Report(ACD_STATUS_LOGGED_OFF);
    EXPECT_THAT(Sip().Of(SIP_REQ_HOTELING),
                ElementsAre(IsMessage(SIP_REQ_HOTELING, 1, 0), IsMessage(SIP_REQ_HOTELING, 0, 0)));
    // The logout has to carry the same user and password as the login, so they must be kept until
    // it is sent. The stored password is empty afterwards.
    EXPECT_THAT(Sip().Of(SIP_REQ_HOTELING), Each(ResultOf(BytesOf, LoginBytes("guest", "pw"))));
    EXPECT_EQ(configParser_GetAccountString(cfg::AccountHotelingPassword, 0), "");
}

TEST_F(Agent, TheAgentFollowsTheGuestAtOnceWhenTheFeaturesAreSubscribed)
{
    Start({cfg::AccountEnableHoteling});
    ACDLogin guest{"guest", "pw", false, false};
    ASSERT_TRUE(CallCenter_Login(guest));
    EXPECT_THAT(Sip().Of(SIP_REQ_HOTELING), ElementsAre(IsMessage(SIP_REQ_HOTELING, 1, 0)));
    EXPECT_EQ(BytesOf(Sip().Last(SIP_REQ_HOTELING)), LoginBytes("guest", "pw"));

    Post(PHONE_MSG_HOTELING_STATUS, 1, 0, "Guest One");
    // A result of 0 means there is no subscription yet, so the agent keeps waiting; a result of 1
    // sends the login at once, with no time advanced.
    Post(PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT, 0, 0);
    EXPECT_THAT(Requests(), IsEmpty());
    Post(PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT, 0, 1);
    EXPECT_THAT(Requests(), ElementsAre("loggedOn"));
    // Five seconds outlast both the one-second wait and the guest's own timeout. Neither may fire,
    // since the login has gone out and the guest was answered.
    Advance(5000);
    EXPECT_THAT(Requests(), ElementsAre("loggedOn"));
    EXPECT_EQ(Notifications().Count(HOTELING_NOTIFY_TIMEOUT), 0U);
}

TEST_F(Agent, AGuestWhoLogsInAgainIsNotLoggedOutByTheAgentsEarlierLogout)
{
    Start({cfg::AccountEnableHoteling});
    Report(ACD_STATUS_AVAILABLE);
    CallCenter_Logout();
    ACDLogin guest{"guest", "pw", false, false};
    // The new guest logs in while the agent's logout is still unanswered. The report that follows
    // would normally log the guest out, so the new login has to cancel that pending step;
    // otherwise a second request, with 0, would appear.
    CallCenter_Login(guest);
    Report(ACD_STATUS_LOGGED_OFF);
    EXPECT_THAT(Sip().Of(SIP_REQ_HOTELING), ElementsAre(IsMessage(SIP_REQ_HOTELING, 1, 0)));
}

TEST_F(Agent, ARememberedPasswordIsUsedAgainAndAnUnansweredGuestGetsNoAgent)
{
    Start({cfg::AccountEnableHoteling});
    // The first login stores "sesame". The second has an empty password and a user name of 120
    // characters, so it must take the stored password and fit the name into its field.
    for (ACDLogin login : {ACDLogin{"guest", "sesame", true}, {std::string(120, 'u'), "", true}})
        CallCenter_Login(login);
    // The field keeps 99 characters and a zero byte, not the full 100 that LoginBytes would allow,
    // hence the 99 here.
    EXPECT_EQ(BytesOf(Sip().Last(SIP_REQ_HOTELING)), LoginBytes(std::string(99, 'u'), "sesame"));
    EXPECT_TRUE(Hoteling_IsAutoLogin());
    EXPECT_THAT(Root().Read(cfg::AccountFile(0)), Not(HasSubstr("sesame")));

    // With an empty user name the login falls back on the stored user and password: "other" is
    // ignored, and the false flag does not switch the automatic login off.
    ACDLogin nobody{"", "other", false};
    EXPECT_TRUE(CallCenter_Login(nobody));
    EXPECT_EQ(BytesOf(Sip().Last(SIP_REQ_HOTELING)), LoginBytes(std::string(99, 'u'), "sesame"));
    EXPECT_TRUE(Hoteling_IsAutoLogin());
    std::string strUser;
    Hoteling_GetUserId(strUser);
    // The name is shortened only in the message; the stored one keeps all 120 characters.
    EXPECT_EQ(strUser, std::string(120, 'u'));

    // Three logins were sent, but the unanswered wait is reported once. An answer that arrives
    // after the timeout no longer brings the agent in, even when the one-second wait has passed.
    Advance(5000);
    EXPECT_EQ(Notifications().Count(HOTELING_NOTIFY_TIMEOUT), 1U);
    Post(PHONE_MSG_HOTELING_STATUS, 1, 0);
    Advance(1000);
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Agent, ComesAndGoesWithItsAccount)
{
    Start({cfg::AccountEnableHoteling, cfg::AccountEnableCallInfo});
    Report(ACD_STATUS_AVAILABLE);
    // Losing the registration asks for the agent's logoff and reports status 0 without waiting for
    // the server.
    ReportLineState(0, LS_REGISTER_FAIL);
    EXPECT_THAT(Requests(), ElementsAre("loggedOff"));
    EXPECT_THAT(Notifications().Last(ACD_NOTIFY_STATUS_CHANGED), IsMessage(ACD_NOTIFY_STATUS_CHANGED, 0, 0));
    EXPECT_EQ(Get_ACDType(), ACD_TYPE_NONE);
    // The expression is false only if all three are false: both features are off and a login is
    // refused.
    EXPECT_FALSE(CallCenter_IsHotelingOn() || CallCenter_IsCallInfoOn() || ACD_ReqLogin());
    // The logoff sent on the way out expects no answer, so no timeout may follow it.
    Advance(5000);
    EXPECT_EQ(Notifications().Count(ACD_NOTIFY_TIMEOUT), 0U);

    ReportLineState(0, LS_REGISTERED);
    EXPECT_EQ(Get_ACDType(), ACD_TYPE_BROADSOFT);
    EXPECT_TRUE(CallCenter_IsHotelingOn() && CallCenter_IsCallInfoOn());
}

TEST_F(Agent, CallRequestsGoWithTheCallOrAsOneOfTheirOwn)
{
    Start();
    WriteCodes("BWDispCode", {{"Code.1", "5"}, {"CodeName.1", "Sold"}});
    int nCallId = 42;
    SubMenuData request("disposition_code");
    // The request points at a local variable, which is set to 0 after both pages exist. The
    // messages must still carry 42, so each page has to take the number over when it is created
    // and not read the pointer later.
    request.m_pPageData = &nCallId;
    BaseUI_CreateSubPage(request);
    request.m_strAction = "emergency_escalation";
    BaseUI_CreateSubPage(request);
    nCallId = 0;
    // The escalation page was opened last and lies on top, so it takes the input first. Once it
    // has sent, the disposition page below it offers "Sold", which goes out as code 5.
    Enter("300");
    PressSoftKey("Send");
    Open("Sold");
    // An empty supervisor leaves the ";supervisor=" parameter out of the address altogether.
    CallCenter_EmergencyEscalation("", 42);
    CallCenter_OriginatedTrace(42);

    EXPECT_THAT(Sip().Of(SIP_REQ_INFO), Each(IsMessage(SIP_REQ_INFO, 42, 6)));
    EXPECT_THAT(Sip().Of(SIP_REQ_INFO),
                ElementsAre(ResultOf(BytesOf, AsExtra("sip:emergency-escalation@pbx.test;supervisor=300")),
                            ResultOf(BytesOf, AsExtra("sip:cc-disposition-code@pbx.test;code=5")),
                            ResultOf(BytesOf, AsExtra("sip:emergency-escalation@pbx.test")),
                            ResultOf(BytesOf, AsExtra("sip:customer-originated-trace@pbx.test"))));

    // With -1 there is no call to attach the code to, so it goes out as an INVITE of its own and
    // not as SIP_REQ_INFO.
    EXPECT_TRUE(CallCenter_SendDispCode("5", -1));
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE).ExtraText(), AllOf(HasSubstr("cc-disposition-code@"), HasSubstr(";code=5")));
    // Ends the session made by the first code before the second is sent. An empty code leaves out
    // ";code=", as an empty supervisor does above.
    talkLogic_ExitFocusSession();
    EXPECT_TRUE(CallCenter_SendDispCode("", -1));
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE).ExtraText(),
                AllOf(HasSubstr("cc-disposition-code@"), Not(HasSubstr(";code="))));
}

TEST_F(Agent, SupervisorsAreAppendedUpToTheFirstGap)
{
    Start();
    // The second entry has a name but no code, so Tom is not listed.
    WriteCodes("SupervisorInfo", {{"Code.1", "300"}, {"CodeName.1", "Sue"}, {"CodeName.2", "Tom"}});
    std::list<Supervisor> listSupervisors;
    // Calling twice shows that the list is added to and not replaced; a caller that reuses a list
    // must clear it first.
    ACD_GetSupervisorList(listSupervisors);
    ACD_GetSupervisorList(listSupervisors);
    EXPECT_THAT(listSupervisors, ElementsAre(FieldsAre("Sue", "300"), FieldsAre("Sue", "300")));
}

TEST_F(Agent, WithoutHostedFeaturesLogsInByPassword)
{
    Start({cfg::AccountEnableHoteling}, false);
    // Both requests belong to the hosted features and must be refused; the expression is false
    // only if each of them returns false.
    EXPECT_FALSE(ACD_ReqLogin() || CallCenter_OriginatedTrace(42));
    EXPECT_EQ(Get_ACDType(), ACD_TYPE_COSMOCOM);
    // The queue status can be dereferenced even without hosted features; its status is then
    // unknown.
    EXPECT_EQ(ACD_GetQueueStatus()->eStatus, QUEUE_STATUS_UNKNOWN);
    EXPECT_THAT(ACD_GetReasonMap(), IsEmpty());
    BaseUI_CreateSubPage("hoteling_login", 0);
    Enter("a1");
    MoveTo("Password");
    Enter("pw");
    PressSoftKey("Log In");
    // The same login page now sends the two 100-byte fields in SIP_REQ_ACD_STATE, with no guest
    // login before it.
    EXPECT_EQ(BytesOf(Sip().Last(SIP_REQ_ACD_STATE)), LoginBytes("a1", "pw"));

    Post(PHONE_MSG_ACD_STATUS_UPDATE, 0, 1);
    Post(PHONE_MSG_ACD_COSMOCOM_UPDATE, 0, 9);
    EXPECT_THAT(Notifications().InRange(ACD_NOTIFY_COSMOCOM_STATUS, ACD_NOTIFY_COSMOCOM_UPDATE),
                ElementsAre(IsMessage(ACD_NOTIFY_COSMOCOM_STATUS, 0, 1), IsMessage(ACD_NOTIFY_COSMOCOM_UPDATE, 0, 9)));

    CallCenter_Logout();
    EXPECT_THAT(Sip().Last(SIP_REQ_ACD_STATE), IsMessage(SIP_REQ_ACD_STATE, 0, ACD_ACTION_LOGGED_OFF));
    // The server's report of 0 completes the logout, and with hoteling switched on a guest logout
    // goes out too. It is the single hoteling request of the test, so no guest login was sent
    // earlier.
    Post(PHONE_MSG_ACD_STATUS_UPDATE, 0, 0);
    EXPECT_THAT(Sip().Of(SIP_REQ_HOTELING), ElementsAre(IsMessage(SIP_REQ_HOTELING, 0)));
}

} // namespace
