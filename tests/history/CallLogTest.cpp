/*
 * Follows calls from the moment they are logged to the lists, the notices on the screen, the
 * backlight and the XML file. Adding a call changes the log in memory at once and the file only
 * after a delay, so tests move the clock with Advance() before they read the file. The file has to
 * be written before StartPhone() where loading is tested. Listing the missed calls also has an
 * effect: it ends their notice, so the order of the checks matters.
 */
#include "../contacts/ContactsFixture.h"

#include <callcore/TalkLogic.h>
#include <dimmer/Backlight.h>
#include <lines/LineState.h>
#include <phonesupport/Spy.h>
#include <protocol/SipRequests.h>
#include <sundry/Status.h>

// Records which backlight events are switched on and off, in place of the real call.
SPY_ON(void, backlight_RegisterEvent, (BACK_LIGHT_TYPE eType, bool bOn), (eType, bOn))

namespace
{

constexpr char LOG_FILE[] = "/config/data/call_data.xml";
// From the first unsaved change to the write of the file.
constexpr int SAVE_DELAY_MS = 5000;

class CallLog : public ContactsFixture
{
protected:
    /// "off" when the status is not listed.
    static std::string StatusText(int nStatusId)
    {
        TopPhoneStateList list;
        list.nCountToGet = TopPhoneStateList::MAX_COUNT;
        CommonUnits_GetTopStateList(&list);
        const auto pState = std::ranges::find(list.arrState, nStatusId, &PhoneStateData::nId);
        return pState != std::end(list.arrState) ? pState->strText : "off";
    }

    // The latest record for the type decides: an event that was switched on and off again counts
    // as off, as does one that was never reported.
    static bool IsBacklightEventOn(BACK_LIGHT_TYPE eType)
    {
        const Names calls = Spy::Calls("backlight_RegisterEvent(" + std::to_string(eType));
        return !calls.empty() && calls.back().ends_with("true)");
    }

    // The remote number is the same for each call; a test that needs another one sets it
    // afterwards.
    static CallLogAddItemData CallOn(const std::string& strUser, CALL_TYPE eType, int nStartTime)
    {
        CallLogAddItemData call;
        call.eType = eType;
        call.iStartTime = nStartTime;
        call.strLocalUser = strUser;
        call.strLocalServer = SIP_SERVER;
        call.strRemoteNumber = "1001";
        return call;
    }
};

TEST_F(CallLog, ACallIsListedAtOnceAndSavedFiveSecondsLaterOrAtExit)
{
    StartPhone();
    Add("Ann", "1001");
    CallLogAddItemData call = CallOn("100", CALL_TYPE_DIALED, 77);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown below as 01:02:05.
    call.iDuration = 3725;
    call.strRemoteServer = "far.example";
    ASSERT_EQ(CallLog_AddLog(&call), 0);

    EXPECT_THAT(Logged(CALL_LOG_DIALED), ElementsAre("Ann"));
    CallLogDetailData detail;
    // The digit in the action picks the list. The dialed call is found in list 3, and the same
    // index in list 4 has nothing to show.
    ASSERT_TRUE(Calls().GetLogDetailByClickAction(&detail, "OpenSubPage(call_log_3)", 0));
    EXPECT_EQ(detail.m_strDuration, "01:02:05");
    EXPECT_FALSE(Calls().GetLogDetailByClickAction(&detail, "OpenSubPage(call_log_4)", 0));
    EXPECT_EQ(CallLog_GetLastOutCall(), "1001");

    // The delay runs from the first change. The second call comes 1 ms before its end and does not
    // put it off, so both are in the file 1 ms later.
    Advance(SAVE_DELAY_MS - 1);
    LogCall(CALL_TYPE_RECEIVED, "1002");
    EXPECT_FALSE(DeviceFiles::Exists(LOG_FILE));
    Advance(1);
    EXPECT_THAT(
        Root().Read(LOG_FILE),
        AllOf(HasSubstr(R"(<item type="1" born_tick="77" local_sip_name="100" local_sip_server="sip.example.com" )"
                        R"(remote_display_name="Ann" remote_sip_name="1001" remote_sip_server="far.example" )"
                        R"(duration="3725" />)"),
              HasSubstr("1002")));
    EXPECT_EQ(CallLog_GetLastNewInCall(), "1002");

    // Stopping the phone writes what is still unsaved, without waiting for the delay.
    LogCall(CALL_TYPE_MISSED, "1003");
    StopPhone();
    EXPECT_THAT(Root().Read(LOG_FILE), HasSubstr("1003"));
}

TEST_F(CallLog, LoadingOrdersTheCallsAndSkipsUnknownTypes)
{
    // The order in the file is not the order of the list. A call without a time goes last, and
    // calls with the same time, 5 here, keep their order in the file. Items with no type or with
    // type 5 are skipped.
    Root().Write(LOG_FILE, R"(<root_call_log>
        <item type="2" remote_sip_name="timeless"/><item type="3" born_tick="5" remote_sip_name="first"/>
        <item type="1" born_tick="9" remote_sip_name="1" remote_display_name="newest"/>
        <item type="4" born_tick="5" remote_sip_name="second"/>
        <item born_tick="7" remote_sip_name="x"/><item type="5" born_tick="7" remote_sip_name="x"/></root_call_log>)");
    StartPhone();
    EXPECT_EQ(Calls().GetLogCountByClickAction(CallLogListAction(CALL_LOG_MISSED)), 0);
    EXPECT_THAT(Logged(), ElementsAre("newest", "first", "second", "timeless"));
}

TEST_F(CallLog, AFailedSaveIsTriedAgainAndADamagedFileIsKept)
{
    // Cut off in the middle of an item, so it cannot be parsed. The phone starts all the same and
    // goes on logging.
    Root().Write(LOG_FILE, "<root_call_log><item");
    StartPhone();
    LogCall(CALL_TYPE_DIALED, "1001");
    // The save that falls due in this time fails, and so does the direct one. The call stays in
    // memory, and another delay later it is written without a new change to cause it.
    SetWritable(false);
    Advance(SAVE_DELAY_MS);
    EXPECT_FALSE(Calls().SaveToFile());

    SetWritable(true);
    Advance(SAVE_DELAY_MS);
    EXPECT_THAT(Root().Read(LOG_FILE), HasSubstr("1001"));
    // The unreadable file is set aside under another name before the new log takes its place.
    EXPECT_EQ(Root().Read(LOG_FILE + std::string(".damaged")), "<root_call_log><item");
}

TEST_F(CallLog, SettingsDecideWhatIsLogged)
{
    AddAccount(0, "100");
    configParser_SetAccountInt(cfg::AccountMissCallLog, 0, 0);
    StartPhone();

    // The account "100" does not log missed calls but does log received ones. "999" belongs to no
    // account, so no setting holds its missed call back. Paging and unknown types are refused in
    // any case.
    const std::tuple<const char*, CALL_TYPE, int> cases[] = {
        {"100", CALL_TYPE_MISSED, -1}, {"999", CALL_TYPE_MISSED, 0},   {"100", CALL_TYPE_RECEIVED, 0},
        {"100", CALL_TYPE_PAGING, -1}, {"100", CALL_TYPE_UNKNOWN, -1},
    };
    for (const auto& [pszUser, eType, nResult] : cases)
        EXPECT_EQ(Calls().AddLog(CallOn(pszUser, eType, 1)), nResult) << pszUser << " " << eType;
    // The switch for the whole log refuses dialed calls too, so only the two accepted above
    // remain.
    configParser_SetConfigInt(cfg::SaveCallLogSwitch, 0);
    EXPECT_EQ(LogCall(CALL_TYPE_DIALED, "1"), -1);
    EXPECT_THAT(Logged(), SizeIs(2));
}

TEST_F(CallLog, EachTypeKeepsItsHundredNewestAndAllCanBePaged)
{
    StartPhone();
    LogCall(CALL_TYPE_RECEIVED, "oldest");
    // Makes 101 missed calls, one more than is kept. "0" drops out and "1" becomes the last, while
    // the older received call stays, because the limit holds for each type on its own.
    for (int i = 0; i <= 100; ++i)
        LogCall(CALL_TYPE_MISSED, std::to_string(i));
    EXPECT_EQ(StatusText(PS_MISSED_CALLS), "100");

    CallLogSimpleListData page;
    // Index 100 is the last of the 101 calls in the list of all types, so the page holds one row.
    page.m_nIndexFrom = 100;
    ASSERT_TRUE(Calls().GetLogListByClickAction(&page, CallLogListAction(CALL_LOG_ALL)));
    EXPECT_THAT(page.m_listData, ElementsAre(Field(&CallLogSimpleData::m_strName, "oldest")));
    EXPECT_EQ(page.m_nTotalCount, 101);
    EXPECT_EQ(Logged(CALL_LOG_MISSED).back(), "1");
}

TEST_F(CallLog, MissedCallsStayOnShowUntilTheyAreListed)
{
    StartPhone();
    LogCall(CALL_TYPE_MISSED, "1002", "Bob");
    LogCall(CALL_TYPE_MISSED, "1001", "Ann");
    LogCall(CALL_TYPE_MISSED, "1011", "Ann");
    EXPECT_EQ(StatusText(PS_MISSED_CALLS), "3");
    EXPECT_TRUE(IsBacklightEventOn(BACKLIGHT_MISSED_CALL));

    LogCall(CALL_TYPE_MISSED, "7");
    LogCall(CALL_TYPE_MISSED, "8");
    MissedNotifyListData callers;
    ASSERT_TRUE(Calls().GetMissedNotifyList(&callers));
    // Calls are joined by name: Ann's two numbers make one row with the newer number and a count
    // of 2. Callers without a name stay apart.
    EXPECT_THAT(callers.m_listData, ElementsAre(FieldsAre("", "8", 1), FieldsAre("", "7", 1),
                                                FieldsAre("Ann", "1011", 2), FieldsAre("Bob", "1002", 1)));

    // Takes Bob's call out of the notice but not out of the log, where it is still listed below.
    RemoveMissedDirtyByNumber("1002");
    // The list runs 8, 7, Ann, Ann, Bob. Indexes 2 and 0 remove Ann's newer call and 8, and index
    // 9, past the end, is passed over. With Bob no longer counted, 2 are left.
    ASSERT_TRUE(Calls().RemoveLogList(CallLogListAction(CALL_LOG_MISSED), {2, 0, 9}));
    // Listing another type leaves the notice as it is; listing the missed calls two lines below
    // ends it.
    Logged(CALL_LOG_RECEIVED);
    EXPECT_EQ(StatusText(PS_MISSED_CALLS), "2");
    EXPECT_THAT(Logged(CALL_LOG_MISSED), ElementsAre("7", "Ann", "Bob"));
    EXPECT_EQ(StatusText(PS_MISSED_CALLS), "off");
    EXPECT_FALSE(IsBacklightEventOn(BACKLIGHT_MISSED_CALL));
}

TEST_F(CallLog, ForwardedCallsNameTheirTargetForUpTo21Callers)
{
    StartPhone();
    for (int i = 0; i < 25; ++i)
    {
        CallLogAddItemData call = CallOn("100", CALL_TYPE_FORWARDED, i);
        call.strRemoteNumber = std::to_string(i);
        call.strForwardNumber = std::to_string(900 + i);
        CallLog_AddLog(&call);
    }
    // Added after the calls, so the name of the target is looked up when the notice is read.
    Add("Desk", "924");

    ForwardedNotifyList callers;
    ASSERT_TRUE(Calls().GetForwardedNotifyList(&callers));
    // The newest callers are kept, 24 down to 4, which makes 21. The status still counts all 25
    // calls.
    ASSERT_THAT(callers.m_listData, SizeIs(21));
    EXPECT_THAT(callers.m_listData.front(), FieldsAre("", "Desk", "24", 1));
    EXPECT_THAT(callers.m_listData.back(), FieldsAre("", "904", "4", 1));
    EXPECT_EQ(StatusText(PS_FORWARDED_CALLS), "25");
    EXPECT_TRUE(IsBacklightEventOn(BACKLIGHT_FORWARDED_CALL));
}

TEST_F(CallLog, ARequestFromOutsideEmptiesTheLog)
{
    StartPhone();
    for (const CALL_TYPE eType : {CALL_TYPE_DIALED, CALL_TYPE_RECEIVED, CALL_TYPE_MISSED, CALL_TYPE_FORWARDED})
        LogCall(eType, "1001");
    // Lets the file be written first, so that the checks can tell memory, emptied at once, from
    // the file, which follows after the delay.
    Advance(SAVE_DELAY_MS);

    Post(BROAD_MSG_CONFIG_CHANGE, ST_CLEAR_CALLLOG);
    EXPECT_EQ(StatusText(PS_MISSED_CALLS) + StatusText(PS_FORWARDED_CALLS), "offoff");
    EXPECT_THAT(Logged(), IsEmpty());
    EXPECT_THAT(Root().Read(LOG_FILE), HasSubstr("<item"));
    Advance(SAVE_DELAY_MS);
    EXPECT_THAT(Root().Read(LOG_FILE), HasSubstr("<root_call_log />"));
}

TEST_F(CallLog, RedialSkipsAnAccountThatCannotBeUsed)
{
    AddAccount(1, "101");
    AddAccount(2, "102");
    StartPhone();
    EXPECT_EQ(CallLog_GetLastOutCallAccountID(), -1);
    Calls().AddLog(CallOn("101", CALL_TYPE_DIALED, 1));
    Calls().AddLog(CallOn("102", CALL_TYPE_DIALED, 2));
    EXPECT_EQ(CallLog_GetLastOutCallAccountID(), 2);

    ReportLineState(2, LS_REGISTER_FAIL);
    // The newest call in the list of all belongs to account 2, which has just failed to register,
    // so no session starts.
    Calls().RedialNumberByClickAction(CallLogListAction(CALL_LOG_ALL));
    EXPECT_FALSE(talkLogic_SessionExist());
    // From the dialed list the redial passes over that call and takes the one before it, on
    // account 1.
    Calls().RedialNumberByClickAction(CallLogListAction(CALL_LOG_DIALED));
    EXPECT_EQ(SipClient(1).Received().Count(SIP_REQ_INVITE), 1U);
}

} // namespace
