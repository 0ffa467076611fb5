/*
 * Checks the call lists that CBSCallLogModel downloads from a hosted service, played here by a
 * local HttpServer with a login. Ask() is the way in: a source without a kept list starts a
 * download and gives NET_LIST_DOWNLOADING, while a kept list is copied to m_page and gives
 * NET_LIST_OK. Download() waits for the end and returns the result found in the
 * HOSTED_LOG_NOTIFY_LOADED notice, so Names() has to come after it or after WaitForWorkers().
 * Further tests cover limits, settings, time conversion and the page that shows the lists.
 */
#include <callcore/CallLogAddItemData.h>
#include <history/BSCallLogModel.h>
#include <history/CallLogApi.h>
#include <history/CallLogModel.h>
#include <historyview/CallLogUI.h>
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <testsupport/HttpServer.h>

using namespace testing;
using namespace NS_DIRECTORY;
using NS_CALLLOG::CBSCallLogModel;

// The spy lets a test make the start of a download fail.
SPY_ON(bool, TaskAction_ExecAction, (NS_TA::CTaskAction * pAction), (pAction))

namespace
{

// The bare path answers for calls of all kinds. For a single kind, "Placed" or "Missed" is added
// behind the closing slash.
const std::string kLogsPath = "/com.broadsoft.xsi-actions/v2.0/user/me/directories/CallLogs/";

// strHour takes two digits: "09" gives 09:00:30. The day is fixed, so entries differ in age by the
// hour alone.
std::string LogEntry(const std::string& strName, const std::string& strNumber, const std::string& strHour)
{
    return "<callLogsEntry><countryCode>49</countryCode><name>" + strName + "</name><phoneNumber>" + strNumber +
           "</phoneNumber><time>2024-07-01T" + strHour + ":00:30.000-05:00</time></callLogsEntry>";
}

class HostedCallLog : public PhoneFixture
{
protected:
    // The account's login must agree with the one the server requires. The settings are written
    // before StartPhone(), so the phone comes up with the hosted source configured.
    HostedCallLog()
    {
        m_server.RequireLogin("me", "secret");
        // By hour the order is missed (11), received (10), placed (09), which is not the order of
        // the answer. A list left unsorted would therefore be noticed.
        m_server.Serve(kLogsPath, "<?xml version='1.0'?><CallLogs><placed>" + LogEntry("Ann", "1001", "09") +
                                      "</placed><missed>" + LogEntry("UNAVAILABLE", "1002", "11") +
                                      "</missed><received>" + LogEntry("", "1003", "10") + "</received></CallLogs>");
        // Old comes before New, and a list of placed calls is expected to keep that order; newest
        // first is expected of the list of all calls.
        m_server.Serve(kLogsPath + "Placed",
                       "<placed>" + LogEntry("Old", "1", "08") + LogEntry("New", "2", "12") + "</placed>");

        AddAccount(0, "100");
        configParser_SetConfigInt(cfg::BSFTActive, 1);
        configParser_SetConfigInt(cfg::NetworkCalllogSwitch, 1);
        configParser_SetAccountString(cfg::AccountBroadsoftXSIServerType, 0, "http");
        configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "127.0.0.1");
        configParser_SetAccountInt(cfg::AccountBroadsoftXSIPort, 0, m_server.Port());
        configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "me");
        configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "secret");
        StartPhone();
        EXPECT_TRUE(WaitForWorkers());
    }

    // The number in the action is one above the source's value, so value 0 asks for
    // broadsoft_calllog_1. m_page is reset so that lines of an earlier request do not count again.
    // With bDropLists the kept lists are given up and a new download starts.
    int Ask(HOSTED_LOG_SOURCE eSource, bool bDropLists = false)
    {
        m_page.Reset();
        return CBSCallLogModel::GetInstance()->GetLogListByClickAction(
            &m_page, "OpenSubPage(broadsoft_calllog_" + std::to_string(eSource + 1) + ")", {}, bDropLists);
    }

    /// The `lParam` that ends the download.
    intptr_t Download(HOSTED_LOG_SOURCE eSource, bool bDropLists = false)
    {
        // Earlier records go first, so that Last() finds the notice of this download. Without
        // bDropLists the source must have no kept list, or Ask() would return NET_LIST_OK.
        ClearRecords();
        EXPECT_EQ(Ask(eSource, bDropLists), NET_LIST_DOWNLOADING);
        EXPECT_TRUE(WaitForWorkers());
        return Notifications().Last(HOSTED_LOG_NOTIFY_LOADED).lParam;
    }

    std::vector<std::string> Names(HOSTED_LOG_SOURCE eSource)
    {
        EXPECT_EQ(Ask(eSource), NET_LIST_OK);
        std::vector<std::string> vecNames;
        for (const CallLogSimpleData& line : m_page.m_listData)
            vecNames.push_back(line.m_strName);
        return vecNames;
    }

    HttpServer m_server;
    CallLogSimpleListData m_page;
};

} // namespace

TEST_F(HostedCallLog, AllCallsComeNewestFirstAndClearTheMissedNotice)
{
    // A missed call in the phone's own log, for the fixture's account, makes the notice that
    // unseen() counts.
    CallLogAddItemData missed;
    missed.eType = CALL_TYPE_MISSED;
    missed.strRemoteNumber = "1002";
    missed.strLocalUser = "100";
    missed.strLocalServer = SIP_SERVER;
    CallLog_AddLog(&missed);
    const auto unseen = [] {
        return NS_CALLLOG::CCallLogModel::GetInstance()->GetLogCountByClickAction(CallLogListAction(CALL_LOG_MISSED));
    };

    EXPECT_EQ(Download(HOSTED_LOG_PLACED), HOSTED_LOAD_OK);
    EXPECT_THAT(Names(HOSTED_LOG_PLACED), ElementsAre("Old", "New"));
    // The placed list contains no missed calls, so the notice stays until the list of all calls is
    // fetched.
    EXPECT_EQ(unseen(), 1);

    EXPECT_EQ(Download(HOSTED_LOG_ALL), HOSTED_LOAD_OK);
    // The name "UNAVAILABLE" and the empty name are both replaced by the number.
    EXPECT_THAT(Names(HOSTED_LOG_ALL), ElementsAre("1002", "1003", "Ann"));
    EXPECT_EQ(m_page.m_listData.front().m_eType, CALL_TYPE_MISSED);
    EXPECT_EQ(m_page.m_listData.back().m_eType, CALL_TYPE_DIALED);
    EXPECT_EQ(unseen(), 0);
}

TEST_F(HostedCallLog, OverlappingAndCancelledDownloadsKeepTheListsApart)
{
    // Held answers keep the requests open side by side. Three are made and one is cancelled, so
    // two notices come, and both lists must be complete with 3 and 2 calls.
    m_server.Hold();
    Ask(HOSTED_LOG_ALL);
    Ask(HOSTED_LOG_PLACED);
    CBSCallLogModel::GetInstance()->CancelDownload();
    Ask(HOSTED_LOG_PLACED);
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(Notifications().Count(HOSTED_LOG_NOTIFY_LOADED), 2u);
    EXPECT_THAT(Names(HOSTED_LOG_ALL), SizeIs(3));
    EXPECT_THAT(Names(HOSTED_LOG_PLACED), SizeIs(2));

    // Nothing is on its way now, but the call still has an effect: the placed list was kept a
    // moment ago, and Download() expects to fetch it anew.
    CBSCallLogModel::GetInstance()->CancelDownload();
    Download(HOSTED_LOG_PLACED);
    EXPECT_THAT(Names(HOSTED_LOG_PLACED), SizeIs(2));
}

TEST_F(HostedCallLog, FailuresAreReportedAsSuch)
{
    // The good answer has to be last. A failed download leaves no list, so the next round
    // downloads again; after a good one the list is kept and Ask() would not start another.
    const std::pair<HttpReply, HostedLoadResult> cases[] = {{"<missed><callLogs", HOSTED_LOAD_FAILED},
                                                            {"<html/>", HOSTED_LOAD_FAILED},
                                                            {HttpReply::Status(404), HOSTED_LOAD_FAILED},
                                                            {HttpReply::Status(401), HOSTED_LOAD_UNAUTHORIZED},
                                                            {"<missed/>", HOSTED_LOAD_OK}};
    for (const auto& [reply, nOutcome] : cases)
    {
        m_server.Serve(kLogsPath + "Missed", reply);
        EXPECT_EQ(Download(HOSTED_LOG_MISSED), nOutcome) << reply.strBody;
    }
}

TEST_F(HostedCallLog, AnEndlessAnswerFillsEachKindOnlyToItsOwnBound)
{
    const auto calls = [](size_t uCount) {
        std::string strCalls;
        for (size_t uCall = 0; uCall < uCount; ++uCall)
            strCalls += "<callLogsEntry><phoneNumber>" + std::to_string(uCall) + "</phoneNumber></callLogsEntry>";
        return strCalls;
    };
    const auto kind = [&](const std::string& strKind, size_t uCount) {
        return "<" + strKind + ">" + calls(uCount) + "</" + strKind + ">";
    };
    // The maps are compared as a whole, so a kind that is missing from kept must have no calls.
    struct Answer
    {
        HOSTED_LOG_SOURCE eSource;
        std::string strBody;
        std::map<CALL_TYPE, size_t> kept;
    };
    const size_t uMost = HOSTED_LOG_MOST_CALLS_OF_A_KIND;
    // The short kinds behind a full one show that a reached bound does not end the reading. In the
    // split case the parts add up: were the bound 100, they would have 51 + 50 = 101 calls, one
    // too many.
    const Answer CASES[] = {
        {HOSTED_LOG_ALL,
         "<CallLogs>" + kind("placed", 3 * uMost) + kind("missed", 10) + kind("received", 10) + "</CallLogs>",
         {{CALL_TYPE_DIALED, uMost}, {CALL_TYPE_MISSED, 10}, {CALL_TYPE_RECEIVED, 10}}},
        // One past the bound, in two parts around a kind that is just full.
        {HOSTED_LOG_ALL,
         "<CallLogs>" + kind("missed", uMost / 2 + 1) + kind("placed", uMost) + kind("missed", uMost / 2) +
             kind("received", 10) + "</CallLogs>",
         {{CALL_TYPE_DIALED, uMost}, {CALL_TYPE_MISSED, uMost}, {CALL_TYPE_RECEIVED, 10}}},
        {HOSTED_LOG_MISSED, kind("missed", uMost + 1), {{CALL_TYPE_MISSED, uMost}}},
        // A kind the phone has no name for still has a bound.
        {HOSTED_LOG_ALL, "<CallLogs>" + kind("forwarded", uMost + 1) + "</CallLogs>", {{CALL_TYPE_UNKNOWN, uMost}}},
    };
    for (const Answer& answer : CASES)
    {
        m_server.Serve(answer.eSource == HOSTED_LOG_ALL ? kLogsPath : kLogsPath + "Missed", answer.strBody);
        // The lists are dropped because an earlier round may have left one for the same source.
        EXPECT_EQ(Download(answer.eSource, true), HOSTED_LOAD_OK);
        EXPECT_EQ(Ask(answer.eSource), NET_LIST_OK);
        std::map<CALL_TYPE, size_t> kept;
        for (const CallLogSimpleData& line : m_page.m_listData)
            ++kept[line.m_eType];
        EXPECT_EQ(kept, answer.kept) << answer.strBody.substr(0, 40);
        EXPECT_EQ(m_page.m_nTotalCount, static_cast<int>(m_page.m_listData.size())) << answer.strBody.substr(0, 40);
        // Download() clears the records, so the count belongs to this round. A kind that is
        // exactly full is not reported.
        EXPECT_EQ(Log().Count("the rest is left out"), 1u) << "once for the kind that was cut";
    }
}

TEST_F(HostedCallLog, ALoginWrittenIntoTheServerAddressStaysOutOfTheLog)
{
    // The address must still be logged, but without its login part. Looking for half of the word
    // also finds a login that was cut short.
    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "me:hushhush@127.0.0.1");
    CBSCallLogModel::GetInstance()->ReloadBSCallLogConfig();
    Download(HOSTED_LOG_PLACED);
    EXPECT_TRUE(Log().Contains("http://127.0.0.1:" + std::to_string(m_server.Port()) + kLogsPath));
    EXPECT_FALSE(Log().Contains("hush"));
}

TEST_F(HostedCallLog, ADownloadThatCouldNotStartIsStartedWhenAskedAgain)
{
    // A start that failed must not be remembered as a running download, or asking again would wait
    // for a notice that does not come.
    Spy::Replace("TaskAction_ExecAction", [](NS_TA::CTaskAction*) { return false; });
    EXPECT_EQ(Ask(HOSTED_LOG_PLACED), NET_LIST_FAILED);
    Spy::Replace("TaskAction_ExecAction",
                 [](NS_TA::CTaskAction* pAction) { return Spy::CallReal(&TaskAction_ExecAction, pAction); });
    EXPECT_EQ(Download(HOSTED_LOG_PLACED), HOSTED_LOAD_OK);
    EXPECT_THAT(Names(HOSTED_LOG_PLACED), ElementsAre("Old", "New"));
}

TEST_F(HostedCallLog, TheSwitchTakesTheSourcesAwayAndBringsThemBack)
{
    // The constructor left the switch at 1, so going off first makes both rounds a real change.
    for (const int nSwitch : {0, 1})
    {
        ClearRecords();
        configParser_SetConfigInt(cfg::NetworkCalllogSwitch, nSwitch);
        EXPECT_EQ(Send(BROAD_MSG_CONFIG_CHANGE, ST_NETWORK_CALLLOG), 1);
        EXPECT_EQ(Notifications().Count(HOSTED_LOG_NOTIFY_SOURCES_CHANGED), 1u);
        EXPECT_EQ(CallLog_IsBroadSoftCallLogConfigured(), nSwitch == 1);
    }
    // The switch is on again here; the missing password alone takes the source away.
    configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "");
    Send(BROAD_MSG_CONFIG_CHANGE, ST_BS_CALLLOG);
    EXPECT_EQ(Ask(HOSTED_LOG_ALL), NET_LIST_NO_HOSTED_SOURCE);
}

TEST(HostedCallTime, IsLocalTimeAlsoInSummer)
{
    // July in this zone is two hours ahead of UTC, so 12:00 is 10:00 UTC. The text counts as local
    // time although it ends in -05:00; applying that offset would give 17:00 UTC. With true the 30
    // seconds are kept, with false they are dropped.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    constexpr int kTenOClockUtc = 1719828000;
    EXPECT_EQ(CBSCallLogModel::TransformTime2Time_t("2024-07-01T12:00:30.000-05:00", true), kTenOClockUtc + 30);
    EXPECT_EQ(CBSCallLogModel::TransformTime2Time_t("2024-07-01T12:00:30", false), kTenOClockUtc);
}

TEST_F(HostedCallLog, ThePageSaysHowTheDownloadStandsAndCallsBack)
{
    configParser_SetConfigInt(cfg::BSCallLogAddCountryCode, 1);
    ASSERT_TRUE(CallLogUI_EnterBroadSoft(0, false, true));
    // The fixture serves nothing for missed calls alone, so this download fails.
    Open("Missed Calllog");
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(Texts(), Contains("Download failed"));
    PressSoftKey("Back");

    // Without the hold the answer could arrive before the loading text is looked for.
    m_server.Hold();
    Open("All Calllog");
    EXPECT_THAT(Texts(), Contains("Loading..."));
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    Shot("hosted-call-log");
    // The entry has country code 49 and number 1001. As BSCallLogAddCountryCode is on, +491001 is
    // dialled.
    Open("Ann");
    EXPECT_EQ(TopDialog(), "CDlgConnectUI");
    EXPECT_THAT(Texts(), Contains("+491001"));
}
