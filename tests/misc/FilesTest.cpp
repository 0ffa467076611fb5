#include <kva/DeviceFiles.h>
#include <misc/ContactFile.h>
#include <misc/FileList.h>
#include <misc/Phone.h>
#include <misc/XmlFile.h>
#include <protocol/SystemMessages.h>
#include <testsupport/RuntimeFixture.h>

#include <pugixml.hpp>

#include <regex>

using testing::ElementsAre;

namespace
{

using Files = RuntimeFixture;

TEST_F(Files, ListsFilterByEnding)
{
    for (const char* pszName : {"b.WAV", "a.wav", "c.txt", ".hidden.wav", "sub/d.wav"})
        Root().Write(JoinPath("/data/x", pszName), "x");

    const auto find = [](const char* pszFilter, bool bFullPath, bool bRecursive) {
        std::list<std::string> files;
        EXPECT_TRUE(CommonAPI_FindFilesInDirectory(&files, "/data/x/", pszFilter, bFullPath, bRecursive));
        return files;
    };
    EXPECT_THAT(find(".wav,.WAV,", false, false), ElementsAre("a.wav", "b.WAV"));
    EXPECT_THAT(find("*.txt", true, false), ElementsAre("/data/x/c.txt"));
    EXPECT_THAT(find("", false, true), ElementsAre("a.wav", "b.WAV", "c.txt", "sub/d.wav"));

    std::list<std::string> folders;
    EXPECT_FALSE(CommonAPI_FindFilesInDirectory(&folders, "/data/none", "", true));
    EXPECT_TRUE(CommonAPI_FindDirectoryInDirectory(&folders, "/data/x", true));
    EXPECT_THAT(folders, ElementsAre("/data/x/sub"));
}

TEST_F(Files, ADamagedUserFileIsKeptBesideItsSuccessor)
{
    pugi::xml_document document;
    Root().Write("/data/x/list.xml", "<list><half");
    EXPECT_FALSE(LoadXmlFile(document, "/data/x/list.xml"));
    EXPECT_TRUE(document.first_child().empty());

    ASSERT_TRUE(LoadXmlText(document, "<list name='R&amp;D'/>"));
    EXPECT_TRUE(SaveUserXmlFile(document, "/data/x/list.xml"));
    EXPECT_TRUE(SaveUserXmlFile(document, "/data/x/list.xml"));
    Root().Write("/data/x/list.xml", "<other/>");
    EXPECT_TRUE(SaveUserXmlFile(document, "/data/x/list.xml"));

    EXPECT_THAT(DeviceFiles::List("/data/x"), ElementsAre("list.xml", "list.xml.damaged", "list.xml.damaged.1"));
    EXPECT_EQ(Root().Read("/data/x/list.xml.damaged"), "<list><half");
    ASSERT_TRUE(LoadXmlFile(document, "/data/x/list.xml"));
    EXPECT_STREQ(document.child("list").attribute("name").value(), "R&D");
    EXPECT_FALSE(SaveXmlFile(document, "/no/such/folder.xml"));
}

TEST_F(Files, SavedXmlLeavesOutWhatXmlForbidsAndKeepsTheRest)
{
    // Between "a" and "b" in an attribute, a text and a comment; what the file then holds there.
    const std::pair<const char*, const char*> cases[] = {
        {"\x01", ""},         {"\x07", ""},
        {"\x1F", ""},         {"\x7F", "\x7F"},
        {"\xEF\xBF\xBE", ""}, {"\xEF\xBF\xBF", ""},
        {"\xFF", "\uFFFD"},   {"\t", "\t"},
        {"\n", "\n"},         {"\r", "\r"},
        {"\u0085", "\u0085"}, {"\u202E", "\u202E"},
        {"\uFFFD", "\uFFFD"}, {"\U0001F4DE", "\U0001F4DE"},
    };
    // Tab, line feed and carriage return may be written as references; no other control character may.
    const std::regex forbiddenReference("&#(x0*([0-8bcBC]|1[0-9a-fA-F])|0*([0-8]|1[124-9]|2[0-9]|3[01]));");
    for (const auto& [pszGiven, pszKept] : cases)
    {
        const std::string strGiven = std::string("a") + pszGiven + "b";
        const std::string strKept = std::string("a") + pszKept + "b";
        pugi::xml_document document;
        pugi::xml_node item = document.append_child("item");
        item.append_attribute("name").set_value(strGiven.c_str());
        item.text().set(strGiven.c_str());
        document.append_child(pugi::node_comment).set_value(strGiven.c_str());

        ASSERT_TRUE(SaveXmlFile(document, "/tmp/item.xml"));
        EXPECT_EQ(item.attribute("name").value(), strGiven) << "the document keeps what it was given";
        const std::string strFile = Root().Read("/tmp/item.xml");
        EXPECT_FALSE(std::regex_search(strFile, forbiddenReference)) << strFile;
        EXPECT_NE(strFile.find("<!--" + strKept + "-->"), std::string::npos) << strFile;

        pugi::xml_document stored;
        ASSERT_TRUE(LoadXmlFile(stored, "/tmp/item.xml"));
        EXPECT_EQ(stored.child("item").attribute("name").value(), strKept) << strFile;
    }
}

TEST_F(Files, ContactFilesAreRecognisedAndCounted)
{
    // Each holds one group of its own, one contact and one blacklisted.
    const std::pair<const char*, ContactFileType> cases[] = {
        {R"(<qm_contact><root_group><group display_name="All Contacts"/></root_group><root_contact><contact/>
            <contact display_name="A" group_id_name="G"/><contact display_name="B" group_id_name="Blacklist"/>
            </root_contact></qm_contact>)",
         CFT_SIGMA},
        {R"(<contactData><group sGroupName="Anonymous"/><group sGroupName="G"><contact sLocalRename="A"/></group>
            <group sGroupName="Black List"><contact sLocalRename="B"/></group></contactData>)",
         CFT_KAPPA},
        {R"(<contactData><group><contact sDisplayName="A" group="G"/><contact sDisplayName="B" group="Blacklist"/>
            </group><groupinfo><group name="G"/></groupinfo></contactData>)",
         CFT_PEMRA},
    };
    constexpr char kPath[] = "/tmp/contacts.xml";
    for (const auto& [pszXml, eType] : cases)
    {
        Root().Write(kPath, pszXml);
        EXPECT_EQ(CommonAPI_ParseContactFileType(kPath), eType);
        EXPECT_EQ(CommonAPI_CanContactFileImported(kPath, 3, 1, 1), CIV_ACCEPTED) << eType;
        EXPECT_EQ(CommonAPI_CanContactFileImported(kPath, 2, 1, 1), CIV_TOO_MANY_GROUPS) << eType;
        EXPECT_EQ(CommonAPI_CanContactFileImported(kPath, 3, 0, 1), CIV_TOO_MANY_CONTACTS) << eType;
        EXPECT_EQ(CommonAPI_CanContactFileImported(kPath, 3, 1, 0), CIV_TOO_MANY_BLACKLISTED) << eType;
    }
    Root().Write(kPath, "<root_contact><contact");
    EXPECT_EQ(CommonAPI_ParseContactFileType(kPath), CFT_UNKNOWN);
    EXPECT_EQ(CommonAPI_CanContactFileImported(nullptr, 3, 1, 1), CIV_UNKNOWN_FORMAT);
}

using FactoryReset = RuntimeFixture;

TEST_F(FactoryReset, ReachesTheNeighbours)
{
    CommonAPI_ResetToFatory(RESET_OPTION_ALL);
    Pump();
    EXPECT_THAT(Provisioning().Received().Of(BROAD_MSG_FACTORY_RESET),
                ElementsAre(IsMessage(BROAD_MSG_FACTORY_RESET, 3, 0)));
}

} // namespace
