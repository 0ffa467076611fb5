#include "NetworkFixture.h"

#include <callcore/TalkLogic.h>
#include <contactsview/DirectoryUI.h>

namespace
{

void RunOption(PhoneFixture& phone, const std::string& strOption)
{
    phone.PressSoftKey("Option");
    phone.Open(strOption);
}

} // namespace

using RemotePages = RemoteFixture;
using HostedPages = HostedFixture;

TEST_F(RemotePages, BrowseSearchCopyAndCall)
{
    ServeSalesBook();
    m_server.Hold();
    Start({"/menu", "/missing"});
    DM_EnterRemoteDir(0, false, true);
    EXPECT_THAT(Texts(), IsSupersetOf({"Book 1", "Book 2"}));
    Shot("remote-sources");
    Open("Book 1");
    EXPECT_THAT(Texts(), Contains("Loading..."));
    Shot("remote-loading");
    m_server.Release();
    Settle();

    Open("Sales");
    EXPECT_THAT(Screen().strTitle, HasSubstr("Sales team"));
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "1001", "Bob"}));
    Shot("remote-entries");
    MoveTo("Bob");
    RunOption(*this, "Add to Contacts");
    EXPECT_EQ(LocalNumbers("Bob"), "/1002/");
    Advance(5000);

    PressSoftKey("Back");
    EXPECT_EQ(Screen().strFocus, "Sales");
    PressKeys("2");
    Enter("an");
    EXPECT_THAT(Texts(), AllOf(Contains("Ann"), Not(Contains("Bob"))));
    Shot("remote-search");
    Open("Ann");
    PressSoftKey("Send");
    EXPECT_TRUE(talkLogic_SessionExist());
    EXPECT_THAT(Texts(), Contains(HasSubstr("1001")));
}

TEST_F(RemotePages, SayWhatFailedAndUpdateIt)
{
    Load({"/menu"});
    DM_EnterRemoteDir(0, true, true);
    EXPECT_THAT(Texts(), Contains("Download failed"));
    Shot("remote-failed");

    m_server.Serve("/menu", MenuPage(Link("Gone", "/gone") + Link("# More", "/more", "SoftKeyItem")));
    m_server.Serve("/more", EntryPage(Entry("Zoe", {"9"})));
    RunOption(*this, "Update");
    Settle();
    Open("Gone");
    EXPECT_EQ(BoxText(), "Download failed");
    Advance(5000);

    RunOption(*this, "Links");
    Open("# More");
    EXPECT_EQ(Screen().strFocus, "Zoe");
    Book().Update(true);
    Settle();
    EXPECT_EQ(Screen().strFocus, "Gone") << "a reload leads back to the source";
}

TEST_F(RemotePages, AskASearchSource)
{
    m_server.Serve("/search.php", EntryPage(Entry("Ann", {"1001"})));
    Load({"/search.php?key=#SEARCH"});
    DM_EnterRemoteDir(0, true, true);
    PressSoftKey("Search");
    Enter("ann");
    PressSoftKey("Search");
    Settle();
    EXPECT_THAT(Requests(), ElementsAre("GET /search.php?key=ann"));
    EXPECT_EQ(Screen().strFocus, "Ann");
}

TEST_F(HostedPages, BrowseAndSearch)
{
    ServeDirectory("Group", GroupPage(Person("Bob", "Jones", "2") +
                                      Person("Ann", "Smith", "1", "<extension>11</extension><title>Engineer</title>")));
    Configure({cfg::BsftGroup});
    m_server.Hold();
    StartPhone();
    DM_EnterBroadSoftUI(0, false, true);
    Shot("hosted-sources");
    Open("All Contact");
    EXPECT_THAT(Texts(), Contains("Loading..."));
    m_server.Release();
    Settle();
    Shot("hosted-all");
    PressKeys("2");
    Enter("smi");
    EXPECT_THAT(Texts(), AllOf(Contains("Ann,Smith"), Not(Contains("Bob,Jones"))));
    RunOption(*this, "Detail");
    EXPECT_THAT(Texts(), Contains("Engineer"));
    Shot("hosted-detail");

    DM_ExitDirectory();
    DM_EnterBroadSoftUI(1, true, true);
    ServeDirectory("Group", GroupPage(Person("Ada", "Found", "3")));
    RunOption(*this, "Search Server");
    Enter("Ad");
    Shot("hosted-search-form");
    PressSoftKey("Search");
    Settle();
    EXPECT_EQ(DirectoryRequests().back(), "GET Group?firstName=*Ad*/i");
    EXPECT_EQ(Screen().strFocus, "Ada,Found");
    PressSoftKey("Send");
    EXPECT_TRUE(talkLogic_SessionExist());
}

TEST_F(HostedPages, SayWhyAListFailedWithoutRetryingForEver)
{
    Load({cfg::BsftGroup});
    DM_EnterBroadSoftUI(1, true, true);
    Settle();
    EXPECT_THAT(Texts(), Contains("Download failed"));
    EXPECT_THAT(DirectoryRequests(), SizeIs(2));

    m_server.RequireLogin("personal.common", "changed");
    RunOption(*this, "Update");
    Settle();
    EXPECT_THAT(Texts(), Contains("Wrong user name or password"));
    Shot("hosted-refused");

    SetNetwork(false);
    DM_EnterBroadSoftUI(1, true, true);
    EXPECT_THAT(Texts(), Contains("Network unavailable"));
}

TEST_F(HostedPages, EditThePersonalDirectory)
{
    ServeDirectory("Personal*", Element("Personal", Listed("Carol", "3")));
    Load({cfg::BsftPersonal});
    DM_EnterBroadSoftUI(1, true, true);
    PressSoftKey("Add");
    Enter("carol");
    MoveTo("Number");
    Enter("1001");
    PressSoftKey("Save");
    EXPECT_EQ(BoxText(), "Contact name already existed!");
    Advance(5000);
    Enter("Ann");
    Shot("personal-add");
    PressSoftKey("Save");
    Settle();

    MoveTo("Ann");
    RunOption(*this, "Edit");
    MoveTo("Number");
    Enter("1002");
    PressSoftKey("Save");
    Settle();
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "1002", "Carol"}));
    Shot("personal-list");

    MoveTo("Carol");
    RunOption(*this, "Delete");
    Press(PHONE_KEY_OK);
    Settle();
    EXPECT_THAT(Texts(), Not(Contains("Carol")));
    EXPECT_THAT(DirectoryRequests(), ElementsAre("GET Personal", "POST Personal", "DELETE Personal/Ann",
                                                 "POST Personal", "DELETE Personal/Carol"));
}
