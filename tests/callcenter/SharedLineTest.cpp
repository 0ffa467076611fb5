/*
 * Feeds the phone reports about the appearances of a shared line and checks what follows: the lamp
 * of the line key, the first free appearance, the party shown, the seizing of an appearance and
 * the list of calls. Reports are built as text by Appearance and Idle and delivered by Notify,
 * while the effects are read from spies on the lamp functions, from the SIP client's record and
 * from the screen. Expected lamp states are produced by the phone's own lamp control, so a test
 * must take them before it posts the report under test, as both leave their calls in the same spy.
 */
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <callcore/CallInfo.h>
#include <callcore/TalkLogic.h>
#include <holdbay/CallParkApi.h>
#include <keypanel/DssKeyApi.h>
#include <keypanelview/DssKeyUI.h>
#include <lines/AccountManager.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <sharedline/SharedLineApi.h>

// These spies record the arguments as text after the function's name. Lamp relies on that form and
// on the key being the first argument.
SPY_ON(void, dsskeyUI_TurnOnLight,
       (int iKey, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int iPriority, int iExp),
       (iKey, eColor, eFlush, iPriority, iExp))
SPY_ON(void, dsskeyUI_TurnOffLight, (int iKey, int iExp), (iKey, iExp))
SPY_ON(void, dsskeyUI_TurnOnPageBtnLight,
       (int iKey, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int iPriority),
       (iKey, eColor, eFlush, iPriority))

using namespace testing;

namespace
{

class SharedLine : public PhoneFixture
{
protected:
    SharedLine()
    {
        // The account and its shared-line settings are written before the phone starts, and the
        // records are cleared last so that start-up traffic is not counted.
        AddAccount(0, "100");
        configParser_SetAccountString(cfg::AccountRegisterName, 0, "100");
        configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
        StartPhone();
        ClearRecords();
    }

    // Builds one entry, ending in ";appearance-index=1;appearance-state=held," for "1" and "held".
    // The closing comma separates entries, so results can simply be joined; the party is left out
    // when empty.
    static std::string Appearance(const std::string& strIndex, const std::string& strState,
                                  const std::string& strParty = "")
    {
        return "<sip:pbx>;appearance-index=" + strIndex + ";appearance-state=" + strState +
               (strParty.empty() ? "" : ";appearance-uri=" + strParty) + ",";
    }

    /// Appearances 1 to `nCount`, all free.
    static std::string Idle(int nCount)
    {
        std::string strText;
        for (int nIndex = 1; nIndex <= nCount; ++nIndex)
            strText += Appearance(std::to_string(nIndex), "idle");
        return strText;
    }

    void Notify(const std::string& strText) { Post(PHONE_MSG_SCA_CALLSTATUS_INFO, 0, 0, strText); }
    MessageRecord& Sip() { return SipClient(0).Received(); }

    /// What line key 0 was last told.
    static std::string Lamp()
    {
        std::string strLast;
        for (const std::string& strCall : Spy::Calls("dsskeyUI_Turn"))
        {
            // The "(0," in both prefixes limits the search to key 0 and also shuts out the page
            // button's calls, which begin with a longer name. The last match wins, and the result
            // is empty if key 0 was never touched.
            if (strCall.starts_with("dsskeyUI_TurnOnLight(0,") || strCall.starts_with("dsskeyUI_TurnOffLight(0,"))
                strLast = strCall;
        }
        return strLast;
    }

    // Sets the lamp through the real control and returns the call it caused, so tests need not
    // spell out colours and rhythms. It does change the lamp, which some tests use to put it into
    // a different state first.
    static std::string LampOf(DSSKEY_LIGHT eLight)
    {
        dsskey_LightCtrl(0, eLight);
        return Lamp();
    }
};

TEST_F(SharedLine, TheLineKeyShowsTheMostUrgentState)
{
    // From most to least urgent the cases give alerting, bridge-held, held and active, though
    // alerting and bridge-held are never compared directly. A call held privately gives no light.
    // State names are case-sensitive, and an index counts from 1 to 1000, so "*", 1001, -1 and a
    // number too large for a 32-bit int are passed over.
    const std::pair<std::string, DSSKEY_LIGHT> cases[] = {
        {Appearance("1", "held") + Appearance("2", "alerting"), DL_RED_FAST},
        {Appearance("1", "active") + Appearance("30", "held"), DL_RED_SLOW},
        {Appearance("1", "held") + Appearance("2", "bridge-held"), DL_ORANGE_SLOW},
        {Appearance("3", "active"), DL_RED},
        {Appearance("1", "held-private"), DL_OFF},
        {Appearance("1", "Active") + Appearance("*", "active"), DL_OFF},
        {Appearance("1000", "held"), DL_RED_SLOW},
        {Appearance("1001", "active") + Appearance("99999999999", "active") + Appearance("-1", "active"), DL_OFF},
        // A report names at most a thousand appearances: the thousandth counts, the one after it does not.
        {Idle(999) + Appearance("1000", "held"), DL_RED_SLOW},
        {Idle(1000) + Appearance("1", "held"), DL_OFF},
    };
    for (const auto& [strText, eLight] : cases)
    {
        const std::string strExpected = LampOf(eLight);
        // Puts the lamp into a state that no case expects. If the report were ignored, the last
        // call would be this one and the comparison would fail.
        LampOf(DL_GREEN_PULSE);
        Notify(strText);
        EXPECT_EQ(Lamp(), strExpected) << strText;
    }
}

TEST_F(SharedLine, AnAlertingAppearanceAlsoFlashesThePageButton)
{
    Spy::Clear();
    // The entry has neither a leading address nor a closing comma and must be read all the same.
    Notify("appearance-index=1;appearance-state=alerting");
    EXPECT_THAT(Spy::Calls("dsskeyUI_TurnOnPageBtnLight"), ElementsAre(StartsWith("dsskeyUI_TurnOnPageBtnLight(0,")));
    Spy::Clear();
    Notify(Appearance("1", "active"));
    EXPECT_THAT(Spy::Calls("dsskeyUI_TurnOnPageBtnLight"), IsEmpty());
}

TEST_F(SharedLine, AParkedCallLightsTheLineKey)
{
    const std::string strParked = LampOf(DL_RED_SLOW);
    // Besides giving the expected text, this leaves the lamp off, so the parked notice has to
    // light it.
    const std::string strOff = LampOf(DL_OFF);
    Post(CALLPARK_MSG_PARKED, 0, 1);
    EXPECT_EQ(Lamp(), strParked);
    Post(CALLPARK_MSG_PARKED, 9, 0);
    Post(CALLPARK_MSG_PARKED, 0, 0);
    EXPECT_EQ(Lamp(), strOff);
}

TEST_F(SharedLine, AFreeAppearanceIsKnownOnlyWhileRegisteredAndReported)
{
    // 0 means that no free appearance is known, as indexes begin at 1.
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(0), 0);
    Notify("appearance-index=1;appearance-state=alerting");
    // An empty report does not wipe the previous one: appearance 1 still counts as taken, so the
    // first free one is 2 once the line is registered.
    Notify("");
    ReportLineState(0, LS_REGISTERED);
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(0), 2);
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(9), 0);
    // Registering again does not discard what is known; losing the registration, further down,
    // does.
    Post(ACCOUNT_STATUS_CHANGED, 0, LS_REGISTERING);
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(0), 2);

    std::string strAllBusy;
    for (int nIndex = 1; nIndex <= 25; ++nIndex)
        strAllBusy += Appearance(std::to_string(nIndex), "active");
    Notify(strAllBusy);
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(0), 26);
    // Appearance 25 is in use already and needs no seizing, while 26 is free and has to be seized
    // before a call.
    EXPECT_FALSE(bsSCA_BeNeedToSeizeLine(0, 25));
    EXPECT_TRUE(bsSCA_BeNeedToSeizeLine(0, 26));

    EXPECT_TRUE(bsSCA_ShowSCAStatus(0));
    ReportLineState(0, LS_UNREGISTERED);
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(0), 0);
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}

TEST_F(SharedLine, ReadsThePartyInItsFourForms)
{
    // The party stands in outer quotes, with the name empty, in plain quotes, in escaped quotes or
    // absent. A name is cut to 99 characters and an address to 199, and an address also ends at a
    // space. A comma inside the name spoils the entry, because commas separate entries.
    const std::pair<std::string, std::string> cases[] = {
        {R"("""<sip:1@h>")", "|sip:1@h"},
        {R"(""Ann Lee"<sip:2@h>")", "Ann Lee|sip:2@h"},
        {R"("\"Bob\"<sip:3@h x>")", "Bob|sip:3@h"},
        {R"("<sip:4@h>")", "|sip:4@h"},
        {R"("")" + std::string(150, 'n') + "\"<" + std::string(250, 'u'),
         std::string(99, 'n') + "|" + std::string(199, 'u')},
        {R"(""Lee, Ann"<sip:5@h>")", "Unknown|Unknown"},
        {R"("<")", "Unknown|Unknown"},
        {"<sip:6@h>", "Unknown|Unknown"},
        {"\"", "Unknown|Unknown"},
    };
    for (const auto& [strParty, strExpected] : cases)
    {
        Notify(Appearance("1", "active", strParty));
        chString strName;
        chString strUri;
        // The lookup succeeds even when the party cannot be read; both texts are then "Unknown".
        ASSERT_TRUE(bsSCA_GetLineIndexCallInfo(0, 1, strName, strUri));
        EXPECT_EQ(std::string(strName.c_str()) + "|" + strUri.c_str(), strExpected);
    }
}

TEST_F(SharedLine, SeizesOnceAndFreesTheAppearanceOnRelease)
{
    Notify(Appearance("1", "active") + Appearance("2", "seized"));
    CCallInfo call(CAccountManager::GetInstance()->GetAccountByAccountId(0));
    call.m_iCallID = 42;
    // The call has no appearance index yet, so this request sends nothing; the two messages
    // expected below come from the loop.
    bsSCA_SeizeLine(&call, true);
    call.m_iBLAIndex = 2;
    // Each direction is asked for twice, but a message goes out just when the state changes: one
    // with 1 and one with 0.
    for (const bool bSeize : {true, true, false, false})
        bsSCA_SeizeLine(&call, bSeize);
    EXPECT_THAT(Sip().Of(SIP_REQ_SEIZE_LINE),
                ElementsAre(IsMessage(SIP_REQ_SEIZE_LINE, 42, 1), IsMessage(SIP_REQ_SEIZE_LINE, 42, 0)));
    EXPECT_EQ(Sip().Last(SIP_REQ_SEIZE_LINE).ExtraText(), "appearance-index=2");
    // The text has 18 characters, and the size of 19 includes its terminator.
    EXPECT_EQ(Sip().Last(SIP_REQ_SEIZE_LINE).GetExtraSize(), 19);
    // Releasing marks appearance 2 as free at once, although the last report still called it
    // seized.
    EXPECT_EQ(bsSCA_GetFirstFreeIndex(0), 2);

    Sip().Clear();
    // A bridged line needs its number before it can seize: without it the call stays unseized and
    // nothing is sent. With "900" one request goes out, and its extra data is a single byte since
    // no index is named.
    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_BRIDGED);
    bsSCA_SeizeLine(&call, true);
    EXPECT_FALSE(call.m_bLineSeized);
    configParser_SetAccountString(cfg::AccountBLANumber, 0, "900");
    bsSCA_SeizeLine(&call, true);
    EXPECT_THAT(Sip().Of(SIP_REQ_SEIZE_LINE), ElementsAre(Property(&msgObject::GetExtraSize, 1)));
}

TEST_F(SharedLine, ACallWaitsForItsSeizureAndThenLightsItsOwnKey)
{
    Notify(Appearance("1", "active"));
    talkLogic_CallOut("200", "", 0);
    Advance(100);
    // Appearance 1 is busy, so 2 is seized first and no INVITE may go out yet. The message is
    // copied because its wParam is needed to answer it below.
    const msgObject seizure = Sip().Last(SIP_REQ_SEIZE_LINE);
    EXPECT_EQ(seizure.ExtraText(), "appearance-index=2");
    EXPECT_EQ(Sip().Count(SIP_REQ_INVITE), 0U);

    Post(PHONE_MSG_BLA_SEIZE_LINE, seizure.wParam, 1);
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE).ExtraText(), HasSubstr("200@"));

    const std::string strHeld = LampOf(DL_RED_SLOW);
    LampOf(DL_GREEN_PULSE);
    // Appearance 2 belongs to the phone's own call, so its private hold lights the key as held,
    // even though a stranger's private hold gives no light and appearance 1 is alerting.
    Notify(Appearance("1", "alerting") + Appearance("2", "held-private"));
    EXPECT_EQ(Lamp(), strHeld);
}

TEST_F(SharedLine, TheMenuFollowsTheCallsAndTakesOneOver)
{
    const std::string strCalls = Appearance("1", "active", R"(""Ann"<sip:201@h>")") + Appearance("2", "held-private") +
                                 Appearance("3", "held", R"(""Bob"<sip:202@h>")");
    // The page is opened on a different report, so the entries checked below prove that an open
    // page follows new ones. The privately held call 2 is left out, and the others keep their own
    // numbers.
    Notify(Appearance("1", "alerting"));
    ASSERT_TRUE(bsSCA_ShowSCAStatus(0));
    Notify(strCalls);
    Shot("shared-line");
    EXPECT_THAT(Texts(), AllOf(Contains(HasSubstr("3. Bob")), Not(Contains(StartsWith("2.")))));
    // Left alone for ten seconds, the page closes by itself.
    Advance(10'000);
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");

    bsSCA_ShowSCAStatus(0);
    // Once a privately held call is all that remains, the open page closes and a new one is
    // refused.
    Notify(Appearance("2", "held-private"));
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
    EXPECT_FALSE(bsSCA_ShowSCAStatus(0));

    Notify(strCalls);
    bsSCA_ShowSCAStatus(0);
    Open("3. Bob");
    Advance(100);
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE).ExtraText(), HasSubstr("appearance-index=3"));
}

TEST_F(SharedLine, AReportOfEndlessAppearancesListsTheFirstThousand)
{
    std::string strText;
    // Gives 3000 entries in which each index from 1 to 1000 comes three times. Only the first
    // thousand, those of A, may count; if later ones were read too, entry 1000 would show C.
    for (const char* pszParty : {R"(""A"<sip:1@h>")", R"(""B"<sip:2@h>")", R"(""C"<sip:3@h>")"})
    {
        for (int nIndex = 1; nIndex <= 1000; ++nIndex)
            strText += Appearance(std::to_string(nIndex), "active", pszParty);
    }
    Notify(strText);
    ASSERT_TRUE(bsSCA_ShowSCAStatus(0));

    // The list wraps around, so the last call comes just above the first.
    Press(PHONE_KEY_UP);
    EXPECT_THAT(Texts(), Contains("1000. A"));
    EXPECT_THAT(Texts(), Not(Contains("1000. C")));
}

} // namespace
