#include "NetworkFixture.h"

#include <kva/DeviceFiles.h>
#include <navtree/MenuTitleManager.h>
#include <sundry/ContactError.h>
#include <testsupport/PeakMemory.h>
#include <testsupport/SlowServer.h>
#include <workers/TaskActionThread.h>
#include <workers/TaskActionThreadManager.h>

#include <atomic>
#include <memory>

using RemoteLoading = RemoteFixture;

TEST_F(RemoteLoading, FollowsMenusAndListsEntriesByName)
{
    ServeSalesBook();
    m_server.Hold();
    Start({"/menu"});
    EXPECT_EQ(Notifications().Count(REMOTE_NOTIFY_RELOAD_STARTED), 1u);
    EXPECT_EQ(OpenResult(FIRST), NET_LIST_DOWNLOADING);

    m_server.Release();
    Settle();
    EXPECT_THAT(Notifications().Of(REMOTE_NOTIFY_PAGE_LOADED), ElementsAre(IsMessage(REMOTE_NOTIFY_PAGE_LOADED, 0, 0)));
    EXPECT_THAT(Listing(FIRST), ElementsAre("Sales"));
    EXPECT_EQ(Book().EnterContactByIndex(0, nullptr), REMOTE_ITEM_MENU);
    EXPECT_THAT(CurrentListing(), ElementsAre("Ann 1001", "Bob 1002"));
    EXPECT_EQ(Book().GetTitle(), "Sales team");
    EXPECT_TRUE(Book().LeaveBack(false));
    EXPECT_FALSE(Book().LeaveBack(false));

    EXPECT_EQ(OpenResult(SECOND), NET_LIST_NO_URL);
    EXPECT_EQ(OpenResult("OpenSubPage(remote_phonebook_6)"), NET_LIST_NO_REMOTE_SOURCE);
    EXPECT_FALSE(DeviceFiles::Exists("/tmp/RemoteDirectory.0000000000.xml"));
}

TEST_F(RemoteLoading, HttpsNeedsATrustedServer)
{
    const TestCertificate certificate;
    HttpServer secure(certificate);
    secure.Serve("/book", EntryPage(Entry("Ann", {"1001"})));
    Load({secure.Url("/book")});
    EXPECT_EQ(OpenResult(FIRST), NET_LIST_FAILED);

    certificate.Trust();
    Book().Update(true);
    Settle();
    EXPECT_THAT(Listing(FIRST), ElementsAre("Ann 1001"));
}

TEST_F(RemoteLoading, ReadsFiveSlotsAndReplacesADamagedFile)
{
    Load({"/1", "/1", "/3", "/4", "/5", "/6"});
    EXPECT_THAT(Requests(), UnorderedElementsAre("GET /1", "GET /3", "GET /4", "GET /5"));
    EXPECT_EQ(Directory_GetRemoteGroupName(1), "Book 2");
    EXPECT_EQ(Directory_GetRemoteDisplayName(), "Company");

    Root().Write(SOURCES_FILE, "<root_remote_phonebook><item");
    ClearRecords();
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK);
    EXPECT_EQ(Book().GetTotalConfigurableItemCount(), 5);
    EXPECT_FALSE(Directory_IsRemoteContactConfigured());
    EXPECT_EQ(NS_MENU::CMenuTitleManager::GetInstance()->GetTitleByClickAction(kRemoteSourcesAction), "Company");
    EXPECT_THAT(Root().Read(SOURCES_FILE), HasSubstr("display_name=\"Company\""));
    EXPECT_THAT(Notifications().Last(REMOTE_NOTIFY_PAGE_LOADED), IsMessage(REMOTE_NOTIFY_PAGE_LOADED, 0, 0));
}

TEST_F(RemoteLoading, AFailedSourceIsReportedAndSpoilsNoOther)
{
    ServeSalesBook();
    Load({"/menu"});
    m_server.Serve("/cut", "<XIPPhoneDirectory><DirectoryEntry>");
    m_server.Serve("/foreign", "<IPPhoneDirectoryX/>");
    WriteSources({"/missing", "/menu", "/cut", "/foreign"});
    ClearRecords();
    m_server.Hold();
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK);
    EXPECT_THAT(Notifications().Ids(), IsSupersetOf({REMOTE_NOTIFY_RELOAD_STARTED, REMOTE_NOTIFY_SOURCES_RELOADED,
                                                     CONTACT_NOTIFY_SOURCES_CHANGED}));
    OpenResult(FIRST);
    m_server.Release();
    Settle();

    EXPECT_THAT(Notifications().Last(REMOTE_NOTIFY_PAGE_LOADED), IsMessage(REMOTE_NOTIFY_PAGE_LOADED, 0, 1));
    EXPECT_EQ(OpenResult(FIRST), NET_LIST_FAILED);
    std::list<std::string> failed;
    Book().GetFailedMissonList(&failed);
    EXPECT_THAT(failed, UnorderedElementsAre(m_server.Url("/missing"), m_server.Url("/cut"), m_server.Url("/foreign")));
    EXPECT_EQ(Book().Update(false), FILE_STATUS_FAILED);
    EXPECT_THAT(Listing(SECOND), ElementsAre("Sales"));
}

TEST_F(RemoteLoading, ServersOfEndlessTrailersLeaveThePhoneItsMemory)
{
    // A short page, then trailer lines as fast as the phone takes them, for a minute.
    std::string strTrailers;
    for (int i = 0; i < 64; ++i)
        strTrailers += "X-More: " + std::string(1000, 'x') + "\r\n";
    const SlowServer endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n<a/>\r\n0\r\n", strTrailers,
                             std::chrono::milliseconds(0));
    Lines sources;
    for (const char* pszPath : {"/1", "/2", "/3", "/4", "/5"})
        sources.push_back(endless.Url(pszPath));
    Start(sources);
    Root().Write(PUSHED_PAGE_FILE, "<ZenvoroIPPhoneExecute Beep='no'><ExecuteItem URI='" + endless.Url("/page") +
                                       "'/></ZenvoroIPPhoneExecute>");
    Post(PHONE_MSG_PUSH_XML);
    Settle();

    EXPECT_EQ(endless.Clients(), 6);
    EXPECT_EQ(Log().Count(": more than 65536 bytes of headers"), 6U);
    EXPECT_LT(PeakMemoryKiB(), 256U * 1024);
    std::list<std::string> failed;
    Book().GetFailedMissonList(&failed);
    EXPECT_THAT(failed, UnorderedElementsAreArray(sources));

    ServeSalesBook();
    WriteSources({"/menu"});
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK);
    Settle();
    EXPECT_THAT(Listing(FIRST), ElementsAre("Sales"));
}

TEST_F(RemoteLoading, ReadsDirectoryAndBookPages)
{
    m_server.Serve("/list", "<other/>" + EntryPage(Link("#", "/book", "SoftKeyItem") + Entry(" b ", {" 2 ", " ", "3"}) +
                                                   "<MenuItem><Item>Next</Item><URL>http://x/2</URL></MenuItem>" +
                                                   Entry(" ", {"9"}) + Entry("a", {}) + Entry("A", {"1"})));
    m_server.Serve("/book", "<AnyIPPhoneBook><Menu Name='Z'><Unit Name='y' Phone2='2'/><Unit Name='x' Phone1='1' "
                            "Phone3='3'/></Menu><Menu Name=''><Unit Name='lost'/></Menu><Menu Name='N'/><Menu Name='N'>"
                            "<Unit Name='n' Phone1='5'/></Menu></AnyIPPhoneBook>");
    Load({"/list"});
    EXPECT_THAT(Listing(FIRST), ElementsAre("A 1", "a", "b 2 3"));

    ContactRemoteListData list;
    list.nIndexFrom = list.nCountToGet = 1;
    Book().GetContactList(&list);
    EXPECT_THAT(LinesOf(list), ElementsAre("a"));
    EXPECT_EQ(list.nTotalCount, 3);
    list.nIndexFrom = 9;
    EXPECT_EQ(Book().GetContactList(&list), NET_LIST_ERROR);

    list.Reset();
    EXPECT_EQ(Book().GetContactListBySoftkey(&list, '1'), NET_LIST_NO_URL);
    EXPECT_EQ(Book().GetContactListBySoftkey(&list, '#'), NET_LIST_OK);
    EXPECT_THAT(LinesOf(list), ElementsAre("Z", "N", "N(1)"));
    Book().EnterContactByIndex(0, nullptr);
    EXPECT_THAT(CurrentListing(), ElementsAre("x 1 3", "y 2"));
}

TEST_F(RemoteLoading, GroupsOfOneNameOnSeveralPagesKeepTheirOwnEntries)
{
    std::string strGroups;
    for (int i = 0; i < 100; ++i)
        strGroups += "<Menu Name='Team'><Unit Name='Ann' Phone1='1'/></Menu>";
    m_server.Serve("/book*", "<XIPPhoneBook>" + strGroups + "</XIPPhoneBook>");
    m_server.Hold();
    Start({"/book1", "/book2", "/book3"});
    WaitForRequests(3);
    m_server.Release();
    Settle();

    for (const char* pszSource : {FIRST, SECOND, "OpenSubPage(remote_phonebook_3)"})
    {
        const Lines groups = Listing(pszSource);
        EXPECT_EQ(groups.size(), 100u);
        for (const std::string& strGroup : groups)
        {
            ContactRemoteListData list;
            Book().GetContactList(&list, strGroup);
            EXPECT_EQ(list.nTotalCount, 1) << strGroup;
        }
    }
}

TEST_F(RemoteLoading, StopsAtFourLevelsAndFiveThousandEntries)
{
    m_server.On("/deep*", [this](const HttpRequest& request) { return MenuPage(Link("On", request.strPath + "x")); });
    std::string strEntries;
    for (int i = 0; i < 5001; ++i)
        strEntries += Entry("N" + std::to_string(i), {"1"});
    m_server.Serve("/large", EntryPage(strEntries));
    Load({"/deep", "/large"});
    EXPECT_THAT(Requests("/deep"), SizeIs(4));

    OpenResult(FIRST);
    int nReason = NET_LIST_OK;
    while (Book().EnterContactByIndex(0, &nReason) == REMOTE_ITEM_MENU)
        ;
    EXPECT_EQ(nReason, NET_LIST_TOO_DEEP);

    EXPECT_EQ(Listing(SECOND).size(), 5000u);
    EXPECT_EQ(Book().Update(false), FILE_STATUS_DOWNLOADING);
    Settle();
    EXPECT_EQ(CurrentListing().size(), 5000u) << "released entries make room again";
}

TEST_F(RemoteLoading, AnEndlessBookStopsAtAThousandLinksAndFetchesFourPagesAtOnce)
{
    // Every page is a menu of a hundred new pages. A phone that follows them all would take every byte of memory, so
    // the server gives out links for no more pages than a sound phone asks for and a few hundred more.
    // The count lives as long as the script does: the phone may still ask for pages after the test has ended.
    const auto pLinkedPages = std::make_shared<std::atomic<int>>(0);
    m_server.On("/*", [this, pLinkedPages](const HttpRequest& request) {
        std::string strLinks;
        for (int i = 0; i < 100 && *pLinkedPages < 1200; ++i)
            strLinks += Link("L" + std::to_string(i), request.strPath + '/' + std::to_string(i));
        ++*pLinkedPages;
        return MenuPage(strLinks);
    });
    m_server.Hold();
    const Lines sources = {"/1", "/2", "/3", "/4", "/5"};
    Start(sources);

    const NS_TA::CTaskActionThreadManager* pPool = NS_TA::CTaskActionThreadManager::GetInstance();
    EXPECT_TRUE(WaitUntil([&] {
        return Requests().size() >= 4 && pPool->GetIdleTaskThread(NS_TA::TA_REQUEST_REMOTE_DOWNLOAD)->IsIdle();
    }));
    EXPECT_THAT(Requests(), UnorderedElementsAre("GET /1", "GET /2", "GET /3", "GET /4"));
    EXPECT_EQ(OpenResult("OpenSubPage(remote_phonebook_5)"), NET_LIST_DOWNLOADING) << "a page that waits its turn";

    m_server.Release();
    Settle();
    EXPECT_EQ(Requests().size(), sources.size() + 1000) << "one page for each link kept";
    EXPECT_EQ(Log().Count("the book holds 1000 links"), 1u);
    int nLinksBelow = 0;
    for (const std::string& strSource : sources)
    {
        for (int i = 0; i < 100; ++i)
        {
            ContactRemoteListData list;
            EXPECT_EQ(Book().GetContactList(&list, m_server.Url(strSource + '/' + std::to_string(i))), NET_LIST_OK);
            nLinksBelow += list.nTotalCount;
        }
    }
    EXPECT_EQ(nLinksBelow, 500) << "the first five hundred links are on the pages of the sources";
    EXPECT_THAT(Listing("OpenSubPage(remote_phonebook_5)"), SizeIs(100));
}

TEST_F(RemoteLoading, PagingLinksLeaveRoomForThePagesOfALargeBook)
{
    // 4800 people on 400 pages, each with links to the pages before and after it; the last fifty pages are linked
    // from a second menu, which the phone reaches only after it has read most of the others.
    std::string strFirstMenu;
    std::string strSecondMenu;
    for (int nPage = 0; nPage < 400; ++nPage)
    {
        const std::string strPage = "/p" + std::to_string(nPage);
        (nPage < 350 ? strFirstMenu : strSecondMenu) += Link("Page " + std::to_string(nPage), strPage);
        std::string strItems;
        for (int nEntry = 0; nEntry < 12; ++nEntry)
            strItems += Entry("Person " + std::to_string(nPage * 100 + nEntry), {std::to_string(nEntry)});
        for (const char* pszPaging : {"Previous", "Next"})
            strItems += "<MenuItem><Item>" + std::string(pszPaging) + "</Item><URL>" +
                        m_server.Url(strPage + "?go=" + pszPaging) + "</URL></MenuItem>";
        m_server.Serve(strPage, EntryPage(strItems));
    }
    m_server.Serve("/book", MenuPage(strFirstMenu + Link("More", "/more")));
    m_server.Serve("/more", MenuPage(strSecondMenu));
    Load({"/book"});

    EXPECT_EQ(Requests().size(), 402u);
    ContactRemoteListData list;
    EXPECT_EQ(Book().GetContactList(&list, m_server.Url("/p399")), NET_LIST_OK);
    EXPECT_EQ(list.nTotalCount, 12);
    EXPECT_EQ(Log().Count("links; ["), 0u);

    // Page keys have a bound of their own, and a reload gives back the room that they took.
    std::string strPaging;
    for (int nKey = 0; nKey < 6000; ++nKey)
        strPaging +=
            "<MenuItem><Item>Go</Item><URL>" + m_server.Url("/go/" + std::to_string(nKey)) + "</URL></MenuItem>";
    m_server.Serve("/book", EntryPage(Entry("Ann", {"1001"}) + strPaging));
    Book().Update(true);
    Settle();
    Book().GetContactListByClickAction(&list, FIRST);
    EXPECT_EQ(Book().EnterContactByIndex(5000, nullptr), REMOTE_ITEM_NONE) << "the last page key kept";
    EXPECT_EQ(Book().EnterContactByIndex(5001, nullptr), REMOTE_ITEM_UNIT) << "past the last child";
}

TEST_F(RemoteLoading, AReloadGivesBackTheRoomOfTheLinks)
{
    // Groups of a book page count as links but bring no page, so one request uses up the links.
    std::string strGroups;
    for (int nGroup = 0; nGroup <= 1000; ++nGroup)
        strGroups += "<Menu Name='G" + std::to_string(nGroup) + "'><Unit Name='n' Phone1='1'/></Menu>";
    m_server.Serve("/book", "<AnyIPPhoneBook>" + strGroups + "</AnyIPPhoneBook>");
    Load({"/book"});
    EXPECT_THAT(Listing(FIRST), SizeIs(1000));

    for (const bool bAll : {true, false})
    {
        Book().Update(bAll);
        Settle();
        EXPECT_THAT(Listing(FIRST), SizeIs(1000)) << "reload of all sources: " << bAll;
    }
    EXPECT_EQ(Log().Count("the book holds 1000 links"), 3u) << "once for each load";
}

TEST_F(RemoteLoading, ADownloadThatWasRestartedAddsNothing)
{
    m_server.Serve("/list", EntryPage(Entry("Ann", {"1001"})));
    m_server.Hold();
    Start({"/list"});
    OpenResult(FIRST);
    Book().Update(true);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK);
    WaitForRequests(3);
    m_server.Release();
    Settle();

    EXPECT_THAT(Listing(FIRST), ElementsAre("Ann 1001"));
    EXPECT_THAT(Notifications().Of(REMOTE_NOTIFY_PAGE_LOADED), ElementsAre(IsMessage(REMOTE_NOTIFY_PAGE_LOADED, 0, 0)));
}

TEST_F(RemoteLoading, ACancelledMenuStaysEmptyUntilItsSourceIsReloaded)
{
    HttpServer slow;
    slow.Serve("/sales", EntryPage(Entry("Ann", {"1001"})));
    slow.Hold();
    m_server.Serve("/menu", MenuPage("<MenuItem><Name>Sales</Name><URL>" + slow.Url("/sales") + "</URL></MenuItem>"));
    Start({"/menu"});
    ASSERT_TRUE(WaitUntil([&] { return OpenResult(FIRST) == NET_LIST_OK; }));
    EXPECT_TRUE(Book().CancelDownload(""));
    slow.Release();
    Settle();

    int nReason = NET_LIST_OK;
    EXPECT_EQ(Book().EnterContactByIndex(0, &nReason), REMOTE_ITEM_NONE);
    EXPECT_EQ(nReason, NET_LIST_CANCELLED);
    EXPECT_THAT(Find("ann"), IsEmpty());
    Book().Update(false);
    Settle();
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001"));
}

TEST_F(RemoteLoading, RefreshesEveryTwoMinutesAtMostAndNotDuringACall)
{
    m_server.Serve("/list", EntryPage(""));
    Load({"/list"});
    configParser_SetConfigInt(cfg::SRemoteNameFlashTime, 30);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK, 1);
    ClearRecords();

    Advance(110'000);
    SetCall(true);
    Advance(10'000);
    SetCall(false);
    Advance(109'000);
    EXPECT_EQ(Notifications().Count(REMOTE_NOTIFY_RELOAD_STARTED), 0u);
    Advance(1000);
    EXPECT_EQ(Notifications().Count(REMOTE_NOTIFY_RELOAD_STARTED), 1u);

    Settle();
    SetNetwork(false);
    EXPECT_EQ(Book().Update(true), CONTACT_ERR_NO_NETWORK);
    EXPECT_EQ(OpenResult(FIRST), NET_LIST_OK);
}

TEST_F(RemoteLoading, APasswordInAUrlReachesTheServerButNotTheLog)
{
    const std::string strServer = "http://ann:s3cret@127.0.0.1:" + std::to_string(m_server.Port());
    const std::string strLink = "<MenuItem><Name>S</Name><Item>S</Item><URL>" + strServer + "/sales</URL></MenuItem>";
    m_server.RequireLogin("ann", "s3cret");
    m_server.Serve("/menu", MenuPage(strLink + strLink));
    m_server.Serve("/sales", EntryPage(Entry("Ann", {"1001"}) + strLink));
    Load({strServer + "/menu", strServer + "/search.php?k=#SEARCH"});

    OpenResult(FIRST);
    Book().EnterContactByIndex(0, nullptr);
    EXPECT_THAT(CurrentListing(), ElementsAre("Ann 1001"));
    Book().LeaveBack(false);
    ContactRemoteListData list;
    Book().GetSearchListByClickAction(&list, SECOND, "a", true);
    Settle();
    EXPECT_TRUE(Log().Contains("http://127.0.0.1:" + std::to_string(m_server.Port()) + "/sales"));
    EXPECT_FALSE(Log().Contains("ann:"));
    EXPECT_FALSE(Log().Contains("s3cret"));
}

TEST_F(RemoteLoading, TheModelCanGoWhileWorkersReadItsPages)
{
    ServeSalesBook();
    Start({"/menu"});
    for (size_t uRound = 1; uRound <= 10; ++uRound)
    {
        WaitForRequests(uRound, "/menu");
        CContactRemoteModel::ReleaseInstance();
        Book();
    }
    Settle();
    EXPECT_THAT(Find("ann"), ElementsAre("Ann 1001"));
}
