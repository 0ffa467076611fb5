/*
 * Searches the call log by key and by frequency of calls, and compares the hits as "name number"
 * texts. Tests fill the log through the fixture, then ask for a page of results whose start and
 * size they set. The last test does so on a second thread while the first one adds, renames and
 * removes calls.
 */
#include "../contacts/ContactsFixture.h"

#include <thread>

namespace
{

class CallLogSearch : public StartedContacts
{
protected:
    // A template, because the search and the list of placed calls fill different page types whose
    // rows have the same two fields.
    template <class Page>
    static Names PartiesIn(const Page& page)
    {
        Names parties;
        for (const auto& row : page.listItem)
            parties.push_back(row.strName + " " + row.strNumber);
        return parties;
    }

    // With a count of 0 the hits are not cut short: "5" brings both of its hits.
    static Names Hits(const std::string& strKey, int nFrom = 0, int nCount = 0)
    {
        CallLogSearchListData page{.nFromIndex = nFrom, .nCountToGet = nCount};
        EXPECT_TRUE(CallLog_Search(&page, strKey));
        return PartiesIn(page);
    }
};

TEST_F(CallLogSearch, DigitsMatchNumbersAndNamesAndLettersOnlyNames)
{
    LogCall(CALL_TYPE_DIALED, "100", "John");
    LogCall(CALL_TYPE_MISSED, "100", "John");
    LogCall(CALL_TYPE_DIALED, "564", "Ann");
    // The number is made of letters, so that a search for "JO" would find Bob if letters were
    // matched against numbers.
    LogCall(CALL_TYPE_RECEIVED, "jo", "Bob");

    // Digits stand for the letters on their keys. 5 is in 564 and is also the key of J, so both
    // parties match; 5646 spells John. John's two calls give one hit, and the newest party comes
    // first.
    EXPECT_THAT(Hits("5"), ElementsAre("Ann 564", "John 100"));
    EXPECT_THAT(Hits("5", 1, 1), ElementsAre("John 100"));
    EXPECT_THAT(Hits("5646"), ElementsAre("John 100"));
    EXPECT_THAT(Hits("JO"), ElementsAre("John 100"));
    LogCall(CALL_TYPE_DIALED, "200", "Johanna");
    EXPECT_THAT(Hits("joh"), ElementsAre("Johanna 200", "John 100"));

    CallLogSearchListData page;
    EXPECT_FALSE(CallLog_Search(&page, ""));
}

TEST_F(CallLogSearch, ARenamedContactIsFoundUnderTheNewName)
{
    Add("Bob", "1002");
    LogCall(CALL_TYPE_MISSED, "1002");
    // 762 spells Rob, while Bob is 262, so the key finds the call only after the contact has its
    // new name.
    EXPECT_THAT(Hits("762"), IsEmpty());
    ASSERT_GE(Model().UpdateContactData("Bob", Contact("Rob", "1002")), 0);
    EXPECT_THAT(Hits("762"), ElementsAre("Rob 1002"));
}

TEST_F(CallLogSearch, PlacedNumbersAreRankedByHowOftenTheyWereCalled)
{
    LogCall(CALL_TYPE_DIALED, "1001", "Old");
    LogCall(CALL_TYPE_DIALED, "1001", "Ann");
    for (int i = 0; i < 11; ++i)
        LogCall(CALL_TYPE_DIALED, std::to_string(i));
    LogCall(CALL_TYPE_RECEIVED, "999");

    CallLogSearchListData page{.nCountToGet = 3};
    ASSERT_TRUE(CallLog_SearchRecentOutCall(&page));
    // 1001 was called twice and leads, under its latest name. The others were called once each, so
    // the newest come next: 10, then 9. Without a name the number stands in for it.
    EXPECT_THAT(PartiesIn(page), ElementsAre("Ann 1001", "10 10", "9 9"));
    // Counts parties, not calls: 1001 and the eleven numbers from 0 to 10. The received 999 is
    // left out.
    EXPECT_EQ(page.nTotalCount, 12);

    // The count of 3 does not limit this list, which gives ten entries out of the twelve.
    SuperSearchListData topTen{.nSearchCount = 3};
    ASSERT_TRUE(CallLog_SuperSearchRecentOutCall(&topTen));
    EXPECT_THAT(topTen.listItem, SizeIs(10));
    EXPECT_EQ(topTen.nTotalCount, 10);
}

TEST_F(CallLogSearch, AWorkerSearchesWhileTheLogChanges)
{
    std::atomic<bool> bDone = false;
    std::thread worker([&bDone] {
        while (!bDone)
        {
            SuperSearchListData recent;
            CallLog_SuperSearchRecentOutCall(&recent);
            // Both keys are part of 1001, the one number in the log, so any other ending would be
            // a damaged row.
            for (const char* pszKey : {"1", "10"})
                EXPECT_THAT(Hits(pszKey), Each(EndsWith(" 1001")));
            std::this_thread::yield();
        }
    });

    // A name of this length is kept on the heap, so reading it during a change without a lock
    // would touch freed memory.
    CallLogUpdateData rename{.m_strMobileNumber = "1001", .m_strDisplayName = "A name too long for a small string"};
    for (int i = 0; i < 300; ++i)
    {
        LogCall(i % 2 == 0 ? CALL_TYPE_DIALED : CALL_TYPE_MISSED, "1001");
        CallLog_UpdateLog(&rename);
        if (i % 3 == 0)
            Calls().RemoveLog(CallLogListAction(CALL_LOG_ALL), 0);
        if (i % 50 == 0)
            Calls().RemoveAllLogsByClickAction(CallLogListAction(CALL_LOG_ALL));
    }
    // Must come before join(), as the worker loops until it sees the flag.
    bDone = true;
    worker.join();
}

} // namespace
