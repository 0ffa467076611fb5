#include "ContactsFixture.h"

#include <logsink/Log.h>
#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>

namespace
{

class ContactFiles : public ContactsFixture
{
protected:
    void WriteFiles(const std::string& strGroups, const std::string& strContacts)
    {
        Root().Write(GROUP_FILE, "<root_group>" + strGroups + "</root_group>");
        Root().Write(CONTACT_FILE, "<root_contact>" + strContacts + "</root_contact>");
    }

    static std::string Numbered(const std::string& strPattern, int nFirst, int nCount)
    {
        std::string strAll;
        for (int i = nFirst; i < nFirst + nCount; ++i)
        {
            for (const char character : strPattern)
                strAll += character == '#' ? std::to_string(i) : std::string(1, character);
        }
        return strAll;
    }

    void ReloadOnWorker()
    {
        EXPECT_EQ(Send(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_FILES), 1);
        ASSERT_TRUE(WaitForWorkers());
    }

    static Names Sources(int nFrom = 0, int nCount = 0)
    {
        DirShortcutListData page;
        page.m_nIndexFrom = nFrom;
        page.m_nCountToGet = nCount;
        EXPECT_TRUE(Directory_GetShortcutList(&page));
        Names names;
        for (const DirShortcutData& source : page.m_listData)
            names.push_back(source.m_strIdName);
        return names;
    }
};

TEST_F(ContactFiles, TheFirstStartWritesTheDefaultGroups)
{
    DeviceFiles::Remove(CONTACT_FILE);
    StartPhone();

    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Company", "Family", "Friend", "Blacklist"));
    EXPECT_EQ(Root().Read(GROUP_FILE),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root_group>\n"
              "\t<group id_name=\"0\" display_name=\"All Contacts\" ring=\"\" read_only=\"1\" />\n"
              "\t<group id_name=\"1\" display_name=\"Blacklist\" ring=\"\" read_only=\"1\" />\n"
              "\t<group id_name=\"2\" display_name=\"Company\" ring=\"\" read_only=\"0\" />\n"
              "\t<group id_name=\"3\" display_name=\"Family\" ring=\"\" read_only=\"0\" />\n"
              "\t<group id_name=\"4\" display_name=\"Friend\" ring=\"\" read_only=\"0\" />\n"
              "</root_group>\n");
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_CHANGED), 0U);
}

TEST_F(ContactFiles, EveryFieldSurvivesASaveAndALoad)
{
    StartPhone();
    const ContactGeneralItemData jo{"Jo & \"Co\" <1>", "Friend", "1", "2", "3", RING, "", 4, 2};
    ASSERT_GE(Model().AddContact(jo), 0);
    Model().ToFavorateList({jo.m_strDisplayName});

    EXPECT_TRUE(Directory_ReloadConfigureFile());
    EXPECT_THAT(Stored(jo.m_strDisplayName), FieldsAre(jo.m_strDisplayName, "Friend", "1", "2", "3", RING, _, 4, 2));
    EXPECT_EQ(Model().GetCurrentFavorateCount(), 1);
}

TEST_F(ContactFiles, WhatTheMigrationToolWritesLoadsOnBothPaths)
{
    DeviceFiles::Remove("/config/version.ini");
    Root().Write("/config/data/contactData.xml", R"(<contactData>
        <group sGroupName="Family"><contact sLocalRename="Zoë &amp; Co" sOfficeNumber="1" sPrivateNumber="3"/></group>
        <group sGroupName="Black List"><contact sLocalRename="Spam" sMobilNumber="666"/></group>
        <group sGroupName="Anonymous"><contact sLocalRename="Ann"/></group></contactData>)");
    ChildProcess tool({ProgramPath("cfgmigrate"), "dev"});
    ASSERT_EQ(tool.Wait(), 0) << tool.Output();
    const std::string strGroupsAsMigrated = Root().Read(GROUP_FILE);

    const auto fnExpectLoaded = [] {
        EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Family", "Blacklist"));
        EXPECT_THAT(Members(), ElementsAre("Ann", "Zoë & Co"));
        EXPECT_THAT(Stored("Zoë & Co"), FieldsAre(_, "Family", "1", "", "3", "", _, 0, 0));
        EXPECT_TRUE(Directory_IsBlackContact("666"));
    };
    StartPhone();
    fnExpectLoaded();
    EXPECT_THAT(Root().Read(GROUP_FILE), HasSubstr("All Contacts"));

    Root().Write(GROUP_FILE, strGroupsAsMigrated);
    ClearRecords();
    ReloadOnWorker();
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_CHANGED), 1U);
    fnExpectLoaded();
}

TEST_F(ContactFiles, OnlyTheStartUpReaderAppliesLimitsAndChecks)
{
    WriteFiles("", "<contact display_name='ann' group_id_name='77'/><contact display_name='Ann' group_id_name='0'/>" +
                       Numbered("<contact display_name='c#' group_id_name='0'/>", 0, 1000) +
                       Numbered("<contact display_name='b#' group_id_name='1'/>", 0, 31));
    StartPhone();
    EXPECT_EQ(Model().GetCurrentContactCount(), 1000);
    EXPECT_EQ(Model().GetCurrentBlackCount(), 30);
    EXPECT_EQ(Model().GetContactGroupId("ann"), GROUP_ID_ALL_CONTACTS);

    ReloadOnWorker();
    EXPECT_EQ(Model().GetCurrentContactCount(), 1002);
    EXPECT_EQ(Model().GetContactGroupId("ann"), 77);
    EXPECT_EQ(Model().AddContact(Contact("More")), -1);
    EXPECT_EQ(Model().AddBlackContact(Contact("More")), -1);
}

TEST_F(ContactFiles, NoUserGroupCrowdsOutTheBlacklist)
{
    WriteFiles("<group id_name='2' display_name='blacklist'/>" +
                   Numbered("<group id_name='#' display_name='g#'/>", 3, 60) +
                   "<group id_name='1' display_name='Blacklist'/>",
               "<contact display_name='Spam' other_number='666' group_id_name='1'/>");
    StartPhone();

    const Names groups = Groups();
    ASSERT_THAT(groups, SizeIs(50));
    EXPECT_EQ(groups[0] + groups[1] + groups[49], "All ContactsblacklistBlacklist");
    EXPECT_TRUE(Directory_IsBlackContact("666"));
}

TEST_F(ContactFiles, NoGroupIsAddedBehindTheLastId)
{
    WriteFiles("<group id_name='2147483647' display_name='Last'/>", "");
    StartPhone();
    EXPECT_EQ(Model().AddGroup({"More"}), -1);
    EXPECT_EQ(TakeError(), CONTACT_ERR_INVALID_GROUP_ID);

    Root().Write("/config/data/contact_xported.xml",
                 "<root_contact><contact display_name='Jo' group_id_name='More'/></root_contact>");
    EXPECT_EQ(Send(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_EXCHANGE, 2), 0);
    EXPECT_EQ(Model().GetContactGroupId("Jo"), GROUP_ID_ALL_CONTACTS);
    EXPECT_THAT(Groups(), SizeIs(3));
}

TEST_F(ContactFiles, DamagedFilesAreKeptAndThePhoneStaysUsable)
{
    WriteFiles("<group", "<contact display_name='Spam' other_number='666' group_id_name='1'/>");
    const std::string strDamagedGroups = Root().Read(GROUP_FILE);
    StartPhone();
    EXPECT_THAT(Groups(), ElementsAre("All Contacts", "Blacklist"));
    EXPECT_TRUE(Directory_IsBlackContact("666"));
    EXPECT_EQ(Root().Read(GROUP_FILE), strDamagedGroups);

    Root().Write(CONTACT_FILE, "<root_contact><contact display_name='Ann'");
    EXPECT_FALSE(Directory_ReloadConfigureFile());
    EXPECT_GE(Model().AddGroup({"Work"}), 0);
    Add("Jo", "", "Work");
    EXPECT_EQ(Root().Read(GROUP_FILE + std::string(".damaged")), strDamagedGroups);
    EXPECT_THAT(Root().Read(CONTACT_FILE + std::string(".damaged")), HasSubstr("Ann"));
}

TEST_F(ContactFiles, AFailedWriteIsReportedAndMadeUpFor)
{
    StartPhone();
    ClearRecords();
    SetWritable(false);
    Model().AddGroup({"Work"});
    Add("Ann", "", "Work");
    Add("Bob");
    EXPECT_FALSE(Directory_UnInit());
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_CHANGED), 3U);
    EXPECT_FALSE(DeviceFiles::Exists("/tmp/contact_update_mark.ini"));

    SetWritable(true);
    Add("Cy");
    EXPECT_THAT(Root().Read(CONTACT_FILE), AllOf(HasSubstr("Ann"), HasSubstr("Cy")));
    EXPECT_THAT(Root().Read(GROUP_FILE), HasSubstr("Work"));
    EXPECT_TRUE(Directory_UnInit());
}

TEST_F(ContactFiles, ReplacedFilesAreReadOnAWorkerWhileEditsWait)
{
    StartPhone();
    Add("Old", "1");
    LogCall(CALL_TYPE_RECEIVED, "1");
    LogCall(CALL_TYPE_RECEIVED, "2");
    WriteFiles("<group id_name='7' display_name='Work'/>",
               "<contact display_name='New' office_number='2' group_id_name='7'/>");
    ClearRecords();

    // Straight to the handlers, since the fixture's ways of sending would also let the result in.
    KvaMsgHandler_NotifyApp(true, BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_FILES, 0);
    EXPECT_EQ(Model().AddContact(Contact("Jo")), -1);
    EXPECT_EQ(TakeError(), CONTACT_ERR_SYNCING);
    EXPECT_FALSE(Model().SearchAsync(ALL_CONTACTS_ACTION, "1", 0, 0, nullptr));
    KvaMsgHandler_NotifyApp(true, BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_EXCHANGE, 1);
    EXPECT_TRUE(Log().Contains("Directory:refObj.lResult: 12"));
    EXPECT_EQ(Directory_GetContactNameByNumber("1"), "Old");

    ASSERT_TRUE(WaitForWorkers());
    EXPECT_THAT(Notifications().InRange(CONTACT_NOTIFY_CHANGED, CONTACT_NOTIFY_RELOAD),
                ElementsAre(IsMessage(CONTACT_NOTIFY_RELOAD, 0, 1), IsMessage(CONTACT_NOTIFY_CHANGED),
                            IsMessage(CONTACT_NOTIFY_RELOAD, 0, 2)));
    EXPECT_THAT(Members("Work"), ElementsAre("New"));
    EXPECT_EQ(Directory_GetContactNameByNumber("2"), "New");
    EXPECT_EQ(Directory_GetContactNameByNumber("1"), "");
    EXPECT_THAT(Logged(), ElementsAre("New", "1"));
    Model().AddGroup({"Next"});
    EXPECT_EQ(Directory_GetGIdByGName("Next"), 8);

    Root().Write(CONTACT_FILE, "<root_contact");
    ReloadOnWorker();
    EXPECT_THAT(Members(), ElementsAre("New"));
    Add("Jo");
}

TEST_F(ContactFiles, EditsWaitForTheLastOfSeveralReloads)
{
    StartPhone();
    ClearRecords();
    ASSERT_TRUE(Model().ReloadGroupAndItemByHttp());
    ASSERT_TRUE(Model().ReloadGroupAndItemByHttp());

    // The model logs as each result arrives: what the first has left behind is still in force at the second.
    static std::vector<bool> s_vecBusyAtResult;
    app_log_set_writer([](int, int, const char* pszLine) {
        if (std::string_view(pszLine).ends_with("OnTaskActionCallback begin"))
            s_vecBusyAtResult.push_back(Model().IsReloadGroupAndItemByHttp());
    });
    ASSERT_TRUE(WaitForWorkers());

    EXPECT_THAT(s_vecBusyAtResult, ElementsAre(true, true));
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_RELOAD), 4U);
    Add("Jo");
}

TEST_F(ContactFiles, SourcesAreListedByPriorityWhileTheyCanBeUsed)
{
    constexpr char SOURCES_FILE[] = "/config/data/favorite_setting.xml";
    DeviceFiles::Remove(SOURCES_FILE);
    StartPhone();
    EXPECT_THAT(Sources(2, 2), IsEmpty());

    Root().Write(SOURCES_FILE, R"(<root_favorite_set>
        <item id_name="other" enable="1" priority="2"/><item id_name="ldap" enable="1" priority="1"/>
        <item id_name="off" enable="0" priority="0"/><item id_name="networkcalllog" enable="1" priority="3"/>
        <item id_name="remotedirectory" enable="1" priority="4"/></root_favorite_set>)");
    EXPECT_THAT(Sources(), ElementsAre("other"));
    configParser_SetConfigInt(cfg::LDAPSwitch, 1);
    EXPECT_THAT(Sources(), ElementsAre("ldap", "other"));
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    EXPECT_THAT(Sources(1, 5), ElementsAre("other", "networkcalllog"));

    Root().Write("/config/data/remote_phonebook_list.xml",
                 "<root_remote_phonebook><item name='Staff'/><item/><item url='http://h/b'/></root_remote_phonebook>");
    Post(BROAD_MSG_CONFIG_CHANGE, ST_REMOTE_PHONEBOOK);
    EXPECT_THAT(Sources(3), ElementsAre("remotedirectory"));
    std::list<std::string> listBooks = {"stale"};
    EXPECT_TRUE(Directory_GetAllConfiguredItemName(&listBooks));
    EXPECT_THAT(listBooks, ElementsAre("Staff", ""));

    ClearRecords();
    Post(BROAD_MSG_CONFIG_CHANGE, ST_FAVORITE_CONFIG);
    EXPECT_EQ(Notifications().Count(CONTACT_NOTIFY_SOURCES_CHANGED), 1U);
}

} // namespace
