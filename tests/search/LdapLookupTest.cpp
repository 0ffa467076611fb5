/*
 * Checks searches in an LDAP directory, asked for directly with Ldap_SearchAsync() or through the
 * combined search. A search runs on a worker thread and its answer goes to a SearchReceiver; the
 * hits are kept, so the same key can be answered before Ldap_SearchAsync() returns. LookUp()
 * covers the plain case of asking, waiting and reading. Tests of overlapping searches block the
 * worker with StallSearches(), line up requests, let go at the end of a scope and call Settle()
 * before they look at the answers.
 */
#include "SearchFixture.h"

#include <contactsview/DirectoryUI.h>
#include <dirquery/LdapApi.h>
#include <kva/Thread.h>
#include <phonesupport/Spy.h>
#include <testsupport/LdapServer.h>
#include <workers/TaskActionThreadManager.h>

#include <future>

using namespace testing;

// The spy lets a test make the start of a search fail.
SPY_ON(bool, TaskAction_ExecAction, (NS_TA::CTaskAction * pAction), (pAction))

namespace
{

class LdapLookup : public SearchFixture
{
protected:
    // With LDAPSort on, Andy comes before Ann in the hits, although the server is given Ann first.
    LdapLookup()
    {
        configParser_SetConfigInt(cfg::LDAPSwitch, 1);
        configParser_SetConfigInt(cfg::LDAPSort, 1);
        configParser_SetConfigString(cfg::LDAPhost, LdapServer::HOST);
        configParser_SetConfigInt(cfg::LDAPport, m_server.Port());
        configParser_SetConfigString(cfg::LDAPbase, LdapServer::BASE);
        configParser_SetConfigString(cfg::LDAPuser, LdapServer::USER);
        configParser_SetConfigString(cfg::LDAPpswd, LdapServer::PASSWORD);
        StartPhone();
    }

    // Older answers are cleared so that Last() cannot return one of them. The default count of 0
    // does not mean an empty page: LookUp("1001") still gets its hit.
    SearchReceiver::Answer LookUp(const std::string& strKey, int nFrom = 0, int nCount = 0)
    {
        m_receiver.vecAnswers.clear();
        EXPECT_TRUE(Ldap_SearchAsync(strKey, nFrom, nCount, &m_receiver, nullptr));
        EXPECT_TRUE(WaitForWorkers());
        return m_receiver.Last();
    }

    static chThreadLocal* Worker(const char* pszName)
    {
        return uCSystemShareHelpergetGlobalObject().GetLocalThreadByName(pszName);
    }

    /// Searches take as long as the result is kept.
    [[nodiscard]] static std::promise<void> StallSearches()
    {
        // No value is ever set. Destroying the promise makes the future ready with an error, and
        // wait() returns without throwing it, so the thread goes on when the caller's scope ends.
        // share() gives a future that can be copied along with the call.
        std::promise<void> release;
        Worker(NS_TA::LDAP_THREAD_NAME)->PostCall([released = release.get_future().share()] { released.wait(); });
        return release;
    }

    /// Waits for all searches, and for the search thread to have passed their answers on.
    void Settle()
    {
        ASSERT_TRUE(WaitForWorkers());
        // Shared with the posted call, because a failed assertion leaves this function while the
        // call may still be waiting to run.
        const auto pDone = std::make_shared<std::atomic<bool>>();
        // Posted once the workers are done, so it runs behind the answers already queued there.
        // Pump() then takes what they sent to this thread.
        Worker(NS_TA::CONTACT_SEARCH_THREAD_NAME)->PostCall([pDone] { *pDone = true; });
        ASSERT_TRUE(WaitUntil([&] { return pDone->load(); }));
        Pump();
    }

    LdapServer m_server{{{"Ann", "1001"}, {"Andy", "1002"}, {"Bob", "2001"}}};
};

} // namespace

TEST_F(LdapLookup, TheKeptHitsAnswerUntilASettingChanges)
{
    const SearchReceiver::Answer first = LookUp("an", 0, 10);
    EXPECT_THAT(first.vecHits, ElementsAre("Andy 1002", "Ann 1001"));
    EXPECT_EQ(first.nTotal, 2);

    // From here on hits can come from the kept result alone. The answer is read without waiting,
    // so it must arrive before Ldap_SearchAsync() returns.
    m_server.Stop();
    ASSERT_TRUE(Ldap_SearchAsync("an", 1, 1, &m_receiver, nullptr));
    EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Ann 1001"));
    // There are two kept hits, at 0 and 1, so a page from 2 on is refused instead of being
    // answered empty.
    EXPECT_FALSE(Ldap_SearchAsync("an", 2, 1, &m_receiver, nullptr));

    // A changed setting makes the kept hits void. The next search goes to the stopped server and
    // fails.
    configParser_SetConfigString(cfg::LDAPbase, "dc=other");
    EXPECT_EQ(LookUp("an").nError, NS_TA::TA_LDAP_NOT_BOUND);
    Ldap_SetStatus(false);
    EXPECT_FALSE(Ldap_SearchAsync("an", 0, 0, &m_receiver, nullptr));
}

TEST_F(LdapLookup, EverySearchIsAnsweredAndAFailedOneIsTriedAgain)
{
    EXPECT_THAT(LookUp("1001").vecHits, ElementsAre("Ann 1001"));
    // In an LDAP filter a bare asterisk would match everything.
    EXPECT_THAT(LookUp("*").vecHits, IsEmpty()) << "the key is no pattern";

    // The last key was another one, so this is a new search: it is accepted before the number of
    // hits is known and then answered with an empty page and the true total.
    const SearchReceiver::Answer pastTheEnd = LookUp("an", 5, 1);
    EXPECT_THAT(pastTheEnd.vecHits, IsEmpty());
    EXPECT_EQ(pastTheEnd.nError, 0);
    EXPECT_EQ(pastTheEnd.nTotal, 2);

    // The second try must fail like the first; a failure kept as an empty result would come back
    // without the error.
    configParser_SetConfigString(cfg::LDAPpswd, "wrong");
    for (int nTry = 0; nTry < 2; ++nTry)
        EXPECT_EQ(LookUp("bob").nError, NS_TA::TA_LDAP_NOT_BOUND);
}

TEST_F(LdapLookup, ASearchThatCouldNotStartIsStartedWhenAskedAgain)
{
    Spy::Replace("TaskAction_ExecAction", [](NS_TA::CTaskAction*) { return false; });
    EXPECT_FALSE(Ldap_SearchAsync("an", 0, 10, &m_receiver, nullptr));
    Spy::Replace("TaskAction_ExecAction",
                 [](NS_TA::CTaskAction* pAction) { return Spy::CallReal(&TaskAction_ExecAction, pAction); });
    EXPECT_THAT(LookUp("an", 0, 10).vecHits, ElementsAre("Andy 1002", "Ann 1001"));
}

TEST_F(LdapLookup, OverlappingSearchesEachGetTheirOwnHits)
{
    SearchReceiver bob;
    SearchReceiver waiting;
    auto pGone = std::make_unique<SearchReceiver>();
    {
        // Requests for three keys queue up behind the stalled thread, and "ann" is asked for
        // twice.
        const auto stalled = StallSearches();
        Ldap_SearchAsync("1001", 0, 0, pGone.get(), nullptr);
        Ldap_SearchAsync("bo", 0, 0, &bob, nullptr);
        Ldap_SearchAsync("ann", 0, 0, &m_receiver, nullptr);
        Ldap_SearchAsync("ann", 0, 0, &waiting, nullptr);
        // A request that names the combined search's thread is turned away while others are
        // pending.
        EXPECT_FALSE(Ldap_SearchAsync("x", 0, 0, &bob, Worker(NS_TA::CONTACT_SEARCH_THREAD_NAME)));
        // This receiver's search has not run yet, so its answer must find nobody to go to.
        pGone.reset();
    }
    Settle();
    EXPECT_THAT(bob.Last().vecHits, ElementsAre("Bob 2001"));
    EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Ann 1001"));
    EXPECT_THAT(waiting.Last().vecHits, ElementsAre("Ann 1001"));

    // The combined search is let in again.
    Find("bo");
    // LDAP hits may come after the page that Find() returned, so the last answer is read once
    // things have settled.
    Settle();
    EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Bob 2001"));
}

TEST_F(LdapLookup, NothingIsDeliveredAfterTheEnd)
{
    {
        // The search is still blocked when Ldap_Final() is called and ends afterwards, without an
        // answer.
        const auto stalled = StallSearches();
        Ldap_SearchAsync("an", 0, 0, &m_receiver, nullptr);
        Ldap_Final();
    }
    Settle();
    EXPECT_THAT(m_receiver.vecAnswers, IsEmpty());
}

TEST_F(LdapLookup, TheCombinedSearchDoesNotWaitForASlowServer)
{
    AddContact("Anton", "3001");
    UseSources({"ldap", "local_directory"});
    for (const bool bWithdraw : {false, true})
    {
        {
            const auto stalled = StallSearches();
            m_receiver.vecAnswers.clear();
            // The second round needs another key: the hits of "an" are kept by then and would not
            // have to wait for the server.
            SuperSearch_SearchUnion(bWithdraw ? "a" : "an", 0, 10, &m_receiver);
            ASSERT_TRUE(WaitUntil([&] { return !m_receiver.vecAnswers.empty(); }));
            EXPECT_EQ(m_receiver.vecAnswers.front().nType, NS_TA::TA_REQUEST_SUPER_SEARCH);

            // After this step the second answer shows the local hit, while LDAP is still blocked.
            Advance(100);
            ASSERT_TRUE(WaitUntil([&] { return m_receiver.vecAnswers.size() == 2; }));
            EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Anton 3001"));
            if (bWithdraw)
                SuperSearch_ResetCallBack(&m_receiver);
        }
        Settle();
        // Late LDAP hits go behind the line already shown, though LDAP is the first source. After
        // the withdrawal the count stays at the two earlier answers.
        if (bWithdraw)
            EXPECT_THAT(m_receiver.vecAnswers, SizeIs(2));
        else
            EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Anton 3001", "Andy 1002", "Ann 1001"));
    }
}

TEST_F(LdapLookup, TheCombinedSearchPagesAndNarrowsWithKeptHits)
{
    AddContact("Anton", "3001");
    UseSources({"ldap", "local_directory"});
    // The full list is Andy, Ann, Anton; two lines from position 1 are Ann and Anton.
    Find("an", 1, 2);
    Settle();
    EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Ann 1001", "Anton 3001"));

    // With these hits kept, LDAP answers in the middle of the narrowing.
    LookUp("ann");
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001"));
}

TEST_F(LdapLookup, ThePageSearchesAsTheUserTypesAndDials)
{
    ASSERT_TRUE(DM_EnterLDAPDir(0, false, true));
    EXPECT_THAT(Texts(), Contains("Enter a name or a number"));
    // The typed digit and the text follow without a pause, so the page has to end up with the hits
    // of the later key.
    PressKeys("2");
    Enter("an");
    Settle();
    EXPECT_THAT(Texts(), IsSupersetOf({"Andy", "Ann"}));
    Shot("ldap-search");

    configParser_SetConfigString(cfg::LDAPpswd, "wrong");
    Enter("b");
    Settle();
    EXPECT_THAT(Texts(), Contains("The directory does not answer"));

    // The failed search must not stick: with the password restored, the next key finds Bob, and
    // Send dials him as the sole hit.
    configParser_SetConfigString(cfg::LDAPpswd, LdapServer::PASSWORD);
    Enter("bo");
    Settle();
    PressSoftKey("Send");
    EXPECT_EQ(TopDialog(), "CDlgConnectUI");
    EXPECT_THAT(Texts(), Contains("2001"));
}

TEST_F(LdapLookup, HitsWithoutANameAreUnknownAndEmptyOnesAreLeftOut)
{
    // The name attribute set below is one that yields no name here. Zoe still has a number and is
    // shown as unknown; Zed has neither and does not count in the total either.
    const LdapServer nameless({{"Zed", ""}, {"Zoe", "3001"}});
    configParser_SetConfigInt(cfg::LDAPport, nameless.Port());
    configParser_SetConfigString(cfg::LDAPNameAttr, "displayName");
    const SearchReceiver::Answer answer = LookUp("z", 0, 10);
    EXPECT_THAT(answer.vecHits, ElementsAre("Name Unknown 3001"));
    EXPECT_EQ(answer.nTotal, 1);
}

TEST_F(LdapLookup, OnlyTheLatestToAskWhileASearchRunsIsAnsweredToo)
{
    SearchReceiver replaced;
    SearchReceiver latest;
    {
        const auto stalled = StallSearches();
        ASSERT_TRUE(Ldap_SearchAsync("ann", 0, 0, &m_receiver, nullptr));
        ASSERT_TRUE(Ldap_SearchAsync("ann", 0, 0, &replaced, nullptr));
        // Takes the waiting place of the receiver before it. Its own page from 1 on would be
        // empty, as "ann" has one hit, but it is given the page of the running search.
        ASSERT_TRUE(Ldap_SearchAsync("ann", 1, 5, &latest, nullptr));
    }
    Settle();
    EXPECT_THAT(m_receiver.Last().vecHits, ElementsAre("Ann 1001"));
    EXPECT_THAT(replaced.vecAnswers, IsEmpty());
    EXPECT_THAT(latest.Last().vecHits, ElementsAre("Ann 1001")) << "the page that the first one asked for";
    EXPECT_EQ(Log().Count("m_pWaitBase Call Back!"), 1u);

    // The same key again is served from the kept hits: the log shows the copy and no new LDAP
    // instance.
    Log().Clear();
    Ldap_SearchAsync("ann", 0, 0, &latest, nullptr);
    EXPECT_TRUE(Log().Contains("MyCopyResult begin to call back!"));
    EXPECT_FALSE(Log().Contains("create ldap instance"));
}

TEST_F(LdapLookup, KeepsItsSwitchesAndTitleInTheSettings)
{
    EXPECT_EQ(Ldap_GetName(), "LDAP");
    Ldap_SetName("Staff");
    EXPECT_EQ(configParser_GetConfigString(cfg::LDAPName), "Staff");
    EXPECT_EQ(Ldap_GetName(), "Staff");

    const struct
    {
        const char* pszKey;
        void (*pfnSet)(bool);
        bool (*pfnIs)();
    } switches[] = {
        {cfg::LDAPSwitch, Ldap_SetStatus, Ldap_IsOn},
        {cfg::LDAPCallInLookup, Ldap_SetCallInSearch, Ldap_IsCallInSearchOn},
        {cfg::LDAPCallOutLookup, Ldap_SetCallOutSearch, Ldap_IsCallOutSearchOn},
    };
    // Each setter writes 1 or 0 to its key. The value 2 in between shows that the getter compares
    // with 1 and does not take any non-zero value as on.
    for (const auto& entry : switches)
    {
        entry.pfnSet(true);
        EXPECT_EQ(configParser_GetConfigInt(entry.pszKey), 1) << entry.pszKey;
        EXPECT_TRUE(entry.pfnIs()) << entry.pszKey;
        configParser_SetConfigInt(entry.pszKey, 2);
        EXPECT_FALSE(entry.pfnIs()) << "only 1 is on: " << entry.pszKey;
        entry.pfnSet(false);
        EXPECT_EQ(configParser_GetConfigInt(entry.pszKey), 0) << entry.pszKey;
    }
}
