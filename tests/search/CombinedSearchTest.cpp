/*
 * Checks the search that merges contacts, a remote phone book and the call log into a single list
 * of hits. The fixture serves the book, starts the phone and fills the sources; a test then asks
 * with Find() or SuperSearch_SearchUnion() and looks at the answers collected in m_receiver. Hits
 * are kept between searches: a key that extends the last one narrows them, so new data shows up
 * after SuperSearch_ResetKey() or with a key that is no extension.
 */
#include "SearchFixture.h"

#include <callcore/CallLogAddItemData.h>
#include <history/CallLogApi.h>
#include <testsupport/HttpServer.h>
#include <workers/TaskActionThreadManager.h>

#include <set>
#include <thread>

using namespace testing;

namespace
{

/// Ann is a local contact and in the call log, Andy in a remote phone book.
class CombinedSearch : public SearchFixture
{
protected:
    // The book and the entry that points to it must be in place before StartPhone(). The wait lets
    // the phone finish loading, since the first search already expects Andy.
    CombinedSearch()
    {
        m_server.Serve("/book.xml", "<XIPPhoneDirectory><DirectoryEntry><Name>Andy</Name><Telephone>2002</Telephone>"
                                    "</DirectoryEntry></XIPPhoneDirectory>");
        Root().Write("/config/data/remote_phonebook_list.xml", "<root_remote_phonebook><item name='Book' url='" +
                                                                   m_server.Url("/book.xml") +
                                                                   "'/></root_remote_phonebook>");
        StartPhone();
        EXPECT_TRUE(WaitForWorkers());
        AddContact("Ann", "1001");
        LogPlacedCall("1001");
        UseSources({"local_directory", "remote_directory", "calllog"});
    }

    // Gives no name. A hit from the log shows the name of the contact with that number, as in "Ann
    // 1001", or else the number twice, as in "5089 5089".
    static void LogPlacedCall(const std::string& strNumber)
    {
        CallLogAddItemData call;
        call.eType = CALL_TYPE_DIALED;
        call.strRemoteNumber = strNumber;
        CallLog_AddLog(&call);
    }

    HttpServer m_server;
};

} // namespace

TEST_F(CombinedSearch, MergesInSourceOrderNarrowsAndPages)
{
    // Ann is in the contacts and in the call log but stands once, so the total is 2.
    EXPECT_THAT(Find("An"), ElementsAre("Ann 1001", "Andy 2002"));
    EXPECT_EQ(m_receiver.Last().nTotal, 2);
    EXPECT_THAT(Find("an", 1, 1), ElementsAre("Andy 2002"));

    AddContact("Anna", "1003", "+1777");
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001")) << "a longer key asks no source again";
    SuperSearch_ResetKey();
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001", "Anna 1003", "Anna +1777"));

    // As keypad digits Ann is 266, Anna 2662 and Andy 2639. All three contain a 2, and Anna has
    // two numbers: 1 + 2 + 1 = 4.
    EXPECT_THAT(Find("2"), SizeIs(4));
    EXPECT_THAT(Find("263"), ElementsAre("Andy 2002")) << "by keypad digits";

    // Without the contacts as a source, Ann comes from the call log and therefore after Andy.
    UseSources({"remote_directory", "calllog"});
    EXPECT_THAT(Find("an"), ElementsAre("Andy 2002", "Ann 1001"));
}

TEST_F(CombinedSearch, OddSourceListsStillAnswer)
{
    // An unknown source is skipped and a repeated one counts once.
    UseSources({"unheard_of", "local_directory", "local_directory"});
    EXPECT_THAT(Find("an"), ElementsAre("Ann 1001"));

    // The file breaks off inside a tag, so no source is left to ask; the search still answers,
    // with an empty page.
    Root().Write("/config/data/super_search.xml", "<root_super_search><item");
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_SUPERSEARCH);
    EXPECT_THAT(Find("an"), IsEmpty());
}

TEST_F(CombinedSearch, AnEmptyKeyGivesTheNumbersCalledMost)
{
    for (const char* pszNumber : {"1001", "1001", "1002"})
        LogPlacedCall(pszNumber);
    // With the constructor's call, 1001 was dialled three times and 1002 once. The page asked for
    // has one line, yet both numbers come and nCount is 10: an empty key brings its own page size.
    EXPECT_THAT(Find("", 0, 1), ElementsAre(EndsWith("1001"), EndsWith("1002")));
    EXPECT_EQ(m_receiver.Last().nCount, 10);
    EXPECT_EQ(m_receiver.Last().nTotal, 2);

    configParser_SetConfigInt(cfg::FeaturesRecentCallEnable, 0);
    EXPECT_THAT(Find(""), IsEmpty());
}

TEST_F(CombinedSearch, AWithdrawnReceiverDoesNotGetAPageThatIsOnItsWay)
{
    SuperSearch_SearchUnion("an", 0, 10, &m_receiver);
    // Yields instead of calling Pump(), so that this thread does not take the answer before the
    // receiver is withdrawn.
    while (!NS_TA::CTaskActionThreadManager::GetInstance()->IsIdle())
        std::this_thread::yield();
    SuperSearch_ResetCallBack(&m_receiver);
    Pump();
    EXPECT_THAT(m_receiver.vecAnswers, IsEmpty());
}

TEST_F(CombinedSearch, TheNewestKeyIsAnsweredWhileTheSourcesChange)
{
    for (int nRound = 0; nRound < 40; ++nRound)
    {
        // This receiver is destroyed while its searches may still run, and their answers must not
        // reach it. Neither the Bobs nor the logged numbers match "ann", so the expected hit stays
        // the same in each round.
        auto pPassing = std::make_unique<SearchReceiver>();
        SuperSearch_SearchUnion("b", 0, 10, pPassing.get());
        AddContact("Bob " + std::to_string(nRound), std::to_string(3000 + nRound));
        LogPlacedCall(std::to_string(4000 + nRound));
        SuperSearch_SearchUnion("x", 0, 10, pPassing.get());
        Broadcast(BROAD_MSG_CONFIG_CHANGE, nRound % 2 == 0 ? ST_SUPERSEARCH : ST_CLEAR_CALLLOG);
        pPassing.reset();

        SuperSearch_SearchUnion("a", 0, 10, &m_receiver);
        SuperSearch_SearchUnion("an", 0, 10, &m_receiver);
        ASSERT_THAT(Find("ann"), ElementsAre("Ann 1001")) << nRound;
    }
}

TEST_F(CombinedSearch, TheDialScreenSuggestsAndDialsAHit)
{
    PressKeys("26");
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann  1001", "Andy  2002"}));

    // Two steps down select Andy, the second hit, so Send dials 2002.
    Press(PHONE_KEY_DOWN);
    Press(PHONE_KEY_DOWN);
    Shot("dial-suggestions");
    PressSoftKey("Send");
    EXPECT_EQ(TopDialog(), "CDlgConnectUI");
    EXPECT_THAT(Texts(), Contains("2002"));
}

TEST_F(CombinedSearch, FindsAKeyAnywhereInANameOfAnyScript)
{
    AddContact("Zoë Ångström", "3001");
    AddContact("Олег Петров", "3002");
    // Keys match at the start, in the middle, at the end and across a space. "Петя" differs from
    // "Петр" in its last letter, but both letters begin with the same UTF-8 byte, so a match on
    // half a character would show here.
    const struct
    {
        const char* pszKey;
        std::vector<std::string> vecHits;
    } kCases[] = {
        {"GSTR", {"Zoë Ångström 3001"}}, {"Ångs", {"Zoë Ångström 3001"}}, {"ë Å", {"Zoë Ångström 3001"}},
        {"Пет", {"Олег Петров 3002"}},   {"Петр", {"Олег Петров 3002"}},  {"Петя", {}},
        {"ров", {"Олег Петров 3002"}},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(Find(test.pszKey), test.vecHits) << test.pszKey;
}

TEST_F(CombinedSearch, AShorterOrOtherKeySearchesAfreshAfterANarrowedOne)
{
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001"));
    // Narrowing the hits of "ann" would lose Andy, so the shorter key has to ask again. "and" and
    // "andy" extend their predecessors; the next "ann" does not extend "andy" and starts over.
    EXPECT_THAT(Find("an"), ElementsAre("Ann 1001", "Andy 2002"));
    EXPECT_THAT(Find("and"), ElementsAre("Andy 2002"));
    EXPECT_THAT(Find("andy"), ElementsAre("Andy 2002"));
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001"));
    EXPECT_THAT(Find("n"), ElementsAre("Ann 1001", "Andy 2002"));
}

TEST_F(CombinedSearch, AKeypadKeyInAnyNumberOfAContactKeepsAllItsNumbers)
{
    AddContact("Anna", "1003", "+1777");
    SuperSearch_ResetKey();
    EXPECT_THAT(Find("1"), IsSupersetOf({"Ann 1001", "Anna 1003", "Anna +1777"}));
    // 1003 does not contain 17, but +1777 does. A contact matches as a whole, so both lines stay.
    EXPECT_THAT(Find("17"), ElementsAre("Anna 1003", "Anna +1777")) << "narrowed";
    EXPECT_THAT(Find("177"), ElementsAre("Anna 1003", "Anna +1777"));
    EXPECT_THAT(Find("2662"), ElementsAre("Anna 1003", "Anna +1777")) << "by the name's keypad digits";
    SuperSearch_ResetKey();
    EXPECT_THAT(Find("177"), ElementsAre("Anna 1003", "Anna +1777")) << "afresh";
    EXPECT_THAT(Find("+17"), IsEmpty()) << "a key with a sign is text";
}

TEST_F(CombinedSearch, ManyHitsOfSeveralSourcesStandOnceEach)
{
    constexpr int kContacts = 60;
    constexpr int kCalledContacts = 40;
    constexpr int kStrangers = 10;
    for (int i = 0; i < kContacts; ++i)
        AddContact("Bob " + std::to_string(i), std::to_string(5000 + i));
    for (int i = 0; i < kCalledContacts; ++i)
        LogPlacedCall(std::to_string(5000 + i));
    for (int i = 0; i < kStrangers; ++i)
        LogPlacedCall(std::to_string(5080 + i));

    // A count of 0 asks for the whole list. The 40 called contacts are in two sources and must not
    // add lines, so 60 contacts and 10 strangers make 70.
    const std::vector<std::string> vecHits = Find("50", 0, 0);
    EXPECT_EQ(m_receiver.Last().nTotal, kContacts + kStrangers);
    EXPECT_EQ(std::set(vecHits.begin(), vecHits.end()).size(), vecHits.size());
    EXPECT_THAT(vecHits, SizeIs(kContacts + kStrangers));
    EXPECT_EQ(vecHits.front(), "Bob 0 5000");
    EXPECT_EQ(vecHits.back(), "5089 5089");
    // The contacts end at 5059, so just 5080 to 5089 are left.
    EXPECT_THAT(Find("508", 0, 0), SizeIs(kStrangers)) << "narrowed";
}
