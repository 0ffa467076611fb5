#include "ContactsFixture.h"

#include <contacts/ContactGroupController.h>
#include <sundry/MediaLists.h>

namespace
{

using ContactEditing = StartedContacts;

TEST_F(ContactEditing, AnAddedContactIsSavedAnnouncedAndFound)
{
    LogCall(CALL_TYPE_RECEIVED, "555");
    Add("Jo", "555", "Family");

    EXPECT_THAT(Root().Read(CONTACT_FILE),
                HasSubstr(R"(<contact display_name="Jo" office_number="" mobile_number="555" other_number="" line="0" )"
                          R"(ring="" group_id_name="3" default_photo="" selected_photo="0" is_favorate="0" )"
                          R"(name_index="56" />)"));
    EXPECT_EQ(kvaGetRegistryInt("/tmp/contact_update_mark.ini", "update", "type"), 1);
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_CHANGED), 1U);
    EXPECT_EQ(Directory_GetContactNameByNumber("555"), "Jo");
    EXPECT_THAT(Logged(), ElementsAre("Jo"));
    for (const char* pszOther : {"+555", "555@host", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(Directory_GetContactNameByNumber(pszOther), "");

    EXPECT_EQ(Model().AddContact(Contact("JO")), -1);
    EXPECT_EQ(TakeError(), CONTACT_ERR_CONTACT_EXISTS);
    EXPECT_FALSE(Directory_IsBlackContact("555"));
    EXPECT_TRUE(Model().Local2Black("jo"));
    EXPECT_TRUE(Directory_IsBlackContact("555"));
    EXPECT_FALSE(Directory_IsBlackContact(""));
    EXPECT_THAT(Members(), IsEmpty());
}

TEST_F(ContactEditing, AnAddAnswersWithThePlaceInItsGroup)
{
    EXPECT_EQ(Model().AddContact(Contact("Anna")), 0);
    Add("Carl", "", "Company");
    Add("Dora", "", "Company");
    EXPECT_EQ(Model().AddContact(Contact("Eve", "", "Company")), 2);
    EXPECT_EQ(Model().AddContact(Contact("bert", "", "Company")), 1);
    EXPECT_EQ(Model().AddContact(Contact("Ann")), 1);
    EXPECT_THAT(Members(), ElementsAre("Ann", "Anna", "bert", "Carl", "Dora", "Eve"));

    ContactGeneralItemListData page;
    page.m_nIndexFrom = 1;
    page.m_nCountToGet = 2;
    ASSERT_TRUE(Model().GetContactListByClickAction(&page, "OpenSubPage(local_contact_3)"));
    EXPECT_THAT(NamesIn(page), ElementsAre("Carl", "Dora"));
    EXPECT_EQ(page.m_nTotalCount, 4);
    EXPECT_EQ(page.m_listData.front().m_strPhoto, Directory_GetDefaultIcon(DIRECTORY_ICON_CONTACT));
}

TEST_F(ContactEditing, ARefusalNamesItsReasonAndChangesNothing)
{
    Add("Ann", "1");
    Add("Bob", "2", "Family");
    Add("Spam", "3", "Blacklist");
    Model().SetMaxBlackCount(1);
    Model().SetMaxContactCount(1);
    LogCall(CALL_TYPE_RECEIVED, "2");
    ClearRecords();

    auto& model = Model();
    const std::pair<std::function<bool()>, CONTACT_ERROR> refusals[] = {
        {[&] { return model.AddContact(Contact("New")) >= 0; }, CONTACT_ERR_CONTACTS_FULL},
        {[&] { return model.AddBlackContact(Contact("New")) >= 0; }, CONTACT_ERR_BLACKLIST_FULL},
        {[&] { return model.AddContact(Contact("New", "", "family")) >= 0; }, CONTACT_ERR_NO_SUCH_GROUP},
        {[&] { return model.AddContactById(9, Contact("New")) >= 0; }, CONTACT_ERR_INVALID_GROUP_ID},
        {[&] { return model.UpdateContactData("", Contact("New")) >= 0; }, CONTACT_ERR_ARGUMENTS},
        {[&] { return model.UpdateContactData("Cy", Contact("New")) >= 0; }, CONTACT_ERR_NO_SUCH_CONTACT},
        {[&] { return model.UpdateContactData("Bob", Contact("ANN")) >= 0; }, CONTACT_ERR_CONTACT_EXISTS},
        {[&] { return model.UpdateContactData("Bob", Contact("Rob", "2")) >= 0; }, CONTACT_ERR_CONTACTS_FULL},
        {[&] { return model.UpdateContactData("Bob", Contact("Bob", "9", "Blacklist")) >= 0; },
         CONTACT_ERR_BLACKLIST_FULL},
        {[&] { return model.RemoveContact("bob"); }, CONTACT_ERR_NO_SUCH_CONTACT},
        {[&] { return model.Local2Black("Bob"); }, CONTACT_ERR_BLACKLIST_FULL},
        {[&] { return model.Black2Local("Spam"); }, CONTACT_ERR_CONTACTS_FULL},
        {[&] { return model.Local2Black("Spam"); }, CONTACT_ERR_NOT_LOCAL},
        {[&] { return model.Black2Local("Bob"); }, CONTACT_ERR_NOT_BLACK},
        {[&] { return model.SetContactGroupId("Bob", 9); }, CONTACT_ERR_NO_SUCH_GROUP},
        {[&] { return model.MoveListToGroup({"Ann"}, "Blacklist") == 0; }, CONTACT_ERR_BLACKLIST_FULL},
        {[&] { return model.AddGroup({"family"}) >= 0; }, CONTACT_ERR_GROUP_EXISTS},
        {[&] { return model.AddGroup({"All Contacts"}) >= 0; }, CONTACT_ERR_GROUP_EXISTS},
        {[&] { return model.UpdateGroupData("Family", {"friend"}) >= 0; }, CONTACT_ERR_GROUP_EXISTS},
        {[&] { return model.UpdateGroupData("Family", {""}) >= 0; }, CONTACT_ERR_NONE},
        {[&] { return model.RemoveGroup("Blacklist"); }, CONTACT_ERR_GROUP_READ_ONLY},
        {[&] { return model.RemoveGroup("Work"); }, CONTACT_ERR_NO_SUCH_GROUP},
    };
    for (const auto& refusal : refusals)
    {
        SCOPED_TRACE(&refusal - refusals);
        EXPECT_FALSE(refusal.first());
        EXPECT_EQ(TakeError(), refusal.second);
        EXPECT_THAT(Members(), ElementsAre("Ann", "Bob"));
        EXPECT_THAT(Members("Family"), ElementsAre("Bob"));
        EXPECT_THAT(Members("Blacklist"), ElementsAre("Spam"));
        EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Company", "Family", "Friend", "Blacklist"));
        EXPECT_THAT(Logged(), ElementsAre("Bob"));
    }
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_CHANGED), 0U);
}

TEST_F(ContactEditing, TheCallLogFollowsNumbersAndNames)
{
    Add("Bob", "100");
    Model().ToFavorateList({"Bob"});
    LogCall(CALL_TYPE_RECEIVED, "200");
    LogCall(CALL_TYPE_RECEIVED, "100");

    ASSERT_GE(Model().UpdateContactData("bob", Contact("BOB", "200")), 0);
    EXPECT_THAT(Logged(), ElementsAre("100", "Bob"));

    ContactGeneralItemData moved = Contact("Bob");
    moved.m_strOfficeNumber = "200";
    ASSERT_GE(Model().UpdateContactData("Bob", moved), 0);
    EXPECT_THAT(Logged(), ElementsAre("100", "Bob"));

    ASSERT_GE(Model().UpdateContactData("Bob", Contact("Rob", "200")), 0);
    EXPECT_THAT(Logged(), ElementsAre("100", "Rob"));
    EXPECT_EQ(Model().GetCurrentFavorateCount(), 1);

    ASSERT_GE(Model().UpdateContactData("Rob", Contact("Bo", "100")), 0);
    EXPECT_THAT(Logged(), ElementsAre("Bo", "200"));

    ASSERT_TRUE(Model().RemoveContact("Bo"));
    EXPECT_THAT(Logged(), ElementsAre("100", "200"));
    EXPECT_EQ(Model().GetCurrentFavorateCount(), 0);
}

TEST_F(ContactEditing, ListsOfNamesAreMovedMarkedAndRemoved)
{
    for (const char* pszName : {"Ann", "Bob", "Cy", "Dee"})
        Add(pszName);
    EXPECT_EQ(Model().MoveListToGroup({"Dee", "Ann", "bob"}, "Friend"), 0);
    EXPECT_EQ(Model().MoveListToGroup({"Cy"}, "Blacklist"), 0);
    EXPECT_THAT(Members("Friend"), ElementsAre("Ann", "Dee"));

    Model().ToFavorateList({"Ann", "Bob", "Cy"});
    Model().RemoveFavorateList({"Bob"});
    ContactGeneralItemListData favorites;
    ASSERT_TRUE(Model().GetFavorateList(&favorites));
    EXPECT_THAT(NamesIn(favorites), ElementsAre("Ann", "Cy"));
    Model().RemoveAllFavorates();
    EXPECT_THAT(Root().Read(CONTACT_FILE), Not(HasSubstr(R"(is_favorate="1")")));

    Model().RemoveContactList({"Dee", "nobody"});
    Model().RemoveAllContactsByClickAction("OpenSubPage(call_log_1)");
    EXPECT_THAT(Members(), ElementsAre("Ann", "Bob"));
    Model().RemoveAllContactsByClickAction("OpenSubPage(local_contact_5)");
    EXPECT_THAT(Members(), ElementsAre("Bob"));
    Model().RemoveAllContactsByClickAction(ALL_CONTACTS_ACTION);
    EXPECT_THAT(Root().Read(CONTACT_FILE), Not(HasSubstr("<contact")));
}

TEST_F(ContactEditing, TheBlacklistCheckFollowsEveryChangeOfTheList)
{
    Add("Spam", "666", "Blacklist");
    Add("Ann", "777");
    const auto blacklisted = [] {
        return std::vector{Directory_IsBlackContact("666"), Directory_IsBlackContact("667")};
    };
    EXPECT_THAT(blacklisted(), ElementsAre(true, false));
    EXPECT_FALSE(Directory_IsBlackContact("777"));

    ASSERT_GE(Model().UpdateContactData("Spam", Contact("Spam", "667", "Blacklist")), 0);
    EXPECT_THAT(blacklisted(), ElementsAre(false, true));
    ASSERT_GE(Model().UpdateContactData("Spam", Contact("Junk", "667", "Blacklist")), 0);
    EXPECT_THAT(blacklisted(), ElementsAre(false, true));
    EXPECT_TRUE(Model().Black2Local("Junk"));
    EXPECT_THAT(blacklisted(), ElementsAre(false, false));
    EXPECT_EQ(Model().MoveListToGroup({"Junk", "Ann"}, "Blacklist"), 0);
    EXPECT_THAT(blacklisted(), ElementsAre(false, true));
    EXPECT_TRUE(Directory_IsBlackContact("777"));

    EXPECT_TRUE(Model().ReloadContactXml());
    EXPECT_THAT(blacklisted(), ElementsAre(false, true));
    EXPECT_TRUE(Model().RemoveContact("Junk"));
    EXPECT_THAT(blacklisted(), ElementsAre(false, false));
    EXPECT_TRUE(Directory_IsBlackContact("777"));
}

TEST_F(ContactEditing, AGroupKeepsItsIdAndItsContactsOutliveIt)
{
    auto& groups = *NS_DIRECTORY::CContactGroupController::GetInstance();
    EXPECT_EQ(groups.AddGroup({"Work"}), 4);
    EXPECT_EQ(groups.GetGIdByGName("Work"), 5);
    Add("Jo", "555");
    ASSERT_TRUE(Model().SetContactGroupId("Jo", 5));

    EXPECT_EQ(groups.UpdateGroupData("Work", {"Desk"}), 2);
    EXPECT_THAT(Members("Desk"), ElementsAre("Jo"));
    EXPECT_TRUE(groups.RemoveGroup("Desk"));
    EXPECT_THAT(Root().Read(CONTACT_FILE), HasSubstr(R"(group_id_name="0")"));
    EXPECT_THAT(Root().Read(GROUP_FILE), Not(HasSubstr("Desk")));

    groups.AddGroup({"Work"});
    EXPECT_EQ(groups.GetGIdByGName("Work"), 6);
    groups.SetMaxGroupCount(6);
    EXPECT_EQ(groups.AddGroup({"More"}), -1);
    EXPECT_EQ(TakeError(), CONTACT_ERR_GROUPS_FULL);

    EXPECT_TRUE(Model().RemoveAllGroup());
    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Blacklist"));
    EXPECT_FALSE(Model().RemoveAllGroup());
}

TEST_F(ContactEditing, MissingRingsAndPhotosFallBack)
{
    ContactGeneralItemData contact = Contact("Jo", "555", "Family");
    contact.m_strRing = RING;
    contact.m_strPhoto = "/data/userdata/contact-image/gone.png";
    ASSERT_GE(Model().AddContact(contact), 0);
    ASSERT_GE(Model().UpdateGroupData("Family", {"Family", "/tmp/family.wav"}), 0);

    EXPECT_THAT(Root().Read(CONTACT_FILE), HasSubstr(R"(ring="Resource:Ring2.wav")"));
    EXPECT_EQ(Directory_GetContactRingByNumber("555", ""), RING);
    EXPECT_EQ(Directory_GetContactImageByNumber("555", ""), CommonUnits_GetDefaultContactImage());

    DeviceFiles::Remove(RING);
    EXPECT_EQ(Directory_GetContactRingByNumber("555", ""), "/tmp/family.wav");
    EXPECT_EQ(Stored("Jo").m_strRing, "");
    EXPECT_EQ(Stored("Jo").m_strPhoto, CommonUnits_GetDefaultContactImage());
}

} // namespace
