/*
 * Tests how a call is placed: how dialled text becomes a target and an account, how dial plan,
 * area code and block rules act on it, and what is logged and kept for redial. Most tests dial a
 * number and reduce the result to one string, either the INVITE's account and target or the reason
 * why no call went out. Rules are written to files and take effect when the phone is told that the
 * setting has changed. Account 0 is on pbx.example, account 1 on other.example, and calls that go
 * directly to an address use client 6.
 */
#include "CallFixture.h"

#include <board/BoardSimulator.h>
#include <kva/DeviceFiles.h>

namespace
{

constexpr char DIAL_PLAN[] = "/config/data/DialPlan.xml";
constexpr char DIAL_BLOCK[] = "/config/data/DialBlock.xml";

class PlacementTest : public CallFixture
{
protected:
    // The message box is off, so calls that the server asks for go out without the user allowing
    // them first.
    void Configure() override
    {
        AddAccount(1, "101", "other.example");
        configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 0);
    }

    // The file has to be written before the broadcast, since that is what makes the phone read it.
    void SetRules(const char* pszFile, int iSection, const std::string& strXml)
    {
        Root().Write(pszFile, strXml);
        Broadcast(BROAD_MSG_CONFIG_CHANGE, iSection);
    }

    /// "account target" of the one INVITE so far, or else the reason on the finished screen. Ends the call.
    std::string Outcome()
    {
        // Looks at all clients, so a call on the wrong account shows in the string. If two INVITEs
        // went out, their texts would run together and match no expected outcome.
        Pump();
        std::string strOutcome = FocusedState() == SESSION_FINISHED ? FocusedData<DataCallFinished>().strText : "";
        for (int iAccount = 0; iAccount < SIP_CLIENT_COUNT; ++iAccount)
        {
            for (const msgObject& invite : Sip(iAccount).Of(SIP_REQ_INVITE))
                strOutcome += std::to_string(iAccount) + ' ' + invite.ExtraText();
            // Cleared so that the next outcome holds the INVITE of its own call only.
            Sip(iAccount).Clear();
        }
        talkLogic_ExitFocusSession();
        return strOutcome;
    }

    // The result of talkLogic_CallOut is left aside: a call that is refused shows through the
    // reason on its finished screen.
    std::string Dial(const std::string& strNumber, int iAccountID = 0, const CallOut_Param* pParam = nullptr)
    {
        talkLogic_CallOut(strNumber, "", iAccountID, pParam);
        return Outcome();
    }
};

TEST_F(PlacementTest, DialledTextBecomesATargetOnTheRightAccount)
{
    // The last character of the filter is a dash that takes several bytes in UTF-8, so the filter
    // has to work by characters. It turns (059) 2-1–2 into 059212.
    configParser_SetConfigString(cfg::CallNumFilter, "-() –");
    const struct
    {
        const char* pszDialed;
        int iAccountID;
        const char* pszOutcome;
        const char* pszRedial;
    } CASES[] = {
        {"(059) 2-1–2", 0, "0 sip:059212@pbx.example", "059212"},
        {"200", 1, "1 sip:200@other.example", "200"},
        {"200", 5, "0 sip:200@pbx.example", "200"},
        {"200@pbx.example", 0, "0 sip:200@pbx.example", "200"},
        {"200@far*example", 0, "0 sip:200@far.example", "200@far.example"},
        {"sip:200@other.example", -1, "1 sip:200@other.example", "200"},
        {"@200", 0, "0 @200", "@200"},
        {"192*168*1*20", 0, "6 sip:192.168.1.20@192.168.1.20:5060", "192.168.1.20"},
        {"10.0.0.1:5070", 0, "6 sip:10.0.0.1@10.0.0.1:5070", "10.0.0.1"},
        {"10.0.0.2@pbx.example", 0, "6 sip:10.0.0.2@10.0.0.2:5060", "10.0.0.2"},
    };
    // Account 5 falls back to account 0, and -1 lets the domain choose the account. A star stands
    // for a dot in a domain or an address. The phone's own domains are left out of the redial
    // number, while far.example stays in it.
    for (const auto& test : CASES)
    {
        EXPECT_EQ(Dial(test.pszDialed, test.iAccountID), test.pszOutcome) << test.pszDialed;
        EXPECT_EQ(configParser_GetConfigString(cfg::RedialNumber), test.pszRedial);
    }
}

// The conditions add up from step to step. With no account registered, the call still goes out
// through client 6 but is logged under account 100; with direct calls off as well, it fails for
// want of an account.
TEST_F(PlacementTest, ACallThatCannotGoOutSaysWhy)
{
    EXPECT_FALSE(talkLogic_CallOut(""));
    EXPECT_FALSE(talkLogic_CallOut(std::string(128, '1')));

    ReportLineState(0, LS_REGISTER_FAIL);
    ReportLineState(1, LS_REGISTER_FAIL);
    EXPECT_EQ(Dial("200"), "6 sip:200@pbx.example");
    EXPECT_THAT(CallLog(), ElementsAre(Field(&CallLogAddItemData::strLocalUser, "100")));

    configParser_SetConfigInt(cfg::EnableDirectIPCall, 0);
    EXPECT_EQ(Dial("200"), REASON_INVALID_ACCOUNT);
    talkLogic_EnterPredialUI('2');
    EXPECT_EQ(Outcome(), REASON_INVALID_ACCOUNT);
    talkLogic_EnterPredialUI('#');
    EXPECT_EQ(FocusedState(), SESSION_PREDIAL) << "a service code needs no account";
    talkLogic_ExitFocusSession();

    BoardSimulator::Inputs board;
    board.bCableConnected = false;
    BoardSimulator::SetInputs(board);
    // The accounts are still unregistered here, so this also shows that a missing network is
    // reported ahead of a missing account.
    EXPECT_EQ(Dial("200"), REASON_NETWORK_UNAVAILABLE);
}

// A rule must match the whole number: 1x takes 12 but not 123, which goes on to the second rule. A
// number that a rule has rewritten gets no area code, although 5000 has a length that would
// qualify.
TEST_F(PlacementTest, TheFirstMatchingRuleRewritesTheNumberOrElseTheAreaCode)
{
    configParser_SetConfigString(cfg::AreaCode, "0592");
    configParser_SetConfigInt(cfg::AreaCodeMinLen, 3);
    configParser_SetConfigInt(cfg::AreaCodeMaxLen, 4);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_AREA_CODE);
    SetRules(DIAL_PLAN, ST_DIAL_PLAN, R"xml(<dialrule>
        <Data Prefix="1x" Replace="5000"/> <Data Prefix="1." Replace="6000"/>
        <Data Prefix="*(xx)" Replace="7$1" LineID="x,2"/> <Data Prefix="3x" Replace="$9"/>
        <Data Prefix="4x"/> <data Prefix="5x" Replace="1"/> <Data Prefix="(" Replace="1"/>
    </dialrule>)xml");

    // 200 has 3 digits and gets the area code, while 20000 is too long. A group that does not
    // exist, a missing replacement, an element in lower case and a broken pattern each leave the
    // number alone.
    const std::pair<const char*, const char*> CASES[] = {
        {"12", "5000"}, {"123", "6000"}, {"110", "110"},     {"*42", "0592*42"}, {"31", "31"},
        {"41", "41"},   {"51", "51"},    {"200", "0592200"}, {"20000", "20000"},
    };
    talkLogic_CallOut("12");
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE), IsMessage(SIP_REQ_INVITE, _, 1));
    EXPECT_EQ(Outcome(), "0 sip:5000@pbx.example");
    for (const auto& [pszDialed, pszCalled] : CASES)
        EXPECT_EQ(Dial(pszDialed), "0 sip:" + std::string(pszCalled) + "@pbx.example");
    // Line numbers in a rule count from 1, so LineID 2 is account 1. There *42 becomes 7 and the
    // captured 42, while on account 0 the rule is passed over.
    EXPECT_EQ(Dial("*42", 1), "1 sip:742@other.example");

    CallOut_Param asDialed;
    asDialed.bFormatNumber = false;
    EXPECT_EQ(Dial("12", 0, &asDialed), "0 sip:12@pbx.example");
}

TEST_F(PlacementTest, BlockedNumbersAreNotCalledUnlessTheyAreEmergencies)
{
    SetRules(DIAL_BLOCK, ST_BLOCK_OUT,
             R"(<dialblock><data rule="9."/><data rule="8" lines="2"/><Data rule="7."/><data Rule="6."/></dialblock>)");
    talkLogic_CallOut("900");
    // The screen is checked before Outcome, which closes it.
    EXPECT_EQ(ShownDialog(), DLG_FINISHED);
    EXPECT_EQ(Outcome(), REASON_FORBIDDEN_NUMBER);
    EXPECT_EQ(Dial("999"), "0 sip:999@pbx.example");
    EXPECT_EQ(Dial("8"), "0 sip:8@pbx.example");
    EXPECT_EQ(Dial("8", 1), REASON_FORBIDDEN_NUMBER);
    EXPECT_EQ(Dial("700"), "0 sip:700@pbx.example") << "names are matched with their case";
    EXPECT_EQ(Dial("600"), "0 sip:600@pbx.example");
}

// A file that is cut short or has another root element yields no rules, and it must not be
// replaced by the default, since the user's text would be lost.
TEST_F(PlacementTest, MissingRuleFilesAreCreatedAndUnreadableOnesKept)
{
    DeviceFiles::Remove(DIAL_PLAN);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_DIAL_PLAN);
    EXPECT_THAT(Root().Read(DIAL_PLAN), HasSubstr("<dialrule"));

    for (const char* pszXml :
         {R"(<dialrule><Data Prefix="1" Replace="2"/>)", R"(<x><Data Prefix="1" Replace="2"/></x>)"})
    {
        SetRules(DIAL_PLAN, ST_DIAL_PLAN, pszXml);
        EXPECT_EQ(Dial("1"), "0 sip:1@pbx.example");
        EXPECT_EQ(Root().Read(DIAL_PLAN), pszXml);
    }
}

// The number has no 2 or 3 at its end, so the pattern cannot match. Its nested repeats let a
// backtracking matcher split 100 ones in an exponential number of ways before it gives up. The
// call has to go out as if no rule matched.
TEST_F(PlacementTest, ARuleThatBacktracksWithoutEndDoesNotHangThePhone)
{
    SetRules(DIAL_BLOCK, ST_BLOCK_OUT, R"(<dialblock><data rule="((1+)+1+)+[23]"/></dialblock>)");
    const std::string strNumber(100, '1');
    EXPECT_EQ(Dial(strNumber), "0 sip:" + strNumber + "@pbx.example");
}

// The options stand in a fixed order behind the target, each with a semicolon in front.
TEST_F(PlacementTest, OptionsFollowTheTargetInOrder)
{
    CallOut_Param param;
    param.iBLFIndex = 3;
    param.strLocalNumber = "200";
    param.strCode = "12";
    talkLogic_CallOut("300", "", 0, &param);
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE), IsMessage(SIP_REQ_INVITE, Gt(10), 1 + 32 + 128));
    EXPECT_EQ(Outcome(), "0 sip:300@pbx.example;BLF-Index=3;local_number=200;code=12");
}

// The scheme and the phone's own domain are taken off the text put on the screen. The call then
// uses the dial screen's session instead of opening a second one, so the count stays 1.
TEST_F(PlacementTest, AnOpenDialScreenPlacesTheCallItself)
{
    talkLogic_EnterDialUI("sip:200@pbx.example");
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "200");
    Call("300");
    EXPECT_EQ(SessionCount(), 1);

    talkLogic_EnterDialUI("");
    EXPECT_EQ(FocusedState(), SESSION_CONNECTING) << "no dial screen opens beside a call that is being set up";
}

TEST_F(PlacementTest, TheServerAsksForCalls)
{
    EXPECT_EQ(Send(PHONE_MSG_MAKE_CALL, 0, 2, AsExtra("1234&local_number=200")), 1);
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE), IsMessage(SIP_REQ_INVITE, _, 133));
    EXPECT_EQ(Outcome(), "0 sip:1234@pbx.example;local_number=200");

    configParser_SetConfigString(cfg::DisplayNameValue, "Desk");
    const struct
    {
        int iCode;
        std::string strText;
        const char* pszOutcome;
        const char* pszName;
    } CASES[] = {
        {101, "1234", "1 sip:1234@other.example", "Desk"},
        {1101, "1234", "1 sip:1234@other.example", "Desk"},
        {99, "1234", "0 sip:1234@pbx.example", "Desk"},
        {-1, "sip:5@other.example&specify_number=101", "1 sip:5@other.example", "5"},
        {0, "5@far.example", "0 sip:5@far.example", "5@far.example"},
        {10001, "1234", "", ""},
        {0, std::string(100, '1'), "", ""},
        {0, "", "", ""},
    };
    // Codes 101 and 1101 both lead to account 1, 99 to account 0, and 10001 to no call. The
    // message returns 1 even where nothing is dialled, so the outcome has to be checked as well.
    for (const auto& test : CASES)
    {
        // Emptied before each case, so that an empty name afterwards shows that a refused request
        // wrote nothing.
        configParser_SetConfigString(cfg::RedialName, "");
        EXPECT_EQ(Send(PHONE_MSG_MAKE_CALL, test.iCode, 0, AsExtra(test.strText)), 1);
        EXPECT_EQ(Outcome(), test.pszOutcome) << test.iCode << ' ' << test.strText;
        EXPECT_EQ(configParser_GetConfigString(cfg::RedialName), test.pszName);
    }

    Post(PHONE_MSG_DIAL_NUMBER, 1, 1, AsExtra("300"));
    EXPECT_EQ(Outcome(), "1 sip:300@other.example");

    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
    EXPECT_EQ(Send(PHONE_MSG_MAKE_CALL, 0, 1, AsExtra("1234")), 1);
    EXPECT_EQ(Outcome(), "") << "the user has to allow it first";
}

// The password is the 4 digits after the prefix 9. In 987650200 that is 8765, so the log and the
// call's record show 9****0200, while the INVITE has to carry the number in full.
TEST_F(PlacementTest, APasswordReachesOnlyTheInvite)
{
    configParser_SetConfigInt(cfg::EnablePSWDial, 1);
    configParser_SetConfigString(cfg::PSWDialPrefix, "9");
    configParser_SetConfigInt(cfg::PSWDialLength, 4);
    SetRules(DIAL_PLAN, ST_DIAL_PLAN, R"xml(<dialrule><Data Prefix="9(.)1" Replace="00$1"/></dialrule>)xml");
    Forget();

    Send(PHONE_MSG_MAKE_CALL, 0, 1, AsExtra("987650200"));
    EXPECT_EQ(Outcome(), "0 sip:987650200@pbx.example");
    EXPECT_THAT(CallLog(), ElementsAre(AllOf(Field(&CallLogAddItemData::strRemoteNumber, "9****0200"),
                                             Field(&CallLogAddItemData::strRemoteName, "9****0200"))));
    EXPECT_TRUE(Log().Contains("CallOut (sip:9****0200@pbx.example)"));
    EXPECT_FALSE(Log().Contains("8765"));

    // The rule captures 8765020 between the 9 and the last 1 and puts 00 in front. The hidden
    // digits move with the rewriting: 008765020 is logged as 00****020.
    EXPECT_EQ(Dial("987650201"), "0 sip:008765020@pbx.example");
    EXPECT_TRUE(Log().Contains("[9****0201]-->[00****020]"));
    EXPECT_FALSE(Log().Contains("8765"));
}

// The switch stops the entries of the call log. The numbers for redial and call return are still
// stored, and the event of a missed call is still raised.
TEST_F(PlacementTest, WithTheLogSwitchedOffTheLastPartiesAreStillKept)
{
    configParser_SetConfigInt(cfg::SaveCallLogSwitch, 0);
    EXPECT_EQ(Dial("200"), "0 sip:200@pbx.example");
    EXPECT_EQ(configParser_GetConfigString(cfg::RedialNumber), "200");

    Ring(77, "300");
    RemoteHangUp(77);
    Advance(3000);
    EXPECT_EQ(configParser_GetConfigString(cfg::CallReturnNumber), "300");
    EXPECT_THAT(ActionUrlEvents(), Contains(ACTION_URL_MISSED_CALL));
    EXPECT_THAT(CallLog(), IsEmpty());
}

TEST_F(PlacementTest, APickupIsLoggedAsTheCallThatItAnswered)
{
    CallOut_Param pickup;
    pickup.eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
    // Returns the id of the call just placed, read from its INVITE, so that the replies below can
    // be addressed to it.
    const auto pickUp = [&] {
        talkLogic_CallOut("*97201", "", 0, &pickup);
        return Sip().Last(SIP_REQ_INVITE).SignedWParam();
    };

    // A pickup that fails answered no call, so it leaves no entry.
    Post(PHONE_MSG_CALL_FAIL, pickUp(), 404, AsExtra("Not Found"));
    Advance(3000);
    EXPECT_THAT(CallLog(), IsEmpty());

    const int iCallID = pickUp();
    Establish(iCallID);
    // Names the party whose call was picked up. That number, not the dialled *97201, is kept for
    // call return, and the redial number stays empty because the user did not call anyone.
    Post(PHONE_MSG_CALLEE_ID, iCallID, 0, AsExtra(Party("555", "Cy")));
    Act(TALK_ACTION_CANCEL);
    EXPECT_THAT(CallLog(), ElementsAre(Field(&CallLogAddItemData::eType, CALL_TYPE_RECEIVED)));
    EXPECT_EQ(configParser_GetConfigString(cfg::CallReturnNumber), "555");
    EXPECT_EQ(configParser_GetConfigString(cfg::RedialNumber), "");
}

} // namespace
