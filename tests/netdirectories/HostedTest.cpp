/*
 * Tests how the phone downloads, merges, searches and refreshes the directories of a hosted
 * server. A test sets up the server's answers, then Load writes the settings, starts the phone and
 * waits for the downloads; after that the test compares listings, notifications, log lines and the
 * requests the server saw. Sources are numbered: 1 is the merged list, and the directories that
 * are switched on follow from 2. Custom directories take two steps, since the list of their names
 * has to arrive before they can be fetched.
 */
#include "NetworkFixture.h"

#include <misc/Numbers.h>
#include <misc/Text.h>
#include <phonesupport/Spy.h>
#include <sundry/ContactError.h>
#include <workers/TaskActionThreadManager.h>

#include <atomic>

// Makes the function replaceable through Spy::Replace, by which a test below pretends that no
// download can start.
SPY_ON(bool, TaskAction_ExecAction, (NS_TA::CTaskAction * pAction), (pAction))

class HostedLists : public HostedFixture
{
protected:
    /// 120 people in pages of 50, of whom the last is Ann Smith.
    static HttpReply PagedGroup(const HttpRequest& request)
    {
        const size_t uStart = request.strTarget.find("start=");
        // "start=" has six characters, so "start=51&results=50" yields 51. The first request has
        // no range and starts at 1.
        const int nFirst = uStart == std::string::npos ? 1 : LeadingNumber(request.strTarget.substr(uStart + 6));
        // Start 1 and start 51 give 50 people each, and start 101 gives the last 20. The start
        // must not lie beyond 120.
        const int nCount = std::min(50, 121 - nFirst);
        std::string strPeople;
        for (int n = nFirst; n < nFirst + nCount; ++n)
            strPeople += Person(n == 120 ? "Ann" : "P", "Smith", std::to_string(n));
        return GroupPage(strPeople, Counters(nCount, 120));
    }

    void ServeCustomList(const Lines& names)
    {
        std::string strList;
        for (const std::string& strName : names)
            strList += Element("directory", Element("name", strName));
        ServeDirectory("CustomContact", Element("CustomContact", strList));
        // The handler keeps its own copy of the base path, so it does not depend on the fixture
        // object.
        m_server.On(m_strBase + "CustomContact/*", [strBase = m_strBase](const HttpRequest& request) {
            // sizeof counts the closing zero of the literal, which makes up for the slash: 13
            // letters plus 1 skip "CustomContact/" and leave the bare name.
            const std::string strName = request.strPath.substr(strBase.size() + sizeof "CustomContact");
            // The last name is the first letter of the directory, so directory B yields "In,B" and
            // a listing shows which answer went where.
            return Element("Directory", Element("contacts", Person("In", strName.substr(0, 1), "1", "", "contact")));
        });
    }

    static std::string CustomStatus()
    {
        // Status and reason are joined by a space, so a status without a reason ends in one, as in
        // "3 ".
        return configParser_GetConfigString(cfg::BsftCustomListStatus) + ' ' +
               configParser_GetConfigString(cfg::BsftCustomListFailReason);
    }

    void Reload(int nSection = ST_BS_DIRECTORY)
    {
        // Clearing first leaves just the requests of this reload to be checked.
        m_server.ClearRequests();
        Broadcast(BROAD_MSG_CONFIG_CHANGE, nSection);
        Settle();
    }

    /// The request that the criteria lead to, if any.
    Lines AskServer(const std::string& strAction, ContactBroadSoftItemData criteria)
    {
        m_server.ClearRequests();
        ContactBroadSoftListData list;
        Hosted().GetContactListByClickAction(&list, strAction, criteria, true, true);
        Settle();
        return DirectoryRequests();
    }
};

TEST_F(HostedLists, FetchesPageAfterPage)
{
    m_server.On(m_strBase + "Group", PagedGroup);
    Load({cfg::BsftGroup});
    // The next start is the old start plus the count on the page: 1 + 50 = 51, then 51 + 50 = 101.
    // After 101 + 20 = 121 the total of 120 is passed and the paging ends.
    EXPECT_THAT(DirectoryRequests(),
                ElementsAre("GET Group", "GET Group?start=51&results=50", "GET Group?start=101&results=50"));
    // Each page is announced on its own, hence three messages for source 2, the group.
    EXPECT_THAT(Notifications().Of(HOSTED_NOTIFY_LIST_LOADED),
                AllOf(SizeIs(3), Each(IsMessage(HOSTED_NOTIFY_LIST_LOADED, 2, HOSTED_LOAD_OK))));
    EXPECT_THAT(std::string(Notifications().Last(HOSTED_NOTIFY_LIST_LOADED).ExtraText()), EndsWith("101&results=50"));
    EXPECT_EQ(Directory_GetBstContactNameByNumber("120"), "Ann,Smith");

    for (const char* pszSource : {FIRST, ALL})
    {
        // Ten entries are asked for from offset 118, but only numbers 119 and 120 are left. The
        // total still counts the whole list.
        ContactBroadSoftListData page{{}, 118, 10};
        ContactBroadSoftItemData noCriteria;
        EXPECT_EQ(Hosted().GetContactListByClickAction(&page, pszSource, noCriteria, false, false), NET_LIST_OK);
        EXPECT_THAT(LinesOf(page), ElementsAre("P,Smith 119", "Ann,Smith 120"));
        EXPECT_EQ(page.nTotalCount, 120);
    }
    // With just the group switched on there are sources 1 and 2, so 3 leads nowhere.
    EXPECT_EQ(OpenResult("OpenSubPage(broadsoft_phonebook_3)"), NET_LIST_NO_HOSTED_SOURCE);

    // The phone still logs in with the old password, so the server now turns it away.
    m_server.RequireLogin("personal.common", "changed");
    Reload();
    EXPECT_THAT(Notifications().Last(HOSTED_NOTIFY_LIST_LOADED),
                IsMessage(HOSTED_NOTIFY_LIST_LOADED, 2, HOSTED_LOAD_UNAUTHORIZED));
}

TEST_F(HostedLists, ABrokenOrEndlessListSpoilsNoOther)
{
    // The counters promise nine people, but the second page is empty. Paging has to end there, or
    // the phone would ask for the same start again and again.
    m_server.On(m_strBase + "Group", [](const HttpRequest& request) {
        const bool bFirstPage = request.strTarget.ends_with("Group");
        return GroupPage(bFirstPage ? Person("Ann", "Smith", "1") : "", Counters(1, 9));
    });
    // The three other directories fail in different ways: a page of another kind, XML that breaks
    // off, and a group-common directory that is not served at all.
    ServeDirectory("Enterprise", "<html>Sorry</html>");
    ServeDirectory("Personal", "<Personal><entry>");
    Load({cfg::BsftGroup, cfg::BsftEnterprise, cfg::BsftGroupCommon, cfg::BsftPersonal});

    EXPECT_THAT(Requests(m_strBase + "Group?"), ElementsAre("GET start=2&results=1"));
    EXPECT_THAT(Listing(ALL), ElementsAre("Ann,Smith 1"));
    // Sources 3, 4 and 5 are the enterprise, the group-common and the personal directory, in the
    // order of the sources and not of the switches passed to Load.
    for (const int nSource : {3, 4, 5})
        EXPECT_THAT(Notifications().All(), Contains(IsMessage(HOSTED_NOTIFY_LIST_LOADED, nSource, HOSTED_LOAD_FAILED)));

    SetNetwork(false);
    EXPECT_EQ(OpenResult("OpenSubPage(broadsoft_phonebook_3)"), NET_LIST_NO_NETWORK);
    EXPECT_EQ(Send(BROAD_MSG_CONFIG_CHANGE, ST_BS_DIRECTORY_LIST), CONTACT_ERR_NO_NETWORK);
    EXPECT_EQ(Notifications().Count(HOSTED_NOTIFY_RELOAD_REFUSED), 1u);
    // A refused reload must leave the list that was loaded before.
    EXPECT_THAT(Listing(FIRST), SizeIs(1));
}

TEST_F(HostedLists, AnEndlessDirectoryStopsAtFiveThousandEntries)
{
    struct Endless
    {
        const char* pszSwitch;
        const char* pszRoot;
        int nPerPage;
        size_t uRequests;
    };
    // The limit is 5000 entries. Three group pages give 4500, so a fourth is fetched and cut
    // short; the enterprise passes the limit with its first page.
    const Endless directories[] = {
        {cfg::BsftGroup, "Group", 1500, 4},
        {cfg::BsftEnterprise, "Enterprise", 12'000, 1},
    };
    for (const Endless& directory : directories)
    {
        // Two thousand million people, and empty entries without end. A phone that believed it would take all
        // memory, so the server owns up to a total that ends the paging once it has given 60,000 entries.
        auto nPages = std::make_shared<std::atomic<int>>(0);
        // The counter is shared because the handler outlives this loop pass, and atomic because it
        // is not tied to the thread that serves the requests. The total becomes honest at 60,000
        // entries: on the 40th group page or the 5th enterprise page.
        m_server.On(m_strBase + directory.pszRoot, [directory, nPages](const HttpRequest&) {
            const bool bOwnsUp = ++*nPages * directory.nPerPage >= 60'000;
            std::string strEntries;
            for (int i = 0; i < directory.nPerPage; ++i)
                strEntries += "<entry/>";
            return Element(directory.pszRoot,
                           Counters(directory.nPerPage, bOwnsUp ? directory.nPerPage : 2'000'000'000) + strEntries);
        });
    }
    Load({cfg::BsftGroup, cfg::BsftEnterprise});

    int nSource = 1;
    for (const Endless& directory : directories)
    {
        const std::string strAction = "OpenSubPage(broadsoft_phonebook_" + std::to_string(++nSource) + ')';
        EXPECT_THAT(Requests(m_strBase + directory.pszRoot), SizeIs(directory.uRequests)) << directory.pszRoot;
        // An empty entry still gets the comma between first and last name, and the listing adds a
        // space before the missing number, hence ", ".
        EXPECT_THAT(Listing(strAction), AllOf(SizeIs(5000), Each(", "))) << directory.pszRoot;
        EXPECT_EQ(Log().Count(std::string(directory.pszRoot) + "] holds 5000 entries"), 1u) << directory.pszRoot;
    }
}

TEST_F(HostedLists, ReopeningAListThatFailedHalfWayStartsItAfresh)
{
    m_server.On(m_strBase + "Group", [](const HttpRequest& request) {
        // The first page arrives and every later one fails, which leaves the list half loaded.
        return request.strTarget.ends_with("Group") ? PagedGroup(request) : HttpReply::Status(500);
    });
    Load({cfg::BsftGroup});
    m_server.On(m_strBase + "Group", PagedGroup);
    EXPECT_EQ(OpenResult(FIRST), NET_LIST_DOWNLOADING);
    Settle();
    const Lines people = Listing(FIRST);
    EXPECT_EQ(people.size(), 120u);
    // Were the 50 people of the first attempt kept, they would turn up twice. The set drops
    // duplicates, so its size shows that all 120 lines differ.
    EXPECT_EQ(std::set(people.begin(), people.end()).size(), 120u);
}

TEST_F(HostedLists, AnswersForADroppedOrCancelledListAreIgnored)
{
    m_server.On(m_strBase + "Group", PagedGroup);
    Load({cfg::BsftGroup});
    m_server.ClearRequests();
    ClearRecords();
    m_server.Hold();
    Hosted().ReloadConfigure();
    // The second reload drops the list whose first page is still held back by the server. Both
    // requests are then answered, but only the second may fill the list.
    Hosted().ReloadConfigure();
    WaitForRequests(2, m_strBase);
    m_server.Release();
    Settle();
    EXPECT_EQ(Listing(FIRST).size(), 120u);
    // Three pages make three messages; a fourth would come from the dropped download.
    EXPECT_EQ(Notifications().Count(HOSTED_NOTIFY_LIST_LOADED), 3u);

    ClearRecords();
    Hosted().Update();
    // The cancel comes before any answer has been handled, so nothing may be announced and the
    // lists stay empty.
    EXPECT_TRUE(Hosted().CancelDownload());
    Settle();
    EXPECT_EQ(Notifications().Count(HOSTED_NOTIFY_LIST_LOADED), 0u);
    EXPECT_THAT(Listing(ALL), IsEmpty());
}

TEST_F(HostedLists, MergesByLastNameAndPrefersPersonalNames)
{
    // A value of 0 counts as none. The mobile 0 gives way to the 555 in the details, while the
    // number 0 in the details does not replace the +41 given before.
    const std::string strDetails = "<mobile>0</mobile><extension>11</extension><additionalDetails><mobile>555</mobile>"
                                   "<paper>7</paper><number>0</number></additionalDetails>";
    ServeDirectory("Group", GroupPage(Person("Only", "InGroup", "9")));
    // The byte e9 is "é" in ISO-8859-1. The listings expect UTF-8, so the declared encoding has to
    // be honoured.
    ServeDirectory("Enterprise", "<?xml version='1.0' encoding='ISO-8859-1'?>" +
                                     Element("Enterprise", Person("Ren\xe9", "Adler", "+41", strDetails, "entry") +
                                                               Person("Ann", "Smith", "1", "", "entry")));
    ServeDirectory("GroupCommon", Element("GroupCommon", Listed("Taxi", "1", "commonPhoneEntry")));
    ServeDirectory("Personal", Element("Personal", Listed("mum", "1")));
    Load({cfg::BsftGroup, cfg::BsftEnterprise, cfg::BsftGroupCommon, cfg::BsftPersonal});

    // The order is Adler, mum, Smith, Taxi, without regard to case: people sort by last name,
    // entries with a single name by that name. "Only,InGroup" is missing because the enterprise
    // has loaded and stands in for the group.
    EXPECT_THAT(Listing(ALL), ElementsAre("René,Adler +41", "mum 1", "Ann,Smith 1", "Taxi 1"));
    EXPECT_EQ(Base2Enterprise(Hosted().GetBroadSoftContactByName("René,Adler"))->strPaper, "7");
    // Number 1 belongs to mum, Ann and Taxi, and the personal entry wins. A number has to match as
    // a whole, so 41 does not find +41, and 9 belongs to the person left out of the merged list.
    for (const auto& [pszNumber, pszName] :
         {std::pair{"1", "mum"}, {"555", "René,Adler"}, {"11", "René,Adler"}, {"41", ""}, {"9", ""}})
        EXPECT_EQ(Directory_GetBstContactNameByNumber(pszNumber), pszName) << pszNumber;

    EXPECT_THAT(Find("A"), ElementsAre("René,Adler +41", "Ann,Smith 1", "Taxi 1"));
    EXPECT_THAT(Find("an"), ElementsAre("Ann,Smith 1"));
    // Digits also stand for the letters on their keys: 6, 8, 6 spell "mum".
    EXPECT_THAT(Find("686"), ElementsAre("mum 1"));
    EXPECT_THAT(Find("55"), ElementsAre("René,Adler +41"));
    // Searching the group itself finds the person whom the merged list leaves out.
    EXPECT_THAT(Find("only", Hosted().GetCofigUrl(FIRST)), ElementsAre("Only,InGroup 9"));

    EXPECT_GE(Hosted().BroadSoft2Local("René,Adler"), 0);
    // The local contact is stored with the last name first, so it has to be looked up as
    // "Adler,René".
    EXPECT_EQ(LocalNumbers("Adler,René"), "555/+41/");
    EXPECT_EQ(Hosted().BroadSoft2Black("Taxi"), -1);
    EXPECT_GE(Hosted().BroadSoft2Black("mum"), 0);
    EXPECT_EQ(LocalNumbers("mum"), "1//");
}

TEST_F(HostedLists, SearchesOnTheServerByWhatEachDirectoryHolds)
{
    ServeDirectory("Group", GroupPage(Person("Ann", "Smith", "1")));
    ServeDirectory("Personal", Element("Personal", Listed("Mum", "2")));
    Load({cfg::BsftGroup, cfg::BsftPersonal});
    const std::string strPersonal = "OpenSubPage(broadsoft_phonebook_3)";
    EXPECT_FALSE(Directory_IsBroadSoftPersonal(FIRST));
    EXPECT_TRUE(Directory_IsBroadSoftPersonal(strPersonal));

    ContactBroadSoftItemData criteria;
    // A lone comma is an empty first name and an empty last name, so there is nothing to search
    // for and no request is made.
    criteria.strName = ",";
    EXPECT_THAT(AskServer(ALL, criteria), IsEmpty());
    criteria.strDepartment = "R&D";
    // Of the two loaded directories only the group has departments, so the personal one is not
    // asked.
    EXPECT_THAT(AskServer(ALL, criteria), ElementsAre("GET Group?department=R%26D"));
    criteria.Reset();
    criteria.strName = "A b,#/?";
    criteria.strMobile = "+4";
    // The name is split at the comma into "A b" and "#/?", and each part is encoded and put
    // between asterisks. The mobile number is encoded too, but gets no asterisks.
    EXPECT_THAT(AskServer(FIRST, criteria),
                ElementsAre("GET Group?firstName=*A%20b*/i&lastName=*%23%2F%3F*/i&mobile=%2B4/i"));
    criteria.Reset();
    criteria.strName = "Mu,";
    // Personal entries have a single name, so both parts go into one field and the comma is
    // dropped.
    EXPECT_THAT(AskServer(strPersonal, criteria), ElementsAre("GET Personal?name=*Mu*/i"));

    ContactBroadSoftListData hits;
    // With false as the fourth argument the call itself delivers the hits.
    EXPECT_EQ(Hosted().GetContactListByClickAction(&hits, strPersonal, criteria, false, true), NET_LIST_OK);
    EXPECT_THAT(LinesOf(hits), ElementsAre("Mum 2"));
}

TEST_F(HostedLists, CustomDirectoriesComeFromTheServer)
{
    ServeCustomList({"A", "B"});
    // Starts from a status left at downloading, which a finished download has to replace.
    configParser_SetConfigInt(cfg::BsftCustomListStatus, FILE_STATUS_DOWNLOADING);
    Load({cfg::BsftCustom});
    EXPECT_EQ(configParser_GetConfigString(cfg::BsftCustomListAll), "A,B");
    EXPECT_EQ(configParser_GetConfigString(cfg::BsftCustomListUse), "A,B");
    EXPECT_EQ(CustomStatus(), "3 ");
    EXPECT_THAT(Listing(ALL), ElementsAre("In,A 1", "In,B 1"));

    configParser_SetConfigString(cfg::BsftCustomListUse, "Sales");
    ServeCustomList({"Sales2"});
    Reload();
    // "Sales" is only the beginning of "Sales2". Names must match as a whole, so no directory is
    // fetched after the list of names.
    EXPECT_THAT(DirectoryRequests(), ElementsAre("GET CustomContact"));

    configParser_SetConfigString(cfg::BsftCustomListUse, "Sales2");
    ServeCustomList({"My personal/a?", "..", "Sales2"});
    Reload(ST_BS_CALLLOG);
    // A slash within a name becomes %2F and so stays part of one path segment, and the dots of
    // ".." are encoded as well. The downloads run side by side, so their order is left open.
    EXPECT_THAT(Requests(m_strBase + "CustomContact/"),
                UnorderedElementsAre("GET My%20personal%2Fa%3F", "GET %2E%2E", "GET Sales2"));
    EXPECT_EQ(Directory_GetBroadSoftGroupName(1), "My personal/a?");
    // The directory's name contains "personal", but the kind of a source decides and not its name.
    EXPECT_FALSE(Directory_IsBroadSoftPersonal(FIRST));
}

TEST_F(HostedLists, TheSettingsKeepAHundredCustomDirectoriesOfAServerThatListsMore)
{
    Lines names;
    for (int i = 0; i < 10'000; ++i)
        names.push_back("D" + std::to_string(i));
    ServeCustomList(names);
    Load({cfg::BsftCustom});

    const std::string strAll = configParser_GetConfigString(cfg::BsftCustomListAll);
    // A hundred names, D0 to D99, are separated by 99 commas. Of these only the first five are put
    // to use.
    EXPECT_EQ(std::count(strAll.begin(), strAll.end(), ','), 99);
    EXPECT_THAT(strAll, EndsWith(",D99"));
    EXPECT_EQ(configParser_GetConfigString(cfg::BsftCustomListUse), "D0,D1,D2,D3,D4");
    EXPECT_EQ(Log().Count("more than 100 custom directories"), 1u);
}

TEST_F(HostedLists, TenDownloadsAtOnceKeepTheirAnswersApart)
{
    ServeCustomList({"A", "B", "C", "D", "E", "F", "G"});
    ServeDirectory("Group", GroupPage(Person("In", "Group", "1")));
    ServeDirectory("Enterprise", Element("Enterprise", Person("In", "Enterprise", "1", "", "entry")));
    for (const char* pszName : {"GroupCommon", "EnterpriseCommon"})
        ServeDirectory(pszName, Element(pszName, Listed(pszName, "1", "commonPhoneEntry")));
    ServeDirectory("Personal", Element("Personal", Listed("Personal", "1")));
    Load({cfg::BsftGroup, cfg::BsftEnterprise, cfg::BsftGroupCommon, cfg::BsftEnterpriseCommon, cfg::BsftPersonal,
          cfg::BsftCustom});

    // Every file is written before the first is read.
    ClearRecords();
    Hosted().Update();
    // Waits for the workers alone. Settle would also let the phone read the first answers while
    // others are still being written.
    while (!NS_TA::CTaskActionThreadManager::GetInstance()->IsIdle())
        sched_yield();
    Settle();

    const Lines names = {"In,Group", "In,Enterprise", "GroupCommon", "EnterpriseCommon", "Personal", "In,A", "In,B",
                         "In,C",     "In,D",          "In,E"};
    // Five fixed directories, five of the seven custom ones, and the merged list.
    ASSERT_EQ(Hosted().GetTotalConfigurableItemCount(), 11);
    // Source 1 is the merged list, so the first name belongs to source 2. Each directory holds one
    // entry named after itself, which would expose a swapped answer.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_THAT(Listing("broadsoft_phonebook_" + std::to_string(i + 2)), ElementsAre(names[i] + " 1"));
    EXPECT_THAT(Notifications().All(), Contains(IsMessage(HOSTED_NOTIFY_LIST_LOADED, -1, HOSTED_LOAD_OK)).Times(4));
}

TEST_F(HostedLists, TheOtherDirectoriesLoadWhenTheCustomListFails)
{
    ServeDirectory("Group", GroupPage(Person("Ann", "Smith", "1")));
    Load({cfg::BsftGroup, cfg::BsftCustom});
    // The list of names is not served at all here. Below it arrives with the wrong content, and
    // then the login fails; each case leaves its own reason, compared letter by letter.
    EXPECT_EQ(CustomStatus(), "4 Load Fail");
    ServeDirectory("CustomContact", "<html/>");
    Reload();
    EXPECT_EQ(CustomStatus(), "4 Prase Fail");
    EXPECT_THAT(Listing(FIRST), SizeIs(1));
    m_server.RequireLogin("personal.common", "changed");
    Reload();
    EXPECT_EQ(CustomStatus(), "4 auth error");
}

TEST_F(HostedLists, ACustomListThatCannotStartIsNotWaitedFor)
{
    ServeCustomList({"A"});
    Load({cfg::BsftGroup, cfg::BsftCustom});
    int nStarts = 0;
    // Returning false tells the caller that the download could not be started.
    Spy::Replace("TaskAction_ExecAction", [&nStarts](NS_TA::CTaskAction*) {
        ++nStarts;
        return false;
    });
    Hosted().ReloadConfigure();
    // The first replacement refers to the local nStarts, so it must be gone before this test ends.
    // The new one holds no reference and still lets nothing start.
    Spy::Replace("TaskAction_ExecAction", [](NS_TA::CTaskAction*) { return false; });
    EXPECT_EQ(CustomStatus(), "4 Load Fail");
    // One start is for the list of custom names and one for the group.
    EXPECT_EQ(nStarts, 2) << "the group directory is tried all the same";
    EXPECT_EQ(OpenResult(FIRST), NET_LIST_FAILED);
}

TEST_F(HostedLists, ACustomListThatIsNoLongerWantedMakesNoSources)
{
    ServeCustomList({"A"});
    Load({cfg::BsftCustom});
    Hosted().ReloadConfigure();
    // The switch goes off while the list of names is still on its way, so its answer must no
    // longer create any sources.
    configParser_SetConfigInt(cfg::BSFTActive, 0);
    Hosted().ReloadConfigure();
    Settle();
    EXPECT_EQ(Hosted().GetTotalConfigurableItemCount(), 0);
    EXPECT_EQ(CustomStatus(), "0 ");
}

TEST_F(HostedLists, RefreshesBetweenCallsUnlessTheIntervalIsZero)
{
    configParser_SetConfigInt(cfg::BstDirUpdateInterVal, 1);
    Load({cfg::BsftGroup});
    const auto requestsAfter = [this](int nMilliseconds) {
        Advance(nMilliseconds);
        Settle();
        return DirectoryRequests().size();
    };
    // 50 seconds here, 5 within SetCall and 10 more make 65 with the interval set to 1. The
    // refresh is due by then but waits for the call to end, so the first download remains the only
    // request.
    Advance(50'000);
    SetCall(true);
    EXPECT_EQ(requestsAfter(10'000), 1u);
    // SetCall advances another 5 seconds after hanging up, which is when the delayed refresh is
    // made. Setting the interval to 0 afterwards stops any further one.
    SetCall(false);
    configParser_SetConfigInt(cfg::BstDirUpdateInterVal, 0);
    EXPECT_EQ(requestsAfter(50'000), 2u);
    EXPECT_EQ(requestsAfter(120'000), 2u);
}

namespace
{

/// Every element that some directory fills, each holding its own name behind `strPrefix`; and two that none of the
/// copies carry.
std::string EveryElement(const std::string& strPrefix)
{
    std::string strElements;
    for (const char* pszName :
         {"lastName", "firstName", "userId",       "groupId",    "extension", "number",       "mobile",
          "yahooId",  "paper",     "emailAddress", "title",      "location",  "addressLine1", "addressLine2",
          "city",     "state",     "zip",          "department", "impId",     "name",         "spare"})
        strElements += CommonAPI_FormatString("<%s>%s%s</%s>", pszName, strPrefix.c_str(), pszName, pszName);
    return strElements;
}

/// The twenty members in their order, with the filled ones named after the element they came from.
std::string MembersOf(const ContactBroadSoftItemData& item)
{
    // The type comes first and a bar precedes each of the 19 strings, so empty members still show
    // by their bars.
    std::string strMembers = std::to_string(item.nType);
    for (const std::string* pMember :
         {&item.strName, &item.strNumber, &item.strUserId, &item.strGroupId, &item.strExtension, &item.strMobile,
          &item.strYahooId, &item.strPaper, &item.strEmailAddress, &item.strTitle, &item.strLocation,
          &item.strAddressLine1, &item.strAddressLine2, &item.strCity, &item.strState, &item.strZip, &item.strSpare,
          &item.strDepartment, &item.strImpId})
        strMembers += '|' + *pMember;
    return strMembers;
}

} // namespace

TEST_F(HostedLists, EachKindOfEntryIsHandedOutWithJustItsOwnMembers)
{
    ServeDirectory("Group", GroupPage(Element("directoryDetails", EveryElement("g."))));
    ServeDirectory("Enterprise", Element("Enterprise", Element("entry", EveryElement("e."))));
    ServeDirectory("Personal", Element("Personal", Element("entry", EveryElement("p."))));
    ServeDirectory("GroupCommon", Element("GroupCommon", Element("commonPhoneEntry", EveryElement("k."))));
    ServeDirectory("CustomContact", Element("CustomContact", Element("directory", Element("name", "A"))));
    std::string strCustom = EveryElement("c.");
    // Puts a space before and a tab after the value; the expected text below has neither, so both
    // have to be trimmed. The 8 is the length of "c.mobile".
    strCustom.replace(strCustom.find("c.mobile"), 8, " c.mobile\t");
    ServeDirectory("CustomContact/A", Element("Directory", Element("contacts", Element("contact", strCustom))));
    Load({cfg::BsftGroup, cfg::BsftEnterprise, cfg::BsftPersonal, cfg::BsftGroupCommon, cfg::BsftCustom});

    // "All Contact" leaves the group out once the enterprise, which holds it, has loaded.
    std::map<int, std::string> members;
    for (const char* pszAction : {FIRST, ALL})
    {
        ContactBroadSoftListData list;
        ContactBroadSoftItemData noCriteria;
        ASSERT_EQ(Hosted().GetContactListByClickAction(&list, pszAction, noCriteria, false, false), NET_LIST_OK);
        // The map keeps one entry per type. FIRST contributes the group entry, which the merged
        // list lacks.
        for (const ContactBroadSoftItemData& item : list.listItem)
            members[item.nType] = MembersOf(item);
    }
    // The two bars after "zip" enclose the empty strSpare, and the last bar stands before the
    // empty strImpId.
    const auto colleague = [](const std::string& k, int nType) {
        return std::to_string(nType) + '|' + k + "firstName," + k + "lastName|" + k + "number|" + k + "userId|" + k +
               "groupId|" + k + "extension|" + k + "mobile|" + k + "yahooId|" + k + "paper|" + k + "emailAddress|" + k +
               "title|" + k + "location|" + k + "addressLine1|" + k + "addressLine2|" + k + "city|" + k + "state|" + k +
               "zip||" + k + "department|";
    };
    // The map is sorted by type number, so the pairs must be in that order. A personal entry fills
    // two of the 19 strings, which leaves 17 bars.
    EXPECT_THAT(members, ElementsAre(Pair(BST_ITEM_GROUP, colleague("g.", BST_ITEM_GROUP)),
                                     Pair(BST_ITEM_PERSONAL, "2|p.name|p.number" + std::string(17, '|')),
                                     Pair(BST_ITEM_COMMON, "3|k.name|k.number" + std::string(17, '|')),
                                     Pair(BST_ITEM_ENTERPRISE, colleague("e.", BST_ITEM_ENTERPRISE)),
                                     Pair(BST_ITEM_CUSTOM, "5|c.firstName,c.lastName|c.number|c.userId||c.extension|"
                                                           "c.mobile|||c.emailAddress||||||||||c.impId")));

    const ContactBroadSoftItemBase* pEnterprise = Hosted().GetBroadSoftContactByName("e.firstName,e.lastName");
    ASSERT_NE(pEnterprise, nullptr);
    // A conversion to the wrong kind yields a null pointer, so callers can use it to test for the
    // kind.
    EXPECT_EQ(Base2Group(pEnterprise), nullptr);
    EXPECT_EQ(Base2Enterprise(pEnterprise), pEnterprise);
    const ContactBroadSoftItemBase bare;
    EXPECT_EQ(bare.GetType(), BST_ITEM_NONE);
    EXPECT_TRUE(!Base2Group(&bare) && !Base2Personal(&bare) && !Base2Common(&bare) && !Base2Enterprise(&bare) &&
                !Base2Custom(&bare));
}

TEST_F(HostedLists, TheCombinedSearchListsTheNumberMobileAndExtensionOfAnEntry)
{
    const std::string strDetails = "<mobile>555</mobile><extension>11</extension>";
    ServeDirectory("Enterprise", Element("Enterprise", Person("Ren\xc3\xa9", "Adler", "+41", strDetails, "entry") +
                                                           Person("Ann", "Smith", "1", "", "entry")));
    Load({cfg::BsftEnterprise});
    // The key matches the name, and the entry gets one row each for its number, mobile and
    // extension, in that order.
    EXPECT_THAT(SearchCombined("BroadSoft_directory_search", "adl"),
                ElementsAre("René,Adler +41", "René,Adler 555", "René,Adler 11"));
    // The key occurs in +41 and 11 but not in 555, which is listed all the same: a hit brings in
    // all numbers of its entry. Ann has no mobile or extension and gets a single row.
    EXPECT_THAT(SearchCombined("BroadSoft_directory_search", "1"),
                ElementsAre("René,Adler +41", "René,Adler 555", "René,Adler 11", "Ann,Smith 1"));
}
