#include "SettingsFixture.h"

#include <baseview/BaseUI.h>
#include <keypanel/DssKeyApi.h>
#include <misc/XmlFile.h>
#include <prefs/DssKeyController.h>

#include <pugixml.hpp>

namespace
{

constexpr char LINE_KEY_FILE[] = "/config/data/linekey.xml";

class KeyEditing : public SettingsFixture
{
protected:
    static CDssKeyController& Editor() { return *CDssKeyController::GetInstance(); }

    static DssKeyData SpeedDial(const char* pszNumber)
    {
        DssKeyData key;
        key.m_iType = 2;
        key.m_iLine = 0;
        key.m_strValue = pszNumber;
        return key;
    }

    /// The path starts at the key's item.
    static std::string InFile(int nKeyIndex, const std::string& strPath)
    {
        pugi::xml_document document;
        LoadXmlFile(document, LINE_KEY_FILE);
        const std::string strQuery = "/dsskey/item[" + std::to_string(nKeyIndex + 1) + "]/" + strPath;
        return document.select_node(strQuery.c_str()).attribute().value();
    }

    DssKeyData Loaded(int nKeyIndex)
    {
        Pump();
        DssKeyData key;
        Editor().GetDssKeyDataById(&key, nKeyIndex, DMT_LINEKEY, -1);
        return key;
    }
};

TEST_F(KeyEditing, AKeyIsStoredMirroredAnnouncedAndReloaded)
{
    ClearRecords();
    ASSERT_TRUE(Editor().SetDssKeyDataByClickAction(SpeedDial("1005"), "OpenSubPage(line_key_item_5)", -1));
    EXPECT_EQ(InFile(4, "@type"), "13");
    EXPECT_EQ(Ini("/config/user/korvo.ini", "memory5", "DKtype"), "13");
    EXPECT_EQ(Ini("/config/user/korvo.ini", "memory5", "Value"), "1005");
    ASSERT_THAT(ConfigChanges(), ElementsAre(IsChange(2, 0), IsChange(10, 4)));
    EXPECT_THAT(ConfigChanges()[0].ExtraBytes(), ElementsAre(5, 0));
    EXPECT_EQ(Loaded(4).m_strValue, "1005");
}

TEST_F(KeyEditing, AnExpansionKeyHasItsOwnFilesAndNumber)
{
    Root().Write("/config/data/expkey1.xml", "<dsskey/>");
    ClearRecords();
    ASSERT_TRUE(Editor().SetDssKeyDataById(SpeedDial("7"), 4, DMT_EXP40, 1));
    EXPECT_EQ(Ini("/config/user/Sidmo_00000000000002.cfg", "Key4", "Value"), "7");
    EXPECT_THAT(ConfigChanges(), ElementsAre(IsChange(25, 1), IsChange(10, 74)));
}

TEST_F(KeyEditing, EveryChoiceMapsBackToItsPosition)
{
    for (const bool bKeyEvent : {false, true})
    {
        for (int nPosition = bKeyEvent ? 0 : 2; nPosition < (bKeyEvent ? 28 : 17); ++nPosition)
        {
            const std::string strName = Editor().GetDssKeyNameByType(nPosition, bKeyEvent);
            int nFound = -2;
            EXPECT_EQ(Editor().MapDssKeyTypeToUI(Editor().GetDssKeyType(strName), nFound), bKeyEvent) << strName;
            EXPECT_EQ(nFound, nPosition) << strName;
        }
    }
    int nFound = 0;
    EXPECT_TRUE(Editor().MapDssKeyTypeToUI(26, nFound));
    EXPECT_EQ(nFound, -1);
}

TEST_F(KeyEditing, ALockAloneIsAChangeAndReachesTheOtherPages)
{
    DssKeyData line = Loaded(3);
    line.m_eLockType = DSSKEY_LOCK_LOCKED;
    ASSERT_TRUE(Editor().SetDssKeyDataByClickAction(line, "line_key_item_4", -1));
    EXPECT_EQ(Loaded(3).m_eLockType, DSSKEY_LOCK_LOCKED);
    EXPECT_EQ(InFile(12, "itemdata/@value"), "2");
    EXPECT_EQ(InFile(21, "itemdata/@selectedindex"), "21");

    ASSERT_TRUE(Editor().SetDssKeyDataByClickAction(SpeedDial("1"), "line_key_item_4", -1));
    EXPECT_EQ(InFile(12, "@type"), "0");
    EXPECT_EQ(InFile(21, "itemdata/@value"), "");
}

TEST_F(KeyEditing, ADamagedFileOrAnImpossibleKeyChangesNothing)
{
    ClearRecords();
    EXPECT_FALSE(Editor().SetDssKeyDataByClickAction(SpeedDial("1"), "line_key_item_2000000000", -1));
    Root().Write(LINE_KEY_FILE, "<dsskey><item");
    EXPECT_FALSE(Editor().SetDssKeyDataByClickAction(SpeedDial("1"), "line_key_item_1", -1));
    EXPECT_EQ(Root().Read(LINE_KEY_FILE), "<dsskey><item");
    EXPECT_THAT(ConfigChanges(), IsEmpty());
}

TEST_F(KeyEditing, ThePageDoesNotTurnAMadeUpLabelIntoAStoredOne)
{
    BaseUI_CreateSubPage("OpenSubPage(line_keys)", 0);
    Open("Key 1");
    Choose("SpeedDial");
    MoveTo("Value");
    Enter("1005");
    Shot("key-form");
    PressSoftKey("Save");
    EXPECT_EQ(InFile(0, "itemdata/@value"), "1005");
    EXPECT_EQ(InFile(0, "itemdata/@label"), "");
    EXPECT_THAT(Texts(), Contains("SpeedDial"));
}

} // namespace
