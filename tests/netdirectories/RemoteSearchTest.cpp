#include "NetworkFixture.h"

#include <contacts/ContactRemoteActions.h>
#include <misc/Text.h>

#include <thread>

namespace
{

struct HitReceiver : NS_TA::CTaskActionCallbackBase
{
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        ASSERT_EQ(pAction->GetRequestType(), NS_TA::TA_REQUEST_REMOTE_SEARCH);
        answer = static_cast<CContactRemoteSearchAction*>(pAction)->GetResultListData();
    }

    const std::thread::id thread = std::this_thread::get_id();
    RemoteSearchListData answer;
};

} // namespace

using RemoteSearch = RemoteFixture;

TEST_F(RemoteSearch, NamesCallersByTheExactNumber)
{
    ServeSalesBook();
    Load({"/menu"});
    EXPECT_EQ(Directory_GetRemoteContactNameByNumber("1001"), "Ann");
    EXPECT_EQ(Directory_GetRemoteContactNameByNumber("100"), "");
    configParser_SetConfigInt(cfg::SearchNameFromRemoteSwitch, 0);
    EXPECT_EQ(Directory_GetRemoteContactNameByNumber("1001"), "");
}

TEST_F(RemoteSearch, CopiesEntriesToTheLocalContacts)
{
    m_server.Serve("/list", EntryPage(Entry("Ann", {"1001", "2", "3", "4"}) + Entry("Bob", {"1002"})));
    Load({"/list"});
    OpenResult(FIRST);
    EXPECT_GE(Book().Remote2Local(0), 0);
    EXPECT_EQ(LocalNumbers("Ann"), "2/1001/3");
    EXPECT_EQ(Book().Remote2Local(0), -1);
    EXPECT_GE(Book().Remote2Black(1), 0);
    EXPECT_TRUE(Directory_IsBlackContact("1002"));
    EXPECT_EQ(Book().EnterContactByIndex(2, nullptr), REMOTE_ITEM_UNIT);
    EXPECT_EQ(Book().Remote2Local(2), -1);
}

TEST_F(RemoteSearch, AnswersOnTheGuiThreadAndNeverFromTheBookBeforeAReload)
{
    ServeSalesBook();
    Load({"/menu"});
    HitReceiver receiver;
    ASSERT_TRUE(Book().SearchAsync("bo", 0, 10, &receiver, "", true));
    ASSERT_TRUE(Book().SearchAsync("bo", 0, 10, std::make_unique<HitReceiver>().get(), FIRST, false));
    Settle();
    EXPECT_THAT(LinesOf(receiver.answer.listResult), ElementsAre("Bob 1002"));
    EXPECT_EQ(receiver.answer.nTotalCount, 1);

    Book().SearchAsync("bo", 0, 10, &receiver, "", true);
    Settle();
    m_server.Serve("/sales", EntryPage(Entry("Bodil", {"1003"})));
    Book().Update(true);
    Settle();
    Book().SearchAsync("bo", 0, 10, &receiver, "", true);
    Settle();
    EXPECT_THAT(LinesOf(receiver.answer.listResult), ElementsAre("Bodil 1003"));
}

TEST_F(RemoteSearch, OneMoreCharacterNarrowsWithoutAWalk)
{
    ServeSalesBook();
    m_server.Serve("/list", EntryPage(Entry("Abe", {"7", "5100"})));
    Load({"/menu", "/list"});
    const struct
    {
        const char* pszKey;
        bool bWalks;
        Lines hits;
    } steps[] = {
        {"a", true, {"Ann 1001", "Abe 7 5100"}},
        {"ab", false, {"Abe 7 5100"}},
        {"AB", false, {"Abe 7 5100"}},
        {"a", true, {"Ann 1001", "Abe 7 5100"}},
        {"100", true, {"Ann 1001", "Bob 1002", "Abe 7 5100"}},
        {"1002", false, {"Bob 1002"}},
        {"266", true, {"Ann 1001"}},
        {"26", true, {"Ann 1001", "Bob 1002"}},
        {"", true, {}},
        {"", true, {}},
        {"266", true, {"Ann 1001"}},
    };
    for (const auto& step : steps)
    {
        Log().Clear();
        EXPECT_EQ(Find(step.pszKey), step.hits) << step.pszKey;
        EXPECT_EQ(Log().Contains("MyReSearchLocal begin"), step.bWalks) << step.pszKey;
        EXPECT_EQ(Log().Contains("MyReSearchLocal end"), step.bWalks) << step.pszKey;
    }
}

TEST_F(RemoteSearch, PlainSearchesGoByTheFirstCharacterOfTheKey)
{
    m_server.Serve("/list", EntryPage(Entry("Ann", {"7", "*51"}) + Entry("Room 7", {"8"})));
    Load({"/list"});
    const auto search = [](bool (*pfnSearch)(RemoteSearchListData*), const char* pszKey) {
        RemoteSearchListData data;
        data.strKey = pszKey;
        pfnSearch(&data);
        return LinesOf(data.listResult);
    };
    EXPECT_THAT(search(Directory_SearchRemoteWithOneNumber, "*5"), ElementsAre("Ann *51"));
    EXPECT_THAT(search(Directory_SearchRemoteWithMultNumber, "7"), ElementsAre("Ann 7 *51"));
    EXPECT_THAT(search(Directory_SearchRemoteWithMultNumber, "m 7"), ElementsAre("Room 7 8"));
    EXPECT_THAT(search(Directory_SearchRemoteWithOneNumber, ""), UnorderedElementsAre("Ann ", "Room 7 "));
}

TEST_F(RemoteSearch, ASearchSourceIsAskedWithTheEncodedKeyAndKeepsItsOrder)
{
    m_server.Serve("/search.php",
                   EntryPage(Link("1", "/more", "SoftKeyItem") + Entry("Zoe", {"9"}) + Entry("Ann", {"1001"})));
    Load({"/search.php?key=#SEARCH&amp;ip=#IP&amp;mac=#MAC"});
    EXPECT_THAT(Requests(), IsEmpty());
    ClearRecords();

    ContactRemoteListData list;
    EXPECT_EQ(Book().GetSearchListByClickAction(&list, FIRST, "a&b #\né", true), NET_LIST_DOWNLOADING);
    Settle();
    EXPECT_THAT(Requests("/search.php"),
                ElementsAre("GET ?key=a%26b%20%23%0A%C3%A9&ip=192.0.2.10&mac=02-00-5E-10-00-01"));
    EXPECT_THAT(Notifications().Last(REMOTE_NOTIFY_PAGE_LOADED), IsMessage(REMOTE_NOTIFY_PAGE_LOADED, 0, 0));

    // Two searches for one key, the second started before the first has been answered.
    Book().GetSearchListByClickAction(&list, FIRST, "ann", true);
    Book().GetSearchListByClickAction(&list, FIRST, "ann", true);
    Settle();
    EXPECT_EQ(Book().GetSearchListByClickAction(&list, FIRST, "ann", false), NET_LIST_OK);
    EXPECT_THAT(LinesOf(list), ElementsAre("Zoe 9", "Ann 1001"));

    ContactRemoteItemData item;
    EXPECT_TRUE(Book().GetUnitContactByIndex(&item, 1));
    EXPECT_EQ(item.strName, "Ann");
    EXPECT_EQ(Book().EnterContactByIndex(2, nullptr), REMOTE_ITEM_HOT_KEY);
}

TEST_F(RemoteSearch, ALinkedPageThatOnlyLooksLikeASearchLoads)
{
    m_server.Serve("/menu", MenuPage(Link("Sales", "/search.php?team=sales")));
    m_server.Serve("/search.php", EntryPage(Entry("Ann", {"1001"})));
    Load({"/menu"});
    OpenResult(FIRST);
    ASSERT_EQ(Book().EnterContactByIndex(0, nullptr), REMOTE_ITEM_MENU);
    EXPECT_THAT(CurrentListing(), ElementsAre("Ann 1001"));
}

TEST_F(RemoteSearch, AnotherThreadMaySearchWhileTheBookIsReloaded)
{
    ServeSalesBook();
    Load({"/menu"});
    {
        const std::jthread searcher([](std::stop_token stop) {
            while (!stop.stop_requested())
            {
                for (const char* pszKey : {"a", "an"})
                    EXPECT_THAT(Find(pszKey), AnyOf(IsEmpty(), ElementsAre("Ann 1001")));
            }
        });
        for (int i = 0; i < 10; ++i)
        {
            Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK);
            Book().Update(true);
            Settle();
        }
    }
    EXPECT_THAT(Find("an"), ElementsAre("Ann 1001"));
}

TEST_F(RemoteSearch, WindowsCountEntriesButNeverKeys)
{
    std::string strItems = Link("#", "/key1", "SoftKeyItem") + Link("*", "/key2", "SoftKeyItem");
    for (const char* pszNext : {"http://x/2", "http://x/3"})
        strItems += std::string("<MenuItem><Item>Next</Item><URL>") + pszNext + "</URL></MenuItem>";
    for (int n = 1; n <= 12; ++n)
        strItems += Entry(CommonAPI_FormatString("E%02d", n), {std::to_string(n), "5"});
    m_server.Serve("/list", EntryPage(strItems));
    Load({"/list"});
    ASSERT_EQ(OpenResult(FIRST), NET_LIST_OK);

    const struct
    {
        int nFrom;
        Lines items;
    } windows[] = {{10, {"E11 11 5", "E12 12 5"}}, {13, {}}};
    for (const auto& window : windows)
    {
        ContactRemoteListData list;
        list.nIndexFrom = window.nFrom;
        list.nCountToGet = 3;
        ASSERT_EQ(Book().GetContactList(&list), NET_LIST_OK) << "the window lies within all 16 items";
        EXPECT_EQ(LinesOf(list), window.items);
        EXPECT_EQ(list.nTotalCount, 12);
    }

    const std::pair<int, int> kinds[] = {
        {11, REMOTE_ITEM_UNIT},    {12, REMOTE_ITEM_NONE},    {13, REMOTE_ITEM_NONE},
        {14, REMOTE_ITEM_HOT_KEY}, {15, REMOTE_ITEM_HOT_KEY}, {16, REMOTE_ITEM_UNIT},
    };
    for (const auto& [nIndex, nKind] : kinds)
        EXPECT_EQ(Book().EnterContactByIndex(nIndex, nullptr), nKind) << nIndex;
    ContactRemoteUnit unit;
    EXPECT_TRUE(Book().GetUnitContactByIndex(&unit, 11, ""));
    EXPECT_EQ(unit.m_strName, "E12");
    EXPECT_FALSE(Book().GetUnitContactByIndex(&unit, 16, "")) << "past the end";

    RemoteSearchListData search;
    search.strKey = "e0";
    search.nCountToGet = 2;
    ASSERT_TRUE(Book().SearchWithMultNumber(&search));
    EXPECT_THAT(LinesOf(search.listResult), ElementsAre(EndsWith(" 5"), EndsWith(" 5")));
    EXPECT_EQ(search.nTotalCount, 9);
}

TEST_F(RemoteSearch, TheCombinedSearchListsTheFirstThreeNumbersOfAnEntry)
{
    m_server.Serve("/list", EntryPage(Entry("Ann", {"1001", "2", "3", "4"}) + Entry("Bob", {"1002"}) +
                                      Entry("Bobby", {}) + Entry("Bob", {"1002"})));
    Load({"/list"});
    EXPECT_THAT(SearchCombined("remote_directory_search", "b"), ElementsAre("Bob 1002"));
    EXPECT_THAT(SearchCombined("remote_directory_search", "n"), ElementsAre("Ann 1001", "Ann 2", "Ann 3"));
    EXPECT_THAT(SearchCombined("remote_directory_search", "3"), ElementsAre("Ann 1001", "Ann 2", "Ann 3"))
        << "a keypad key in any of them lists them all";
}
