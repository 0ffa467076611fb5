/*
 * Drives the contact screens by soft keys, digits and menu entries, and checks them against the
 * texts on screen, the stored contacts and the INVITE that reaches the SIP client of account 0.
 * The tests share three contacts: one in Company with two numbers, one in Friend and one in
 * Blacklist. The fixture is also the directory's pick callback, so in select mode a chosen contact
 * lands in a list of picks instead of starting a call.
 */
#include "ContactsFixture.h"

#include <callcore/TalkLogic.h>
#include <contactsview/DirectoryUI.h>
#include <protocol/SipRequests.h>

namespace
{

class ContactPages : public StartedContacts, public CMenuCallback
{
protected:
    void SetUp() override
    {
        StartedContacts::SetUp();
        // Goes to the model directly because Add fills in a single number; dialling later needs a
        // contact with two to choose from.
        ASSERT_GE(Model().AddContact({"Alice Moreno", "Company", "1002", "5550102"}), 0);
        Add("Bruno Keller", "1003", "Friend");
        Add("Spam", "666", "Blacklist");
    }

    void OpenAllContacts()
    {
        // True as the second argument opens the full list at once; with false the groups come
        // first.
        ASSERT_TRUE(DM_EnterLocalDir(0, true, true));
        Pump();
    }

    void Option(const std::string& strOption)
    {
        PressSoftKey("Option");
        Open(strOption);
    }

    std::string Invite()
    {
        const msgObject invite = SipClient(0).Received().Last(SIP_REQ_INVITE);
        // The size is passed along, so the text needs no terminating zero, and the returned string
        // outlives the local message.
        return {static_cast<const char*>(invite.GetExtraData()), static_cast<size_t>(invite.GetExtraSize())};
    }

    void OnContactPicked(const std::string& strName, const std::string& strNumber) override
    {
        m_picked.push_back(strName + " " + strNumber);
    }

    Names m_picked;
};

TEST_F(ContactPages, TheUserBrowsesSearchesAndDials)
{
    ASSERT_TRUE(DM_EnterLocalDir(0, false, true));
    Shot("contacts-groups");
    Open("All Contacts");
    Shot("contacts-list");
    EXPECT_THAT(Texts(), AllOf(Contains("Alice Moreno"), Contains("Bruno Keller"), Not(Contains("Spam"))));

    PressKeys("6");
    Shot("contacts-search");
    // Key 6 stands for m, n and o and is matched at the start of a word: Moreno is hit, the n and
    // o inside Bruno are not.
    EXPECT_THAT(Texts(), AllOf(Contains("Alice Moreno"), Not(Contains("Bruno Keller"))));
    Press(PHONE_KEY_OK);
    Shot("contacts-numbers");
    Open("5550102");
    EXPECT_THAT(Invite(), HasSubstr("5550102"));
}

TEST_F(ContactPages, TheUserAddsEditsAndDeletes)
{
    OpenAllContacts();
    PressSoftKey("Add");
    // Differs from the stored name in case alone and still counts as a duplicate.
    Enter("bruno keller");
    MoveTo("Mobile");
    Enter("777");
    Shot("contacts-form");
    PressSoftKey("Save");
    EXPECT_EQ(BoxText(), "Contact name already existed!");
    // Gives the message box time to go; the form keeps its entries, so 777 is not typed again.
    Advance(5000);
    MoveTo("Name");
    Enter("Chen");
    PressSoftKey("Save");
    EXPECT_THAT(Stored("Chen"), FieldsAre(_, "All Contacts", "", "777", "", "", _, DEFAULT_ACCOUNT_ID, 0));

    MoveTo("Chen");
    PressSoftKey("Option");
    Shot("contacts-options");
    Open("Edit");
    MoveTo("Group");
    Choose("Family");
    MoveTo("Ring");
    Choose("Ring2.wav");
    PressSoftKey("Save");
    EXPECT_THAT(Stored("Chen"), FieldsAre(_, "Family", "", "777", "", RING, _, DEFAULT_ACCOUNT_ID, 0));

    Option("Delete");
    Press(PHONE_KEY_OK);
    EXPECT_THAT(Members(), ElementsAre("Alice Moreno", "Bruno Keller"));
    Option("Delete All");
    Press(PHONE_KEY_OK);
    EXPECT_THAT(Texts(), Contains("No contacts"));
    // Delete All empties All Contacts, which does not include the blacklist.
    EXPECT_THAT(Members("Blacklist"), ElementsAre("Spam"));
}

TEST_F(ContactPages, GroupsAndFavoritesAreKeptFromTheirLists)
{
    ASSERT_TRUE(DM_EnterLocalDir(0, false, true));
    PressSoftKey("Add Group");
    Enter("Work");
    PressSoftKey("Save");
    MoveTo("Company");
    Option("Delete");
    Press(PHONE_KEY_OK);
    // A new group goes in before Blacklist, and Favorites can be opened but is not counted as a
    // group.
    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Family", "Friend", "Work", "Blacklist"));

    Open("Friend");
    Option("Add to Favorites");
    PressSoftKey("Back");
    Open("Favorites");
    Option("Move to Blacklist");
    EXPECT_TRUE(Directory_IsBlackContact("1003"));
}

TEST_F(ContactPages, TheUserLearnsOfAFailedSave)
{
    OpenAllContacts();
    SetWritable(false);
    Option("Add to Favorites");
    EXPECT_EQ(BoxText(), "The contacts could not be saved");
}

TEST_F(ContactPages, SelectModeEndsWithThePickOrWithTheDirectory)
{
    DM_SetSelectMode(true, this);
    OpenAllContacts();
    MoveTo("Bruno Keller");
    PressSoftKey("Select");
    EXPECT_THAT(m_picked, ElementsAre("Bruno Keller 1003"));
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");

    // Leaving by Back ends the mode without a pick, so the same entry now dials and the list of
    // picks stays at one.
    DM_SetSelectMode(true, this);
    OpenAllContacts();
    PressSoftKey("Back");
    OpenAllContacts();
    Open("Bruno Keller");
    EXPECT_THAT(m_picked, SizeIs(1));
    EXPECT_THAT(Invite(), HasSubstr("1003"));
}

TEST_F(ContactPages, TheDialScreenTakesItsNumberFromTheDirectory)
{
    talkLogic_EnterDialUI("");
    PressSoftKey("Directory");
    Shot("contacts-sources");
    Open("Local Directory");
    Open("Friend");
    PressSoftKey("Send");
    EXPECT_THAT(Invite(), HasSubstr("1003"));
    EXPECT_NE(TopDialog(), "CDlgList");
}

} // namespace
