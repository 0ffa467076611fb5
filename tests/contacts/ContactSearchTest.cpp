/*
 * Checks the contact search in its direct form, in its form that answers through a callback, and
 * while another thread searches during edits. Keys match letters regardless of case, digits of a
 * number, or the phone keys that spell a name. A receiver collects the pages of the asynchronous
 * searches, and the tests call WaitForWorkers before they read them.
 */
#include "ContactsFixture.h"

#include <contacts/LocalContactSearchAction.h>

#include <thread>

namespace
{

struct SearchReceiver : NS_TA::CTaskActionCallbackBase
{
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        // The search may run on a worker, but its answer must arrive on the thread that built the
        // receiver, which is why vecPages needs no lock.
        EXPECT_EQ(std::this_thread::get_id(), owner);
        // Copies the page, so the receiver does not depend on how long the action lives. The cast
        // holds because the receiver is handed to contact searches alone.
        vecPages.push_back(*static_cast<NS_DIRECTORY::CLocalContactSearchAction*>(pAction)->GetSearchResult());
    }

    const std::thread::id owner = std::this_thread::get_id();
    std::vector<ContactGeneralSearchItemListData> vecPages;
};

class ContactSearch : public StartedContacts
{
protected:
    void SetUp() override
    {
        StartedContacts::SetUp();
        Add("Jo", "100");
        Add("Joe", "200", "Family");
        Add("Ann", "300");
        Add("Joker", "560", "Blacklist");
    }

    static Names Hits(const std::string& strKey, const std::string& strAction = ALL_CONTACTS_ACTION)
    {
        ContactGeneralSearchItemListData page;
        EXPECT_TRUE(Model().Search(&page, strAction, strKey));
        return NamesIn(page);
    }
};

TEST_F(ContactSearch, TheReceiverGetsEachPageOnItsOwnThread)
{
    SearchReceiver receiver;
    ASSERT_TRUE(Model().SearchAsync(ALL_CONTACTS_ACTION, "56", 0, 10, &receiver));
    // Waiting after each request fixes the order of the pages that are compared by index below.
    ASSERT_TRUE(WaitForWorkers());
    ASSERT_TRUE(Model().SearchAsync(ALL_CONTACTS_ACTION, "563", 0, 10, &receiver));
    ASSERT_TRUE(WaitForWorkers());
    ContactGeneralSearchItemListData second;
    // Skips the first of the two hits: the page holds only Joe, yet the total stays 2.
    second.m_nIndexFrom = 1;
    ASSERT_TRUE(Directory_SearchWithMutlNumberAsync(&second, "All Contacts", "J", &receiver));
    ASSERT_TRUE(WaitForWorkers());

    ASSERT_THAT(receiver.vecPages, SizeIs(3));
    // 5 is the key of j and 6 that of o. Joker has 560 as number but is missing, being in the
    // blacklist.
    EXPECT_THAT(NamesIn(receiver.vecPages[0]), ElementsAre("Jo", "Joe"));
    EXPECT_EQ(receiver.vecPages[0].m_nTotalCount, 2);
    EXPECT_THAT(NamesIn(receiver.vecPages[1]), ElementsAre("Joe"));
    EXPECT_THAT(NamesIn(receiver.vecPages[2]), ElementsAre("Joe"));
    EXPECT_EQ(receiver.vecPages[2].m_nTotalCount, 2);
    EXPECT_EQ(receiver.vecPages[2].m_strKey, "J");
    EXPECT_FALSE(Model().SearchAsync("OpenSubPage(status)", "56", 0, 10, &receiver));
}

TEST_F(ContactSearch, TheLastResultNeverHidesAHit)
{
    EXPECT_THAT(Hits("JOE"), ElementsAre("Joe"));
    // Shorter than the key before, so the answer has to widen again from one hit to two.
    EXPECT_THAT(Hits("jo"), ElementsAre("Jo", "Joe"));
    EXPECT_THAT(Hits("jo", "OpenSubPage(local_contact_4)"), ElementsAre("Joe"));
    // Extends the previous key but asks another list, so the hits for "jo" in Family are no use
    // here.
    EXPECT_THAT(Hits("jok", "OpenSubPage(local_contact_2)"), ElementsAre("Joker"));
    EXPECT_THAT(Hits("30"), ElementsAre("Ann"));
    Add("Bob", "3001");
    // Bob came after the search for "30", whose only hit was Ann; narrowing that old result would
    // miss him.
    EXPECT_THAT(Hits("300"), ElementsAre("Ann", "Bob"));
    Model().RemoveContact("Ann");
    EXPECT_THAT(Hits("300"), ElementsAre("Bob"));
    EXPECT_THAT(Hits(""), IsEmpty());
}

TEST_F(ContactSearch, WorkersSearchWhileTheListsAreEdited)
{
    std::atomic<bool> bDone = false;
    std::thread worker([&bDone] {
        while (!bDone)
        {
            for (const char* pszKey : {"j", "jo"})
            {
                // Refused while a reload runs.
                ContactGeneralSearchItemListData page;
                if (Model().SearchWithMutlNumber(&page, ALL_CONTACTS_ACTION, pszKey))
                {
                    // The lists change meanwhile, but a page and its total have to come from the
                    // same state.
                    EXPECT_EQ(std::ssize(page.m_listData), page.m_nTotalCount);
                }
            }
        }
    });

    SearchReceiver receiver;
    for (int i = 0; i < 20; ++i)
    {
        Model().SearchAsync(ALL_CONTACTS_ACTION, "5", 0, 0, &receiver);
        Add("John", "400", "Family");
        Model().SearchAsync(ALL_CONTACTS_ACTION, "564", 0, 0, &receiver);
        Model().UpdateGroupData("Family", {"Family", i % 2 == 0 ? RING : ""});
        Model().RemoveContact("John");
        if (i % 5 == 0)
        {
            Model().ReloadGroupAndItemByHttp();
            // An ASSERT here would leave the test before the join, and destroying a thread that
            // can still be joined ends the program.
            EXPECT_TRUE(WaitForWorkers());
        }
    }
    // Has to come before the join, or the worker would loop forever.
    bDone = true;
    worker.join();

    ASSERT_TRUE(WaitForWorkers());
    ASSERT_THAT(receiver.vecPages, Not(IsEmpty()));
    // Joe is 563, so "5" finds him once and "564" never. John comes and goes, so his presence is
    // not checked.
    for (const ContactGeneralSearchItemListData& page : receiver.vecPages)
        EXPECT_EQ(std::ranges::count(NamesIn(page), "Joe"), page.m_strKey == "5" ? 1 : 0);
}

} // namespace
