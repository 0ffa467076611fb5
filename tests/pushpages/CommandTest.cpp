/*
 * Pushes command pages and checks what the phone does with them: keys, lamps, calls, resets, list
 * clearing, the keypad lock and the idle screen's status lines. Where a service's own effects
 * would get in the way, a test replaces it with a stub and compares the recorded calls; elsewhere
 * the real service runs and its models, dialogs or settings are read. The record of calls grows
 * until it is cleared, so steps within a test that count calls depend on what was taken before
 * them.
 */
#include "BrowserFixture.h"

#include <ZVSTL/ZVList.h>
#include <callcore/CallLogAddItemData.h>
#include <callcore/TalkLogic.h>
#include <contacts/ContactGeneralModel.h>
#include <history/CallLogModel.h>
#include <idleview/CustomNotify.h>
#include <idleview/IdleScreenUI.h>
#include <keypanel/DssKeyTypes.h>
#include <kva/Clock.h>
#include <padlock/KeyGuard.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SystemMessages.h>

SPY_ON(void, IdleScreenUI_UpdateXMLBrowser, (ZVList<CustomNotify> & listLines), (listLines))
SPY_ON(void, keyGuard_Lock, (bool bLock), (bLock))
SPY_ON(bool, keyGuard_IsEnableModuld, (KEY_GUARD_MODULE eModule, void* pPage), (eModule, pPage))

namespace
{

using Commands = BrowserFixture;

TEST_F(Commands, KeyLampAndDialUrisReachTheirServices)
{
    // The stubs report success without acting, so no call screen or directory opened by one case
    // is in the way of the next.
    Spy::Replace("talkLogic_CallOut",
                 [](const std::string&, const std::string&, int, const CallOut_Param*) { return true; });
    Spy::Replace("dsskey_OnDssKeyClick", [](DSSKEYINFO) { return true; });
    Spy::Replace("DM_EnterRemoteDir", [](int, bool, bool) { return true; });
    const auto click = [](DSSKEYINFO key) { return "dsskey_OnDssKeyClick(" + PrintToString(key) + ")"; };

    // Pages count from one and services from zero: LINE2 is key 1, and EXP-2-5 is key 4 of module
    // 1, while line keys carry -1 as their module. "Dial:100 200" dials only "100", the part
    // before the space. Its expected text stops before the last argument, a pointer.
    const std::pair<std::string, std::string> cases[] = {
        {"Key:LINE2", click({DMT_LINEKEY, 1, -1})},
        {"Key:LINE64", click({DMT_LINEKEY, 63, -1})},
        {"Key:EXP-2-5", click({DMT_EXP40, 4, 1})},
        {"Key:PHONEBOOK", "DM_EnterRemoteDir(0, false, true)"},
        {"Led:LINE1=off", "dsskey_LightCtrl(0, 0)"},
        {"Led:LINE2=blink", "dsskey_LightCtrl(1, 255)"},
        {"Led:MEMO3_ORANGE=fastflash", "dsskey_LightCtrl(2, 13)"},
        {"Led:MEMO3_BLUE=on", "dsskey_LightCtrl(2, 255)"},
        {"Led:EXP-1-40-RED=slowflash", "dsskey_EXPLightCtrl(0, 39, 7)"},
        {"Dial:100 200", "talkLogic_CallOut(\"100\", \"\", -1, "},
    };
    for (const auto& [strUri, strCall] : cases)
    {
        Execute({strUri});
        // The empty prefix takes calls of every spied function, so a case fails on an extra call
        // as well as on a wrong one.
        EXPECT_THAT(TakeCalls(""), ElementsAre(StartsWith(strCall))) << strUri;
    }

    // None of these may reach a service. Names are case-sensitive, LINE runs from 1 to 64, so 0
    // and 65 lie just outside, and 99999999999 doesn't fit a 32-bit int. Lamps of a module end at
    // key 40, so 41 is refused.
    Execute({"Key:ok",
             "key:OK",
             "Key:LINE0",
             "Key:LINE65",
             "Key:LINE99999999999",
             "Key:EXP-7-1",
             "Key:EXP-1-65",
             "Key:EXP-1",
             "Led:LINE0=on",
             "Led:LINE65=on",
             "Led:MEMO65_RED=on",
             "Led:LINE1",
             "Led:LINE1=",
             "Led:EXP-1-41-RED=on",
             "Led:EXP-1-1-BLUE=on",
             "Led:LINE1=" + Repeat("x", 44),
             "Dial:",
             "Dial",
             "Dial:" + Repeat("1", 1020),
             "Wav.Play:ring.wav",
             "ftp://host/p",
             "Command:Dance",
             ""});
    // The loop above took its calls, so the record holds only those of this one page.
    EXPECT_THAT(Spy::Calls(), IsEmpty());

    // This lamp reaches none of the spied functions, so the log is what shows it was set.
    Execute({"Led:HEADSET=on"});
    EXPECT_TRUE(Log().Contains("lightIndex[32] status[2]"));
}

TEST_F(Commands, AnExecutePageWaitsForItsBeepAndLeavesTheOpenPage)
{
    // Written out because Execute() adds Beep='no', and this test is about the wait of at least
    // 500 ms that a page without it makes.
    m_server.Serve("/x", Page("Execute", "<ExecuteItem URI='Led:LINE1=on'/>"));
    Push(TextPage("stays", "doneAction='" + m_server.Url("/x") + "'"));
    const auto nBefore = kvaGetTickCount();
    Act(XB_ACTION_SUBMIT);
    EXPECT_GE(kvaGetTickCount() - nBefore, 500U);
    EXPECT_THAT(Spy::Calls("dsskey_LightCtrl"), SizeIs(1));
    EXPECT_THAT(Texts(), ElementsAre("stays"));
    EXPECT_EQ(BoxText(), "");
}

TEST_F(Commands, KeysThatAPageSendsLeaveTheRemoteControlQuestionToTheUser)
{
    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
    // sizeof counts the closing zero, so the 9 characters travel as 10 bytes, terminator included.
    Post(PHONE_MSG_ACTION_URI, 0, 0, std::string_view("key=DNDOn", sizeof("key=DNDOn")));
    ASSERT_EQ(BoxText(), "Allow remote control?");

    // Pressed by the user, such keys could answer the box; sent by a page, they must leave both
    // the box and the setting as they are.
    for (const char* pszUri : {"Key:OK", "Key:CANCEL", "Key:HOTKEY1", "Key:HOTKEY2", "Key:HOTKEY3", "Key:HOTKEY4"})
    {
        Execute({pszUri});
        EXPECT_EQ(BoxText(), "Allow remote control?") << pszUri;
    }
    EXPECT_EQ(configParser_GetConfigInt(cfg::AURIShowMsgBoxEnable), 1);

    // The same OK as a real key press does answer: the box closes and the setting drops to 0.
    Press(PHONE_KEY_OK);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(configParser_GetConfigInt(cfg::AURIShowMsgBoxEnable), 0);
}

TEST_F(Commands, ResetAndRebootWaitForTheEndOfACall)
{
    // Not replaced here, so a real session is open while the commands arrive.
    ASSERT_TRUE(talkLogic_CallOut("200"));
    Execute({"Command:Reset", "Command:Reboot"});
    EXPECT_THAT(Spy::Calls("XmlBrowserUI"), IsEmpty());
    EXPECT_EQ(Notifications().Count(BROAD_MSG_FACTORY_RESET) + Notifications().Count(BROAD_MSG_GOING_TO_REBOOT), 0U);

    talkLogic_ExitFocusSession();
    Advance(1000);
    // Sent again because the commands given during the call were dropped, not queued: exactly two
    // messages and one reset follow.
    Execute({"Command:Reset", "Command:Reboot"});
    EXPECT_THAT(Spy::Calls("XmlBrowserUI"), ElementsAre(EndsWith("(15, 0)"), EndsWith("(16, 0)")));
    EXPECT_EQ(Notifications().Count(BROAD_MSG_FACTORY_RESET), 1U);
    // At least one, since the reboot may be announced more than once.
    EXPECT_GE(Notifications().Count(BROAD_MSG_GOING_TO_REBOOT), 1U);
}

TEST_F(Commands, EachClearCommandEmptiesItsOwnList)
{
    auto& log = *NS_CALLLOG::CCallLogModel::GetInstance();
    auto& contacts = *NS_DIRECTORY::CContactGeneralModel::GetInstance();
    for (const CALL_TYPE eType : {CALL_TYPE_DIALED, CALL_TYPE_MISSED})
    {
        CallLogAddItemData call;
        call.eType = eType;
        call.strRemoteNumber = "200";
        ASSERT_EQ(log.AddLog(call), 0);
    }
    contacts.AddContactById(GROUP_ID_ALL_CONTACTS, {.m_strDisplayName = "Ann", .m_strOfficeNumber = "200"});
    // The commands run in turn on the same lists, each of which starts with one entry, so the
    // zeros add up and a command that emptied a wrong list would show at once.
    const auto countAfter = [&](const char* pszCommand) {
        Execute({pszCommand});
        return std::tuple(log.GetLogCountByClickAction(CallLogListAction(CALL_LOG_DIALED)),
                          log.GetLogCountByClickAction(CallLogListAction(CALL_LOG_MISSED)),
                          contacts.GetCurrentContactCount());
    };

    EXPECT_THAT(countAfter("Command:ClearRedialList"), FieldsAre(0, 1, 1));
    EXPECT_THAT(countAfter("Command:ClearCallersList"), FieldsAre(0, 0, 1));
    EXPECT_THAT(countAfter("Command:ClearDirectory"), FieldsAre(0, 0, 0));
}

TEST_F(Commands, TheKeypadLockIsWorkedAndObeyed)
{
    Execute({"Command:Lock", "Command:Unlock"});
    EXPECT_THAT(Spy::Calls("keyGuard_Lock"), ElementsAre("keyGuard_Lock(true)", "keyGuard_Lock(false)"));

    // Every module but the browser stays enabled, so it is this refusal alone that keeps the idle
    // screen on top.
    Spy::Replace("keyGuard_IsEnableModuld", [](KEY_GUARD_MODULE eModule, void*) { return eModule != KGM_XML_BROWSER; });
    Push(TextPage("t"));
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Commands, StatusLinesComeAndGoBySession)
{
    Strings lines;
    // Each update brings the full set of lines, so the old ones are cleared first, and the texts
    // are copied out of the borrowed list.
    Spy::Replace("IdleScreenUI_UpdateXMLBrowser", [&](ZVList<CustomNotify>& listLines) {
        lines.clear();
        for (const CustomNotify& line : listLines)
            lines.push_back(line.text + line.iconPath);
    });
    const auto status = [&](const std::string& strAttributes, const std::string& strMessages) {
        Push(Page("Status", strMessages, strAttributes));
        return lines;
    };

    // The text is trimmed, the icon name becomes a path, and the empty Message gives no line.
    EXPECT_THAT(status("SessionID='A' Timeout='10'", "<Message Icon='DND'> away </Message><Message/>"),
                ElementsAre("away/phone/resource/xml_pic/DND.png"));
    // Settle has already moved the clock by at least 1 ms, so this stops just short of the 10
    // seconds and the next 10 ms pass them.
    Advance(9990);
    EXPECT_THAT(lines, SizeIs(1));
    Advance(10);
    EXPECT_THAT(lines, IsEmpty());

    status("SessionID='A' Timeout='10'", "<Message>old</Message>");
    status("SessionID='B' Timeout='0'", "<Message>b</Message>");
    status("SessionID='C' Timeout='00'", "<Message>c</Message>");
    // A session's new page replaces its old lines and moves it to the end, hence b, c, a.
    EXPECT_THAT(status("SessionID='A' Timeout='3601'", "<Message>a</Message>"), ElementsAre("b", "c", "a"));
    // Only the exact text "0" keeps a line for good. "00" and "3601" are both refused and fall
    // back to 30 seconds, so a and c are still there after 29 and gone after 30.
    Advance(29'000);
    EXPECT_THAT(lines, SizeIs(3));
    Advance(1000);
    EXPECT_THAT(lines, ElementsAre("b"));

    // A session keeps at most 10 lines: 10 of the 12 sent, plus b, make 11.
    EXPECT_THAT(status("SessionID='D'", Repeat("<Message>d</Message>", 12)), SizeIs(11));
    // A page whose messages are all blank removes its own session's lines; the next one, with
    // neither session nor message, clears b too.
    EXPECT_THAT(status("SessionID='D'", "<Message> </Message>"), ElementsAre("b"));
    EXPECT_THAT(status("", ""), IsEmpty());
}

TEST_F(Commands, ListsDialTheirCurrentEntry)
{
    Spy::Replace("talkLogic_CallOut",
                 [](const std::string&, const std::string&, int, const CallOut_Param*) { return true; });
    const auto dialled = [&](const char* pszKind, const char* pszAttributes, int iKey) {
        // The entries get 51 and 61, then 52 and 62. Down moves to the second, so the number
        // dialled shows both the entry and the tag used: a TextMenu takes Dial, a Directory takes
        // URI.
        Push(Page(pszKind, Numbered(Item("n", "<Dial>5%</Dial><URI>6%</URI>"), 2), pszAttributes));
        Press(PHONE_KEY_DOWN);
        Spy::Clear();
        Press(iKey);
        return TakeCalls("talkLogic_CallOut");
    };
    const auto call = [](const std::string& strNumber, const std::string& strAccount) {
        return ElementsAre(HasSubstr("(\"" + strNumber + "\", \"\", " + strAccount + ", "));
    };

    EXPECT_THAT(dialled("TextMenu", "", PHONE_KEY_HANDFREE), call("52", "-1"));
    EXPECT_THAT(dialled("Directory", "", PHONE_KEY_OK), call("62", "-1"));
    // A line key picks the account, counted from zero, where other keys pass -1.
    EXPECT_THAT(dialled("TextMenu", "", PHONE_KEY_LINE1 + 1), call("52", "1"));
    EXPECT_EQ(TopDialog(), IDLE);
    EXPECT_THAT(dialled("Directory", "", PHONE_KEY_LINE1), call("62", "0"));

    // Only accounts 0 and 1 exist, so the ninth line key dials nothing and the page stays open.
    EXPECT_THAT(dialled("TextMenu", "", PHONE_KEY_LINE1 + 8), IsEmpty());
    EXPECT_EQ(TopDialog(), BROWSER);
    EXPECT_THAT(dialled("TextMenu", "LockIn='yes'", PHONE_KEY_OFF_HOOK), IsEmpty());
    EXPECT_EQ(TopDialog(), BROWSER);
}

} // namespace
