/*
 * Feeds old XML files from the data folder to cfgmigrate and checks the files it writes in their
 * place, element by element. Most tests go through Convert, which also proves that a second run
 * changes nothing, and through Rows, which turns the found elements into lines of text that are
 * easy to compare. The later tests hand the tool broken, deeply nested or oversized files. A
 * refused file must be named in the log and leave its target untouched, while the other files of
 * the same run are still converted.
 */
#include "MigrateFixture.h"

#include <misc/XmlFile.h>
#include <testsupport/FileOfUntoldSize.h>

#include <pugixml.hpp>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace
{

const std::string kData = "/config/data/";

std::string Repeat(const std::string& strText, int nTimes)
{
    std::string strResult;
    for (int i = 0; i < nTimes; ++i)
        strResult += strText;
    return strResult;
}

/// a0="" a1="" and so on.
std::string Attributes(int nCount)
{
    // Each attribute brings its own leading space, so the result can be put right after an element
    // name: "<Data" and a count of 2 give <Data a0="" a1="". The numbers keep the names distinct.
    std::string strResult;
    for (int i = 0; i < nCount; ++i)
        strResult += " a" + std::to_string(i) + "=\"\"";
    return strResult;
}

class XmlMigrationTest : public MigrateFixture
{
protected:
    void Convert(const char* pszOldName, const std::string& strContent)
    {
        m_root.Write(kData + pszOldName, strContent);
        Migrate("dev");
        // The old file may still lie there, or carry the new file's name as the door phones do.
        // Either way the second run has to end with the same files.
        ExpectNoChangeFrom("dev");
    }

    /// The attributes of each element that the XPath finds, as "name=value name=value".
    static std::vector<std::string> Rows(const char* pszName, const char* pszXPath)
    {
        pugi::xml_document document;
        EXPECT_TRUE(LoadXmlFile(document, kData + pszName)) << pszName;

        std::vector<std::string> rows;
        for (const pugi::xpath_node& found : document.select_nodes(pszXPath))
        {
            std::string& strRow = rows.emplace_back();
            // The values are the parsed ones, so an &amp; in the file appears as & in a row.
            // Attributes keep their order in the file, which makes that order part of each
            // expectation.
            for (const pugi::xml_attribute& attribute : found.node().attributes())
                strRow += (strRow.empty() ? "" : " ") + std::string(attribute.name()) + "=" + attribute.value();
        }
        return rows;
    }
};

TEST_F(XmlMigrationTest, ContactsAndGroupsGetIds)
{
    // Covers the special groups and a contact without a name, which is dropped. "Black List" maps
    // to the fixed group 1, contacts of "Anonymous" go to group 0, and that group itself is not
    // carried over.
    Convert("contactData.xml", R"(<contactData>
        <group sGroupName="Family"><contact sLocalRename="Zoë &amp; Co" sOfficeNumber="1" sMobilNumber="2"
            sPrivateNumber="3" sImagePath="/rundata/p/1.jpg"/><contact sOfficeNumber="nameless"/></group>
        <group sGroupName="Black List"><contact sLocalRename="Spam" sImagePath="/x/rundata/2.jpg"/></group>
        <group sGroupName="Anonymous"><contact sLocalRename="Ann"/></group>
        <group sGroupName="Work"/></contactData>)");

    // Ordinary groups are numbered from 2 in their old order, so Work gets 3 although it follows
    // the two special groups. Groups 0 and 1 are read-only, and the second of them closes the
    // list.
    EXPECT_THAT(Rows("contact_group_list.xml", "/root_group/group"),
                ElementsAre("id_name=0 display_name=All ring= read_only=1",
                            "id_name=2 display_name=Family ring= read_only=0",
                            "id_name=3 display_name=Work ring= read_only=0",
                            "id_name=1 display_name=Black List ring= read_only=1"));
    // An image path that begins with /rundata is moved to /data, while /x/rundata/2.jpg has it
    // further in and stays as it is.
    EXPECT_THAT(Rows("contact_list.xml", "/root_contact/contact"),
                ElementsAre("display_name=Zoë & Co office_number=1 mobile_number=2 other_number=3 line=0 ring= "
                            "group_id_name=2 default_photo=/data/p/1.jpg",
                            HasSubstr("group_id_name=1 default_photo=/x/rundata/2.jpg"), HasSubstr("group_id_name=0")));
    EXPECT_THAT(m_root.Read(kData + "contact_list.xml"), testing::StartsWith("<root_contact>"));
}

/// Each text as long as the phone lets it be, the name in characters of three bytes: more than a megabyte in all.
TEST_F(XmlMigrationTest, ContactsAndGroupsAreBounded)
{
    // The name has 99 characters of 3 bytes, or 297 bytes, and the three numbers and the path have
    // 99 bytes each. That is 693 bytes of text per contact.
    const std::string strNumber(99, '5');
    const std::string strContact = "<contact sLocalRename='" + Repeat("\u20AC", 99) + "' sOfficeNumber='" + strNumber +
                                   "' sMobilNumber='" + strNumber + "' sPrivateNumber='" + strNumber +
                                   "' sImagePath='/rundata/" + std::string(90, 'p') + "'/>";
    const std::string strGroup = "<group sGroupName='g'>" + Repeat(strContact, 30) + "</group>";
    // 60 groups of 30 make 1800 contacts, more than the tool keeps. The input itself stays below
    // the bounds for refusal, with 1861 elements and 9060 attributes, so what is tested is the
    // cutting and not the refusal.
    Convert("contactData.xml", "<contactData>" + Repeat(strGroup, 60) + "</contactData>");
    EXPECT_THAT(Rows("contact_list.xml", "//contact"), SizeIs(1001));
    // The filter leaves out the two read-only groups, which do not count towards the 50.
    EXPECT_THAT(Rows("contact_group_list.xml", "//group[@read_only=0]"), SizeIs(50));
}

TEST_F(XmlMigrationTest, DialRulesTakeTheFormThatThePhoneReads)
{
    // Old and new names differ in case alone, so the root has to lie on a file system that tells
    // them apart. The second rule is empty and must be kept as an empty one.
    m_root.Write(kData + "dialnow.xml", "<DialNow><Data DialNowRule='1xx' Account='1,2'/><Data/></DialNow>");
    Convert("dialplan.xml", "<DialRule><Data Prefix='9' Replace='00' Account='1'/></DialRule>");
    EXPECT_THAT(Rows("DialPlan.xml", "/dialrule/Data"), ElementsAre("Prefix=9 Replace=00 LineID=1"));
    EXPECT_THAT(Rows("DialNow.xml", "/dialnow/Data"),
                ElementsAre("DialNowRule=1xx LineID=1,2", "DialNowRule= LineID="));
}

TEST_F(XmlMigrationTest, MemoryKeysGetTypeNumbers)
{
    // These are 4 + 16 = 20 items, two more than the new file holds.
    Convert("dsskey.xml", R"(<DssKey>
        <Item Type="Speed Dial"><ItemData Line="1" Value="100" Label="Desk" Extension="*8"/></Item>
        <Item Type="BLF List"/><Item Type="Meet-me"><ItemData/></Item><Item Type="Unheard of"/>)" +
                              Repeat("<Item Type='N/A'><ItemData Value='x'/></Item>", 16) + "</DssKey>");

    std::vector<std::string> types = {"type=13", "type=39", "type=55"};
    // Three known types are followed by zeros up to 18 entries. A type that the tool does not know
    // becomes 0, the same number as N/A.
    types.resize(18, "type=0");
    EXPECT_EQ(Rows("memkey.xml", "/dsskey/item"), types);
    EXPECT_THAT(Rows("memkey.xml", "/dsskey/item/itemdata"),
                ElementsAre("line=1 value=100 label=Desk extension=*8", "line=-1 value= label= extension=",
                            "line=0 value= label= extension=", "line=-1 value= label= extension="));
}

TEST_F(XmlMigrationTest, DoorPhonesAreRewrittenOnce)
{
    // Old and new file share one name here, so the second run of Convert meets the new form and
    // has to leave it alone. The child elements become attributes, any model but the known one is
    // expected as 0, and a missing title gives an empty id_name.
    Convert("doorphonedata.xml", R"(<DoorPhone><item title="door1"><DeviceModel>2N</DeviceModel>
        <DisplayName>Gate</DisplayName><PhoneNumber>700</PhoneNumber><UnlockPIN>12</UnlockPIN></item>
        <item><DeviceModel>Other</DeviceModel><DisplayName/></item></DoorPhone>)");
    EXPECT_THAT(Rows("doorphonedata.xml", "/DoorPhone/item"),
                ElementsAre("id_name=door1 device_model=1 display_name=Gate phone_number=700 unlock_pin=12 "
                            "send_audio=1 send_video=1 full_screen=1",
                            HasSubstr("id_name= device_model=0 display_name= phone_number= ")));
}

TEST_F(XmlMigrationTest, WhatXmlForbidsIsLeftOutOfTheNewFiles)
{
    // XML 1.0 allows no control characters below the space except tab, line feed and carriage
    // return. Of the four in this name, the tab and the line feed must therefore survive and the
    // other two must go.
    Convert("doorphonedata.xml",
            "<DoorPhone><item title='door1'><DisplayName>G&#x1;a&#x9;t&#xA;e&#x1F;</DisplayName></item></DoorPhone>");
    EXPECT_THAT(m_root.Read(kData + "doorphonedata.xml"), AllOf(Not(HasSubstr("&#x01;")), Not(HasSubstr("&#x1F;"))));
    EXPECT_THAT(Rows("doorphonedata.xml", "/DoorPhone/item"), ElementsAre(HasSubstr(" display_name=Ga\tt\ne ")));
}

TEST_F(XmlMigrationTest, RemoteBooksAreFilledUpToSix)
{
    const std::string strItem = "<item name='n' url='http://h/b?a=1&amp;b=2'/>";
    Convert("remotebook.xml", "<RemotePhoneBook>" + Repeat(strItem, 2) + "</RemotePhoneBook>");
    std::vector<std::string> expected(2, "name=n url=http://h/b?a=1&b=2");
    // Two entries from the old file and four empty ones.
    expected.resize(6, "name= url=");
    EXPECT_EQ(Rows("remote_phonebook_list.xml", "/root_remote_phonebook/item"), expected);

    // The new file is there from the first call and has to be replaced. Six is a minimum and not a
    // limit, so all eight entries are kept.
    Convert("remotebook.xml", "<RemotePhoneBook>" + Repeat(strItem, 8) + "</RemotePhoneBook>");
    EXPECT_THAT(Rows("remote_phonebook_list.xml", "//item"), SizeIs(8));
}

TEST_F(XmlMigrationTest, UnusableOldFilesLeaveTheNewOnesAlone)
{
    // The door phone file is not in this list, because its old and new forms share a name and the
    // loop below writes it.
    for (const char* pszName : {"contact_list.xml", "contact_group_list.xml", "DialPlan.xml", "DialNow.xml",
                                "memkey.xml", "remote_phonebook_list.xml"})
        m_root.Write(kData + pszName, "<current/>");
    // Lets the tool make whatever other changes "dev" brings, so that the comparisons below show
    // the effect of the bad files alone.
    Migrate("dev");

    // In turn: an empty file, contacts without a single name, a file cut off inside a value, bytes
    // that are no XML, and 200,000 open elements. The fourth gives its length because a zero byte
    // would otherwise end the string early. Each text goes into all six files, so a well-formed
    // one is also tried under names whose root element it lacks.
    const std::string cases[] = {"", "<contactData><group><contact/></group></contactData>", "<DialRule><Data a='",
                                 std::string("\xFF\0<", 3), Repeat("<a>", 200'000)};
    for (const std::string& strContent : cases)
    {
        for (const char* pszName :
             {"contactData.xml", "dialplan.xml", "dialnow.xml", "dsskey.xml", "doorphonedata.xml", "remotebook.xml"})
            m_root.Write(kData + pszName, strContent);
        ExpectNoChangeFrom("dev");
    }
}

/// Read as UTF-8, the last character would take its missing bytes from beyond the end of the text. In the second, which
/// the parser reads as UTF-8 too, the first value's character hides a quote; read as bytes, its element is crowded.
TEST_F(XmlMigrationTest, AFileThatEndsInsideACharacterIsRefused)
{
    // C3 announces a character of two bytes, and the file ends before the second. The other text
    // also has more attributes than the 64 allowed, so the expected message shows which reason is
    // reported.
    for (const std::string& strContent :
         {std::string("\xEF\xBB\xBF<DialRule><Data rule='1'/>caf\xC3"),
          "<?xml version='1.0'?><DialRule><Data b='\xF0'" + Attributes(65) + "/>caf\xC3"})
    {
        m_root.Write(kData + "dialplan.xml", strContent);
        EXPECT_THAT(Migrate("dev"), HasSubstr("/config/data/dialplan.xml is refused: it ends inside a character"))
            << strContent;
        EXPECT_FALSE(DeviceFiles::Exists(kData + "DialPlan.xml"));
    }
}

/// The rules of dialnow.xml hold what a careless count of tags would take for nesting, but are flat.
TEST_F(XmlMigrationTest, DeepFilesAreRefusedAndTheOthersStillConverted)
{
    constexpr int kLevels = 1'000;
    const std::string strFlatRules = Repeat("<Data DialNowRule='/>' Account='<x>'/><!-- <old> -->", 300);
    // Every row opens 1000 elements inside each other, with something beside each opening tag that
    // only looks like a closing one: in plain text, a comment, attribute values or a CDATA
    // section. A count that fell for it would come out flat and let the file pass.
    const struct
    {
        const char* pszPrologue;
        const char* pszOpen;
        const char* pszClose;
    } closesThatAreNone[] = {{"", "<a>/>", "</a>"},
                             {"", "<a><!--</a>-->", "</a>"},
                             {"", "<a x='/>' y=\"</a>\">", "</a>"},
                             {"", "<a><![CDATA[</a>]]>", "</a>"},
                             {"<?xml version='1.0'?>", "<a>\xC3<!--", "-->"}};
    for (const auto& [pszPrologue, pszOpen, pszClose] : closesThatAreNone)
    {
        m_root.Write(kData + "dialnow.xml", "<DialNow>" + strFlatRules + "</DialNow>");
        m_root.Write(kData + "dialplan.xml", pszPrologue + std::string("<DialRule>") + Repeat(pszOpen, kLevels) +
                                                 Repeat(pszClose, kLevels) + "</DialRule>");
        EXPECT_THAT(Migrate("dev"), HasSubstr("/config/data/dialplan.xml is refused: its elements nest")) << pszOpen;
        EXPECT_FALSE(DeviceFiles::Exists(kData + "DialPlan.xml")) << pszOpen;
        // One refused file must not keep the sound one from being converted, and all 300 rules
        // have to arrive.
        EXPECT_THAT(Rows("DialNow.xml", "/dialnow/Data"), SizeIs(300)) << pszOpen;
        // Left in place, this file would satisfy the check of the next round even if nothing were
        // converted.
        DeviceFiles::Remove(kData + "DialNow.xml");
    }
}

/// Had the size said before the read been trusted, the sound rules before the zero byte would have been converted.
TEST_F(XmlMigrationTest, AFileThatTurnsOutLargerThanTheBoundIsRefused)
{
    // The first string is replaced by a sound rule, which leaves 42 * 102,400 = 4,300,800 bytes of
    // filling, just above the bound of 4,194,304.
    std::vector<std::string> content(43, std::string(100 << 10, 'x'));
    content.front() = "<DialRule><Data Prefix='9' Replace='00' Account='1'/></DialRule>";
    const FileOfUntoldSize file(kData + "dialplan.xml", content);
    if (!file.Made())
        GTEST_SKIP() << "no process here takes an environment of " << content.size() << " strings of 100 KiB";
    // A precondition of the test: the file reports a size of 0, so a check before reading lets it
    // through and only the amount really read can get it refused.
    EXPECT_EQ(DeviceFiles::Size(kData + "dialplan.xml"), 0u);

    EXPECT_THAT(Migrate("dev"), HasSubstr("/config/data/dialplan.xml is refused: it is larger than 4194304 bytes"));
    EXPECT_FALSE(DeviceFiles::Exists(kData + "DialPlan.xml"));
}

/// Unrefused, the first held the tool for half a minute, and the others' like took gigabytes on a larger scale. The
/// last keeps within every bound, though a count of its white space or of the '=' in its values would not.
TEST_F(XmlMigrationTest, OversizedFilesAreRefusedAndTheOthersStillConverted)
{
    // One sound old file for each conversion. Each has to change its target when converted, or the
    // comparison at the end could not tell a conversion from a refusal.
    const struct
    {
        const char* pszOld;
        const char* pszNew;
        const char* pszSound;
    } conversions[] = {
        {"dialplan.xml", "DialPlan.xml", "<DialRule><Data Prefix='9' Replace='00' Account='1'/></DialRule>"},
        {"dialnow.xml", "DialNow.xml", "<DialNow><Data DialNowRule='1xx' Account='1'/></DialNow>"},
        {"dsskey.xml", "memkey.xml", "<DssKey><Item Type='N/A'/></DssKey>"},
        {"doorphonedata.xml", "doorphonedata.xml", "<DoorPhone><item title='door1'/></DoorPhone>"},
        {"remotebook.xml", "remote_phonebook_list.xml", "<RemotePhoneBook/>"},
    };
    const std::string strItemFullOfEquals = "\n  <item name='==========' url='?a=1&amp;b=2'/>";
    // Most cases pass one bound narrowly. With the root, 5000 items are 5001 nodes, and stray
    // closing tags count as well; 501 elements of 60 attributes make 30,060, though none exceeds
    // 64; 4 << 20 digits equal the size bound, which the markup around them exceeds. The last case
    // has exactly 64 attributes on one element and 64 + 4000 * 2 = 8064 in all, so it must be
    // converted.
    const struct
    {
        const char* pszOld;
        std::string strContent;
        const char* pszRefusal;
    } cases[] = {
        {"dialplan.xml", "<DialRule><Data" + Attributes(100'000) + "/></DialRule>",
         "an element has more than 64 attributes"},
        {"dialnow.xml", "<DialNow><Data DialNowRule='" + std::string(4 << 20, '1') + "'/></DialNow>",
         "it is larger than 4194304 bytes"},
        {"doorphonedata.xml", "<DoorPhone>" + Repeat("<item/>", 5'000) + "</DoorPhone>",
         "it holds more than 5000 nodes"},
        {"doorphonedata.xml", "<DoorPhone/>" + Repeat("</item>", 5'000), "it holds more than 5000 nodes"},
        {"remotebook.xml", "<RemotePhoneBook>" + Repeat("<item" + Attributes(60) + "/>", 501) + "</RemotePhoneBook>",
         "it holds more than 30000 attributes"},
        {"remotebook.xml",
         "<RemotePhoneBook><item" + Attributes(64) + "/>" + Repeat(strItemFullOfEquals, 4'000) + "</RemotePhoneBook>",
         nullptr},
    };
    for (const auto& [pszOld, strContent, pszRefusal] : cases)
    {
        for (const auto& [pszName, pszNew, pszSound] : conversions)
        {
            // Removing comes before writing because the door phone file is source and target in
            // one. The other way round, the input just written would be deleted.
            DeviceFiles::Remove(kData + pszNew);
            m_root.Write(kData + pszName, pszSound);
        }
        m_root.Write(kData + pszOld, strContent);
        // Taken after the case's own text is written, since a refused door phone file must keep
        // just that text.
        std::map<std::string, std::string> before;
        for (const auto& conversion : conversions)
            before[conversion.pszNew] = m_root.Read(kData + conversion.pszNew);

        // The shorter deadline of ten seconds turns a slow conversion into a failure.
        const std::string strLog = Migrate("dev", 10'000);
        if (pszRefusal != nullptr)
            EXPECT_THAT(strLog, HasSubstr(kData + pszOld + " is refused: " + pszRefusal));
        else
            EXPECT_THAT(strLog, Not(HasSubstr("refused"))) << pszOld;
        for (const auto& [pszName, pszNew, pszSound] : conversions)
        {
            // Only the target of the refused file may equal its earlier content, and every other
            // one must differ. Through string_view the names are compared as text and not as
            // pointers.
            const bool bRefused = pszRefusal != nullptr && std::string_view(pszName) == pszOld;
            EXPECT_EQ(m_root.Read(kData + pszNew) == before[pszNew], bRefused) << pszOld << " " << pszNew;
        }
    }
}

} // namespace
