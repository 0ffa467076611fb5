/*
 * Walks through the pages of the call log and the directory with soft keys and menu entries, as a
 * user does, and checks the texts shown, the log and the messages sent. Calls are logged first,
 * since the pages list what the log holds. Each step depends on the page that the step before it
 * opened.
 */
#include "../contacts/ContactsFixture.h"

#include <contactsview/DirectoryUI.h>
#include <historyview/CallLogUI.h>
#include <padlock/KeyGuard.h>
#include <protocol/SipRequests.h>

namespace
{

using CallLogPages = StartedContacts;

TEST_F(CallLogPages, TheUserGoesFromTheMissedCallNoticeToCallingBack)
{
    // The missed call below carries no name; this contact supplies the one on the page.
    Add("Alice Moreno", "1002");
    LogCall(CALL_TYPE_DIALED, "5550199");
    LogCall(CALL_TYPE_FORWARDED, "1004", "Chen Wei");
    LogCall(CALL_TYPE_RECEIVED, "1003", "Bruno Keller");
    // Clears the notice of the forwarded call, so that the box speaks of the missed call alone.
    Calls().ResetForwardedCall();
    LogCall(CALL_TYPE_MISSED, "1002");
    Pump();
    ASSERT_EQ(BoxText(), "1 New Missed Call(s)");

    PressSoftKey("View");
    EXPECT_THAT(Texts(), AllOf(Contains("Alice Moreno"), Not(Contains("Bruno Keller"))));
    PressSoftKey("Lists");
    Shot("history-lists");
    Open("All Calls");
    Shot("history-all");
    PressSoftKey("Option");
    Open("Detail");
    Shot("history-detail");
    EXPECT_THAT(Texts(), Contains("1002"));
    PressSoftKey("Send");
    EXPECT_EQ(SipClient(0).Received().Count(SIP_REQ_INVITE), 1U);
}

TEST_F(CallLogPages, OptionsActOnTheChosenCallThoughAnotherIsLoggedMeanwhile)
{
    LogCall(CALL_TYPE_RECEIVED, "666");
    LogCall(CALL_TYPE_RECEIVED, "1003");
    ASSERT_TRUE(CallLogUI_EnterLocal(CALL_LOG_ALL, true, true));
    PressSoftKey("Option");
    // The new call takes the top place, where 1003 was when the menu opened. Delete must still
    // remove 1003, which leaves 1004 and 666.
    LogCall(CALL_TYPE_RECEIVED, "1004");
    Open("Delete");
    EXPECT_THAT(Logged(), ElementsAre("1004", "666"));

    MoveTo("666");
    PressSoftKey("Option");
    Open("Add to Blacklist");
    Enter("Spam");
    PressSoftKey("Save");
    EXPECT_TRUE(Directory_IsBlackContact("666"));
    EXPECT_THAT(Texts(), Contains("Spam"));
}

TEST_F(CallLogPages, OnlyALockOfTheMenuLeavesLogAndDirectoryOpen)
{
    for (const KEY_GUARD_TYPE eType : {KGT_MENU, KGT_FUNCTION_KEYS, KGT_ALL_KEYS})
    {
        configParser_SetConfigInt(cfg::LockEnable, 1);
        configParser_SetConfigInt(cfg::PhoneLock, eType);
        // Announces the changed lock settings before the lock is applied; the assertion below
        // makes sure that the new type is in force.
        Post(BROAD_MSG_CONFIG_CHANGE, ST_KEY_LOCK);
        keyGuard_Lock(true);
        ASSERT_EQ(keyGuard_GetKeyGuardType(), eType);
        EXPECT_EQ(CallLogUI_EnterLocal(CALL_LOG_MISSED, true, true), eType == KGT_MENU);
        EXPECT_EQ(DM_EnterLocalDir(0, false, true), eType == KGT_MENU);
    }
}

} // namespace
