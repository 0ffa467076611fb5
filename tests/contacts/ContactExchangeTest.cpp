#include "ContactsFixture.h"

#include <misc/ContactFile.h>
#include <sundry/MediaLists.h>

namespace
{

class ContactExchange : public StartedContacts
{
protected:
    static constexpr char EXCHANGE_FILE[] = "/config/data/contact_xported.xml";

    enum Request
    {
        IMPORT = 0,
        EXPORT = 1,
        APPEND = 2,
        IMPORT_IF_IT_FITS = 4,
    };

    int Ask(Request eRequest) { return Send(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_EXCHANGE, eRequest); }

    int Import(const std::string& strContent, Request eRequest = IMPORT)
    {
        Root().Write(EXCHANGE_FILE, strContent);
        return Ask(eRequest);
    }
};

TEST_F(ContactExchange, AnExportComesBackWithoutItsFavorites)
{
    Model().AddGroup({"Work", RING});
    ASSERT_GE(Model().AddContact({"Jo", "Work", "1", "2", "3", RING, "", 2, 0}), 0);
    Add("Spam", "666", "Blacklist");
    Model().ToFavorateList({"Jo"});

    EXPECT_EQ(Ask(EXPORT), 0);
    EXPECT_THAT(Root().Read(EXCHANGE_FILE),
                AllOf(HasSubstr("\n</root_group>\n<root_contact>\n"),
                      HasSubstr(R"(group_id_name="Work" default_photo="" is_favorate="1")")));
    Model().RemoveAllContactsByClickAction(ALL_CONTACTS_ACTION);
    Model().RemoveAllGroup();

    EXPECT_EQ(Ask(IMPORT), 0);
    EXPECT_TRUE(Directory_ReloadConfigureFile());
    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Company", "Family", "Friend", "Work", "Blacklist"));
    EXPECT_THAT(Stored("Jo"), FieldsAre("Jo", "Work", "1", "2", "3", RING, _, 2, 0));
    EXPECT_TRUE(Directory_IsBlackContact("666"));
    EXPECT_EQ(Model().GetCurrentFavorateCount(), 0);
}

TEST_F(ContactExchange, AppendingKeepsWhatIsThereAndMakesMissingGroups)
{
    Add("Jo", "1");
    EXPECT_EQ(Import(R"(<qm_contact><root_contact>
        <contact display_name="JO" mobile_number="2"/><contact display_name="" group_id_name="Nobody"/>
        <contact display_name="Ann" group_id_name="Club"/><contact display_name="Bob" group_id_name="family"/>
        </root_contact></qm_contact>)",
                     APPEND),
              0);

    EXPECT_EQ(Stored("Jo").m_strMobileNumber, "1");
    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Club", "Company", "Family", "Friend", "Blacklist"));
    EXPECT_THAT(Stored("Ann"), FieldsAre(_, "Club", _, _, _, _, _, -1, _));
    EXPECT_EQ(Stored("Bob").m_strGroupName, "All Contacts");
}

TEST_F(ContactExchange, TheKappaFormatNamesItsFixedGroupsDifferently)
{
    EXPECT_EQ(Import(R"(<contactData>
        <group sGroupName="Black List"><contact sLocalRename="Spam" sMobilNumber="666"/></group>
        <group sGroupName="Anonymous"><contact sLocalRename="Ann" sRingFile="Resource:Ring2.wav"/></group>
        <group sGroupName="Club" sGroupRing="Resource:Ring2.wav"><contact sLocalRename="Bob" sOtherNumber="3"/></group>
        </contactData>)"),
              0);

    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Club", "Blacklist"));
    EXPECT_TRUE(Directory_IsBlackContact("666"));
    EXPECT_EQ(Stored("Ann").m_strRing, RING);
    EXPECT_EQ(Directory_GetContactRingByNumber("3", ""), RING);
}

TEST_F(ContactExchange, ThePemraFormatRefersToRingsByArea)
{
    const std::pair<std::string, std::string> rings[] = {
        {"Resource:Ring2.wav trailing", "Resource:Ring2.wav"},
        {"Anything:Ring3.wav", "Resource:Ring3.wav"},
        {"Config:own.wav", "Config:own.wav"},
        {RING, "Resource:Ring2.wav"},
        {"Auto", ""},
        {"Config:", ""},
    };
    for (const auto& [strReference, strStored] : rings)
    {
        EXPECT_EQ(Import("<contactData><group><contact sDisplayName='Jo' sOfficeNumber='1' group='Club' sRing='" +
                         strReference + "'/></group><groupinfo><group name='Work'/></groupinfo></contactData>"),
                  0);
        EXPECT_THAT(Root().Read(CONTACT_FILE), HasSubstr("ring=\"" + strStored + "\"")) << strReference;
    }
    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Club", "Work", "Blacklist"));
    EXPECT_THAT(Members("Club"), ElementsAre("Jo"));
}

TEST_F(ContactExchange, AFileThatCannotBeImportedChangesNothing)
{
    Add("Jo", "1", "Family");
    const std::string strBefore = Root().Read(CONTACT_FILE);
    ClearRecords();

    EXPECT_EQ(Ask(IMPORT), 1);
    for (const char* pszContent : {"", "<other/>", "<qm_contact/>", "<root_contact><contact display_name='A'/>"})
        EXPECT_EQ(Import(pszContent), 1) << pszContent;
    Model().SetMaxContactCount(1);
    EXPECT_EQ(Import("<root_contact><contact display_name='A'/><contact display_name='B'/></root_contact>",
                     IMPORT_IF_IT_FITS),
              CIV_TOO_MANY_CONTACTS);

    EXPECT_THAT(Members("Family"), ElementsAre("Jo"));
    EXPECT_EQ(Root().Read(CONTACT_FILE), strBefore);
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_CHANGED), 0U);
}

TEST_F(ContactExchange, AFailedWriteIsNoSuccess)
{
    DeviceFiles::Remove(CONTACT_FILE);
    DeviceFiles::MakeFolders(CONTACT_FILE);
    EXPECT_EQ(Import("<root_contact><contact display_name='A'/></root_contact>"), 1);

    SetWritable(false);
    EXPECT_EQ(Ask(EXPORT), 1);
}

} // namespace
