/*
 * Checks how a key file becomes keys: what is corrected and written back, which change messages
 * cause a reload, and how type, label and count are settled. Each test starts the keys from a
 * list, changes the file or posts a message, and then reads the manager's records, the stored file
 * or the action objects.
 */
#include "KeyFixture.h"

#include <keypanel/DssKeyManager.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>

using KeyLayout = KeyFixture;

TEST_F(KeyLayout, StartCorrectsTheFileMirrorsItAndAsksForStatuses)
{
    Start({{DT_LINE, "0"},
           {DT_SPEED_DIAL, "1002"},
           {DT_REDIAL},
           {DT_LINE, "2", 3},
           {DT_LINE, "2", 3},
           {DT_SHARE_LINE, "0", 1},
           {DT_BROADSOFT_GROUP},
           {66},
           {DT_HISTORY}});

    // Keys are counted from zero here. The second of two equal line keys (key 4) falls back to
    // line -1 and value 0, the shared line key is stored as line type 15, and the redial key, the
    // DT_BROADSOFT_GROUP key and the unknown type 66 are emptied to type 0.
    std::vector<std::string> vecStored;
    for (int nKey = 2; nKey <= 8; ++nKey)
        vecStored.push_back(Stored(nKey, "type") + " " + Stored(nKey, "line") + " " + Stored(nKey, "value"));
    EXPECT_THAT(vecStored, ElementsAre("0 -1 ", "15 3 2", "15 -1 0", "15 2 0", "0 -1 ", "0 -1 ", "28 0 "));
    // The history key keeps its type 28 in the file but gets no action object, so a click on it is
    // refused.
    EXPECT_EQ(dsskey_GetDsskeyAction(LineKey(8)), nullptr);
    EXPECT_FALSE(Click(8));

    // The mirror counts keys from one: key 1, the speed dial to 1002, is section memory2.
    EXPECT_EQ(kvaGetRegistryInt("/config/user/korvo.ini", "memory2", "DKtype"), 13);
    EXPECT_EQ(kvaGetRegistryString("/config/user/korvo.ini", "memory2", "Value").str(), "1002");
    EXPECT_GE(SipServer().Received().Count(SIP_REQ_QUERY_BLF_STATUS), 1U);
}

TEST_F(KeyLayout, AnAnnouncedEditReloadsOnlyTheListedKeys)
{
    Start({{DT_SPEED_DIAL, "1"}, {DT_SPEED_DIAL, "2"}, {DT_SPEED_DIAL, "3"}});
    WriteKeys({{DT_SPEED_DIAL, "10"}, {DT_SPEED_DIAL, "20"}, {DT_SPEED_DIAL, "30"}, {DT_SPEED_DIAL, "40"}});

    // The next four messages must change nothing: one has no key list and the others name another
    // panel or section. Three of them list key 2, whose value therefore still reads "3" at the
    // end.
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, 0);
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, 3, AsExtra("\x03"));
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, DMT_MEMKEY, AsExtra("\x03"));
    Post(BROAD_MSG_CONFIG_CHANGE, ST_EXP_KEY, 65536, AsExtra("\x03"));
    // Key 0 first, then numbers beyond the panel, and no terminator.
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, 0, "\x01\x04\xff\x02");

    // Keys 0 and 1 take their new values although numbers 4 and 255 stand between them in the
    // list, so a number out of range is skipped and does not end the reading.
    EXPECT_EQ(Shown(0).strValue, "10");
    EXPECT_EQ(Shown(1).strValue, "20");
    EXPECT_EQ(Record(2).strValue, "3");
    // The fourth key in the file is not created, because the panel was loaded with three.
    EXPECT_EQ(dsskey_GetDsskeyAction(LineKey(3)), nullptr);
}

TEST_F(KeyLayout, TheManagerTakesTheMessageThatAsksNothingOfTheKeys)
{
    Start({{DT_SPEED_DIAL, "1"}});
    const std::pair<unsigned, bool> cases[] = {{DSSKEY_MSG_ACCEPTED, true}, {PHONE_MSG_BLF_LIST_UPDATE, false}};
    for (const auto& [uMessage, bTaken] : cases)
    {
        msgObject msg(uMessage, 0, 0);
        EXPECT_EQ(GetDsskeyManagerInstance()->ProcessMessage(msg), bTaken) << uMessage;
    }
    EXPECT_EQ(Record(0).strValue, "1");
}

TEST_F(KeyLayout, AnOddFileGivesWhatItCanAndABrokenOneIsLeftAlone)
{
    Start({});
    const auto load = [this](const std::string& strText) {
        Root().Write(LINE_KEY_FILE, strText);
        Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, DSSKEY_ALL_PANELS);
        return GetDsskeyManagerInstance()->GetAllDsskeyNum(DMT_LINEKEY, NO_EXP_INDEX);
    };

    // Each child element takes a key place whatever its name, while bare text takes none: x, item,
    // other and item make 4. The last is key 3, and its missing line reads as 0.
    EXPECT_EQ(load("<dsskey><x/><item type='SpeedDial'/><other/>text<item type='13'><itemdata value='7'/></item>"
                   "</dsskey>"),
              4);
    EXPECT_EQ(Record(0).eKeyType, DT_NA);
    EXPECT_EQ(Record(3).iLine, 0);

    const std::string strBroken = "<dsskey><item type='6'/><item";
    // A file that cannot be parsed gives no keys and must not be written back, or the user's text
    // would be lost.
    EXPECT_EQ(load(strBroken), 0);
    EXPECT_EQ(DeviceFiles::Read(LINE_KEY_FILE), strBroken);

    // Key 64 would wrap round to key 0.
    std::vector<KeyItem> vecItems(70, {DT_SPEED_DIAL, "late"});
    vecItems[0].strValue = "first";
    Reload(vecItems);
    EXPECT_EQ(GetDsskeyManagerInstance()->GetAllDsskeyNum(DMT_LINEKEY, NO_EXP_INDEX), 64);
    EXPECT_EQ(Record(0).strValue, "first");
}

TEST_F(KeyLayout, AKeyWithoutALabelGoesByItsTypeOrItsValue)
{
    const struct
    {
        KeyItem item;
        const char* pszLabel;
        int nKind;
    } cases[] = {
        {{DT_SPEED_DIAL, "7"}, "7", 0},
        {{DT_SPEED_DIAL, "7", 0, "Mum"}, "Mum", 0},
        {{DT_PAGING}, "Paging", -1},
        {{DT_PAGING, "224.1.1.1:5000"}, "224.1.1.1:5000", 0},
        {{DT_PREFIX, "9"}, "Prefix:9", 7},
        {{DT_BLF_LIST}, "BLF List", -1},
        {{DT_LOCAL_GROUP, "", 99}, "Local Group", -1},
        {{DT_PUBLIC_HOLD}, "", 0},
        {{DT_LINE, "0", 0, "ignored"}, "100", 0},
        {{DT_LINE, "0", 3}, "Line 4", 0},
        {{DT_LINE, "0", 40}, "Line 1", 0},
    };
    Start({});
    for (const auto& [item, pszLabel, nKind] : cases)
    {
        Reload({item});
        EXPECT_EQ(Record(0).strLabel, pszLabel);
        EXPECT_EQ(Record(0).iLabelKind, nKind) << pszLabel;
    }
}

TEST_F(KeyLayout, EveryTypeGetsAKeyOfThatTypeThatSurvivesAPressInACall)
{
    // In the first test, which leaves this setting alone, the DT_BROADSOFT_GROUP key is emptied.
    Set(cfg::BSFTActive, 1);
    std::vector<KeyItem> vecItems;
    for (int nType = 0; nType < 64; ++nType)
        vecItems.push_back({nType});
    Start(vecItems);
    TalkWith(77);

    int nKeyCount = 0;
    for (int nType = 0; nType < 64; ++nType)
    {
        if (dsskey_GetDsskeyAction(LineKey(nType)) == nullptr)
            continue;
        ++nKeyCount;
        // Shared line keys turn into line keys, and redial and type 19 turn into empty keys that
        // still have an action object. Other types must stay as they are.
        const int nExpected = nType == DT_SHARE_LINE ? DT_LINE : nType == DT_REDIAL || nType == 19 ? DT_NA : nType;
        EXPECT_EQ(Record(nType).eKeyType, nExpected);
        // The result is ignored, since some types may refuse a press; what counts is that the
        // press does no damage during a call.
        Click(nType);
    }
    EXPECT_EQ(nKeyCount, 44);
}
