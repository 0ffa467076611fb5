/*
 * Tests how the phone changes the personal directory on a hosted server: adds, edits and deletes,
 * also while another thread searches. The fixture serves alice and Carol, loads that list and then
 * forgets the requests made so far, so a test sees only those of its own changes. An added or
 * deleted entry shows in the local listing at once, while the requests go out in the background,
 * so Settle has to run before they are checked.
 */
#include "NetworkFixture.h"

#include <kva/DeviceFiles.h>
#include <sundry/ContactError.h>

#include <thread>

class PersonalDirectory : public HostedFixture
{
protected:
    void SetUp() override
    {
        ServeDirectory("Personal*", Element("Personal", Listed("alice", "1") + Listed("Carol", "3")));
        Load({cfg::BsftPersonal});
        m_server.ClearRequests();
    }

    static ContactBroadSoftPersonal Entry(const std::string& strName, const std::string& strNumber)
    {
        ContactBroadSoftPersonal entry;
        entry.strName = strName;
        entry.strNumber = strNumber;
        return entry;
    }

    static int Add(const std::string& strName, const std::string& strNumber)
    {
        const ContactBroadSoftPersonal entry = Entry(strName, strNumber);
        return Hosted().AddContact2Personal(&entry);
    }

    // Reading the error also resets it, so a later check cannot pass on an error left over from an
    // earlier step.
    static int TakeError() { return CommonUnits_SetErrorId(CONTACT_ERR_NONE); }
};

TEST_F(PersonalDirectory, AddsInNameOrderAndPostsTheEntry)
{
    EXPECT_EQ(Add("Ann & Co", "1001"), 1);
    EXPECT_THAT(Listing(FIRST), ElementsAre("alice 1", "Ann & Co 1001", "Carol 3"));
    // Names are compared without regard to case, so CAROL collides with Carol. This add and the
    // next, which has no number, are refused before anything is sent.
    EXPECT_EQ(Add("CAROL", "4"), 0);
    EXPECT_EQ(TakeError(), CONTACT_ERR_CONTACT_EXISTS);
    EXPECT_EQ(Add("Dora", ""), 0);
    Settle();

    EXPECT_THAT(DirectoryRequests(), ElementsAre("POST Personal"));
    EXPECT_EQ(m_server.LastRequest().strBody,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Personal xmlns=\"" +
                  configParser_GetConfigString(cfg::XsiNamespace) +
                  "\">\n\t<startIndex>1</startIndex>\n\t<numberOfRecords>1</numberOfRecords>\n"
                  "\t<totalAvailableRecords>1</totalAvailableRecords>\n\t<entry>\n\t\t<name>Ann &amp; Co</name>\n"
                  "\t\t<number>1001</number>\n\t</entry>\n</Personal>\n");
}

TEST_F(PersonalDirectory, EachPostKeepsItsOwnBody)
{
    // More than there are workers, so that some wait while the later ones are written.
    const Lines names = {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"};
    m_server.Hold();
    for (const std::string& strName : names)
        Add(strName, "1");
    m_server.Release();
    Settle();
    for (const std::string& strName : names)
        EXPECT_THAT(m_server.Requests(), Contains(Field(&HttpRequest::strBody, HasSubstr('>' + strName + '<'))));
    EXPECT_FALSE(DeviceFiles::Exists("/config/data/Personal_1.xml"));
}

TEST_F(PersonalDirectory, AnAddThatCannotBeSentChangesNothing)
{
    SetNetwork(false);
    EXPECT_EQ(Add("Bob", "2"), 0);
    SetNetwork(true);
    // A file below Personal.xml turns that path into a directory, so the request body cannot be
    // written there.
    Root().Write("/config/data/Personal.xml/in-the-way", "");
    EXPECT_EQ(Add("Bob", "2"), 0);
    Settle();
    EXPECT_THAT(DirectoryRequests(), IsEmpty());

    DeviceFiles::RemoveTree("/config/data/Personal.xml");
    // Success here also shows that the two failed adds left no Bob behind, since a second Bob
    // would be refused as a duplicate.
    EXPECT_EQ(Add("Bob", "2"), 1);
}

TEST_F(PersonalDirectory, AnEditDeletesAndThenAdds)
{
    Add("a/b?c#d 5%", "2");
    Settle();
    EXPECT_EQ(Hosted().EditPersonalContact(FIRST, "a/b?c#d 5%", Entry("Bob", "22")), 1);
    Settle();
    // The old name is one path segment, so its special characters are percent-encoded: "/" becomes
    // %2F, "?" %3F, "#" %23, the space %20 and "%" %25.
    EXPECT_THAT(DirectoryRequests(),
                ElementsAre("POST Personal", "DELETE Personal/a%2Fb%3Fc%23d%205%25", "POST Personal"));
    EXPECT_THAT(Listing(FIRST), ElementsAre("alice 1", "Bob 22", "Carol 3"));

    m_server.ClearRequests();
    // Four refusals follow: a new name that collides with alice, an old name that is not listed,
    // the merged list as the source, and no network. None of them may send the DELETE.
    EXPECT_EQ(Hosted().EditPersonalContact(FIRST, "Bob", Entry("ALICE", "2")), 0);
    EXPECT_EQ(TakeError(), CONTACT_ERR_CONTACT_EXISTS);
    EXPECT_EQ(Hosted().EditPersonalContact(FIRST, "Nobody", Entry("Zoe", "2")), 0);
    EXPECT_EQ(Hosted().EditPersonalContact(ALL, "Bob", Entry("Zoe", "2")), 0);
    SetNetwork(false);
    EXPECT_EQ(Hosted().EditPersonalContact(FIRST, "Bob", Entry("Zoe", "2")), 0);
    EXPECT_EQ(TakeError(), CONTACT_ERR_NO_NETWORK);
    Settle();
    EXPECT_THAT(DirectoryRequests(), IsEmpty());
}

TEST_F(PersonalDirectory, AnEditIsCompletedAfterItsListWasDropped)
{
    Hosted().EditPersonalContact(FIRST, "Carol", Entry("Carol", "33"));
    // The list goes away while the edit is still under way, so the later POST cannot depend on it
    // for the new number 33.
    Hosted().MyRemoveListByUrl(Hosted().GetCofigUrl(FIRST));
    Settle();
    EXPECT_THAT(DirectoryRequests(), ElementsAre("DELETE Personal/Carol", "POST Personal"));
    EXPECT_THAT(m_server.LastRequest().strBody, HasSubstr(">33<"));
}

TEST_F(PersonalDirectory, DeletesOneAfterTheOther)
{
    // Opening the merged list first gives it a chance to hold Carol, which the delete must then
    // remove there too.
    Listing(ALL);
    m_server.Hold();
    std::list<std::string> names = {"Carol", "alice"};
    EXPECT_TRUE(Hosted().DeleteContactsInPersonal(names, FIRST));
    EXPECT_THAT(names, IsEmpty());
    EXPECT_EQ(Hosted().GetBroadSoftContactByName("Carol"), nullptr) << "the merged list lets go of it too";
    EXPECT_THAT(Listing(FIRST), IsEmpty());
    // The server holds back its answer to the first DELETE, and the second must not start until
    // that answer is in. Hence one logged deletion here and two requests after the release.
    WaitForRequests(1, m_strBase);
    EXPECT_EQ(Log().Count("::DeletePersonal"), 1u);

    m_server.Release();
    Settle();
    EXPECT_THAT(DirectoryRequests(), ElementsAre("DELETE Personal/Carol", "DELETE Personal/alice"));
}

TEST_F(PersonalDirectory, AnotherThreadMaySearchDuringEditsAndReloads)
{
    // The jthread asks its thread to stop and joins it when the test body ends, so the search
    // never outlives the test.
    const std::jthread searcher([](std::stop_token stop) {
        while (!stop.stop_requested())
        {
            for (const char* pszKey : {"o", "ol", "l"})
                EXPECT_THAT(Find(pszKey), Each(AnyOf("alice 1", "Bob 2", "Carol 3", "Carol 4")));
        }
    });
    for (int i = 0; i < 10; ++i)
    {
        std::list<std::string> names = {"alice"};
        EXPECT_EQ(Add("Bob", "2"), 1);
        EXPECT_EQ(Hosted().EditPersonalContact(FIRST, "Carol", Entry("Carol", "4")), 1);
        EXPECT_TRUE(Hosted().DeleteContactsInPersonal(names, FIRST));
        Find("b");
        Settle();
        // The reload fetches the served list again, with alice 1 and Carol 3 but no Bob, so the
        // next round can repeat the same changes.
        Hosted().ReloadConfigure();
        Settle();
    }
}
