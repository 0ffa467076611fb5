/*
 * Member lists are sent to a running phone as messages, and the tests look at what the keys, their
 * stored settings, the summary file and the pickup menu make of them. Notify posts a body, waits
 * for the workers and pumps the message queue, so the checks after it see the finished result.
 * Lists reach keys that were set up by hand or, with AutoBlfListEnable, keys that are free.
 * Ringing parties go to the pickup menu, either from a list or as key_status records in a
 * PHONE_MSG_PICKUP_UPDATE.
 */
#include "KeyFixture.h"

#include <keypanel/BLFListParse.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <misc/CharField.h>
#include <protocol/KeyStatus.h>
#include <protocol/SipEvents.h>
#include <protocol/VoiceCommands.h>

#include <chrono>

class BLFList : public KeyFixture
{
protected:
    static constexpr char SUMMARY_FILE[] = "/tmp/tmpBLFListValues";

    // The text is the body itself for BLF_LIST_INLINE and the path of a file for the file sources.
    // A failed assertion in here leaves this helper only, not the test that called it.
    void Notify(const std::string& strExtra, int nSource = BLF_LIST_INLINE)
    {
        Post(PHONE_MSG_BLF_LIST_UPDATE, 0, nSource, strExtra);
        ASSERT_TRUE(WaitForWorkers());
        Pump();
    }

    // A dash marks a key of another type, which keeps it apart from a list key whose value is
    // empty.
    static std::vector<std::string> Values(int nCount)
    {
        std::vector<std::string> vecValues;
        for (int nKey = 0; nKey < nCount; ++nKey)
            vecValues.push_back(Record(nKey).eKeyType == DT_BLF_LIST ? Record(nKey).strValue : "-");
        return vecValues;
    }

    static std::vector<std::string> MenuLines()
    {
        ZVList<std::string> listLines;
        dsskey_GetPickupMenuList(listLines);
        std::vector<std::string> vecLines;
        for (const std::string& strLine : listLines)
            vecLines.push_back(strLine);
        return vecLines;
    }

    // The record is returned as raw bytes, so several can be joined into the payload of one
    // message.
    static std::string Party(int nKey, int nStatus, const char* pszCaller, const char* pszLocal = "Alice")
    {
        key_status status{nKey, 0, nStatus, {}, {}};
        CopyToField(status.szRemote, pszCaller);
        CopyToField(status.szLocal, pszLocal);
        return AsExtra(status);
    }

    const std::string m_strMembers = Resource("1001", "Alice") + Resource("1002");
};

TEST_F(BLFList, MembersTakeFreeKeysAndARingingOneCanBePickedUpFromTheMenu)
{
    Set(cfg::AutoBlfListEnable, 1);
    Set(cfg::DPickupCode, "*97");
    Start({{DT_LINE, "0"}, {}, {}});
    Notify(ListBody(m_strMembers, DialogPart("1001", Dialog("early"))));

    // Both free keys now have type 39, written one after the other. In the files keys count from
    // 1: key 2 is memory3, and the summary starts at 2.
    EXPECT_EQ(Stored(1, "type") + Stored(2, "type"), "3939");
    EXPECT_EQ(kvaGetRegistryInt("/config/user/korvo.ini", "memory3", "DKtype"), 39);
    EXPECT_EQ(kvaGetProfileString(SUMMARY_FILE, "BLFListValue", "LineKey").str(), "2=1001$3=1002$");
    EXPECT_THAT(Texts(), ElementsAre("Alice <- Bob"));
    Shot("pickup-menu");

    PressSoftKey("Pick Up");
    // The pickup code *97 is put before the member's number 1001.
    EXPECT_EQ(Target(), "sip:*971001@pbx.example");
}

TEST_F(BLFList, KeysAreRearrangedOnlyAfterTheLastCallAndFreedWithTheFeature)
{
    Set(cfg::AutoBlfListEnable, 1);
    Start({{DT_LINE, "0"}, {DT_LINE, "0", 1}, {DT_DND}, {}, {}, {}, {}});
    Notify(ListBody(m_strMembers));
    EXPECT_THAT(Values(5), ElementsAre("-", "1001", "-", "1002", "-"));

    TalkWith(77);
    // During the call the two keys that already hold members take new ones in place, but 3, 4 and
    // 5 get no key. They are placed on keys 4 to 6 once the call has ended.
    Notify(ListBody(Resource("1") + Resource("2") + Resource("3") + Resource("4") + Resource("5")));
    EXPECT_THAT(Values(5), ElementsAre("-", "1", "-", "2", "-"));
    EndAllCalls();
    EXPECT_THAT(Values(7), ElementsAre("-", "1", "-", "2", "3", "4", "5"));

    Set(cfg::AutoBlfListEnable, 0);
    // With the feature off the keys are given back: key 5 is stored with type 15 and its own index
    // as line, key 6 with type 0 and line -1.
    Post(BROAD_MSG_CONFIG_CHANGE, ST_AUTO_BLF_LIST);
    EXPECT_EQ(Stored(5, "type") + " " + Stored(5, "line"), "15 5");
    EXPECT_EQ(Stored(6, "type") + " " + Stored(6, "line"), "0 -1");
    EXPECT_EQ(Shown(6).eKeyType, DT_NA);
}

TEST_F(BLFList, AKeyMayBeReplacedByItsOwnPress)
{
    Set(cfg::AutoBlfListEnable, 1);
    Start({{DT_LINE, "0"}, {}});
    Notify(ListBody(m_strMembers));

    // The press ends the dial screen, and with it the wait for the rearrangement.
    Click(0);
    Notify(ListBody(Resource("1003"), DialogPart("1003", Dialog("idle"))));
    // This key belongs to the list that is waiting to be arranged, so it may be replaced while its
    // own press is still being handled. The press must not rely on the old key afterwards.
    Click(1);
    EndAllCalls();
    EXPECT_THAT(Values(2), ElementsAre("-", "1003"));
    EXPECT_EQ(Light(1), DL_GREEN);
}

TEST_F(BLFList, KeysThatWereSetUpByHandFollowFullListsAndUpdates)
{
    configParser_SetAccountString(cfg::AccountBLFListBargeInCode, 0, "*33");
    Start({{DT_BLF_LIST}, {DT_BLF_LIST, "7", 1}, {DT_BLF_LIST}, {DT_BLF_LIST, "old"}});
    Notify(ListBody(m_strMembers));
    EXPECT_THAT(Values(4), ElementsAre("1001", "7", "1002", ""));

    // The last argument makes this an update instead of a full list: 1001 is not in it and still
    // keeps its key.
    Notify(ListBody(Resource("1002"), DialogPart("1002", Dialog("confirmed")), false));
    EXPECT_THAT(Values(4), ElementsAre("1001", "7", "1002", ""));
    EXPECT_EQ(Light(2), DL_RED);
    Click(2);
    // A press on a member that is talking dials the barge-in code *33 followed by 1002.
    EXPECT_EQ(Target(), "sip:*331002@pbx.example");

    Post(PHONE_MSG_QUERY_BLF_LIST, 0);
    // A record is the key's position from 1, its value, its label and a last field, with ?=
    // between them and $ at the end. The empty key 3 has no record.
    EXPECT_EQ(DeviceFiles::Read(SUMMARY_FILE), "1?=1001?=Alice?=$2?=7?=?=$3?=1002?=BLF List?=$");
    Post(PHONE_MSG_QUERY_BLF_LIST, 5);
    EXPECT_EQ(DeviceFiles::Read(SUMMARY_FILE), " ");

    Notify("", BLF_LIST_ENDED);
    EXPECT_THAT(Values(4), ElementsAre("", "7", "", ""));
    EXPECT_EQ(Light(2), DL_OFF);
}

TEST_F(BLFList, AnUnreadableBodyLeavesKeysAndMembersAlone)
{
    Start({{DT_BLF_LIST}, {DT_BLF_LIST}});
    for (const int nAutomatic : {0, 1})
    {
        Set(cfg::AutoBlfListEnable, nAutomatic);
        Reload({{DT_BLF_LIST}, {DT_BLF_LIST}});
        Notify(ListBody(m_strMembers));
        const std::vector<std::string> vecBefore = Values(2);
        // Without a member on the keys beforehand, the comparison below would also hold for keys
        // that never took a list.
        ASSERT_THAT(vecBefore, Contains("1001"));

        for (const std::string& strBody : {std::string("noise"), ListBody("<resource"), std::string()})
            Notify(strBody);
        // The keys are asked to follow the member list once more, so a list that a bad body had
        // emptied or changed would show up in them.
        dsskey_QueryBlfList();
        EXPECT_EQ(Values(2), vecBefore);
    }
}

TEST_F(BLFList, ABodyMayComeInAFileAndIsDroppedWhileTheAccountIsDown)
{
    Start({{DT_BLF_LIST}});
    Root().Write("/tmp/body", ListBody(m_strMembers));
    Notify("/tmp/body", 3);
    EXPECT_THAT(Values(1), ElementsAre("1001"));

    ReportLineState(0, LS_REGISTER_FAIL);
    // A body sent with source 3 leaves its file in place. The check makes sure that the later
    // absence is the work of the temporary source, which deletes its file even when the body is
    // not used.
    ASSERT_TRUE(DeviceFiles::Exists("/tmp/body"));
    Notify("/tmp/body", BLF_LIST_TEMPORARY_FILE);
    EXPECT_THAT(Values(1), ElementsAre(""));
    EXPECT_FALSE(DeviceFiles::Exists("/tmp/body"));
}

TEST_F(BLFList, AMemberWithEndlessCallsOnEveryKeyReachesTheMenuUpToItsBound)
{
    Start({{DT_BLF_LIST}, {DT_BLF_LIST}, {DT_BLF_LIST}, {DT_BLF_LIST}});
    const auto notifyCalls = [this](const std::string& strCaller) {
        std::string strCalls;
        for (size_t uCall = 0; uCall < 3 * MAX_BLF_LIST_ENTRIES; ++uCall)
            strCalls += Dialog("early", strCaller + std::to_string(uCall));
        Notify(ListBody(Resource("1001", "Alice"), DialogPart("1001", strCalls)));
    };
    notifyCalls("caller");
    // Each further call is an entry of its own with the number 1001, so the one member fills all
    // four keys.
    EXPECT_THAT(Values(4), Each("1001"));
    EXPECT_EQ(MenuLines().size(), MAX_PICKUP_RECORDS);
    // Nor does the menu grow with lists of further callers.
    notifyCalls("other");
    EXPECT_EQ(MenuLines().size(), MAX_PICKUP_RECORDS);

    // What a file holds beyond what a message can carry is not read.
    Root().Write("/tmp/body", ListBody(Resource("1002")) + std::string(MAX_BLF_LIST_BODY_BYTES, ' ') +
                                  DialogPart("1002", Dialog("confirmed")));
    // The dialog part begins behind more blanks than the bound allows, so 1002 arrives without its
    // confirmed call and the light stays off.
    Notify("/tmp/body", 3);
    EXPECT_THAT(Values(2), ElementsAre("1002", ""));
    EXPECT_EQ(Light(0), DL_OFF);
}

TEST_F(BLFList, AMemberWithAThousandEndedAndRingingCallsTakesNoLongerOnceTheMenuHoldsThem)
{
    Start({{DT_BLF_LIST}, {DT_BLF_LIST}});
    std::string strCalls;
    for (size_t uCall = 0; uCall < MAX_BLF_LIST_ENTRIES / 2; ++uCall)
        strCalls +=
            Dialog("early", "caller" + std::to_string(uCall)) + Dialog("confirmed", "other" + std::to_string(uCall));
    const auto notifyTakes = [&] {
        const auto start = std::chrono::steady_clock::now();
        Notify(ListBody(Resource("1001", "Alice"), DialogPart("1001", strCalls)));
        return std::chrono::steady_clock::now() - start;
    };
    const auto firstTook = notifyTakes();
    // Half of the calls ring, and the member is on two keys. A ringing call is listed once for
    // each key, which gives 2 * MAX / 2 lines.
    ASSERT_EQ(MenuLines().size(), MAX_BLF_LIST_ENTRIES);

    // The second list finds its ringing calls on the menu and must weigh its ended ones against them: once for each
    // key, not once for each ended call, which would take hundreds of times as long.
    EXPECT_LT(notifyTakes(), 10 * firstTook + std::chrono::milliseconds(500));
    EXPECT_EQ(MenuLines().size(), MAX_BLF_LIST_ENTRIES);
}

TEST_F(BLFList, TheMenuPicksUpAtAMemberThatAlsoTalksAndClosesWithTheNetwork)
{
    Set(cfg::DPickupCode, "*97");
    Start({{DT_BLF_LIST}});
    const std::string strIdle = TopDialog();
    const std::string strBody =
        ListBody(m_strMembers, DialogPart("1001", Dialog("confirmed") + Dialog("early", "Eve")));

    // With a single key, Eve's ringing call is an entry that no key holds, yet it is on the menu.
    // Bob's confirmed call on the same member is not.
    Notify(strBody);
    EXPECT_THAT(Texts(), ElementsAre("Alice <- Eve"));
    Post(BROAD_MSG_NETWORK_EXCEPTION, 0);
    EXPECT_EQ(TopDialog(), strIdle);

    Notify(strBody);
    Press(PHONE_KEY_OK);
    EXPECT_EQ(Target(), "sip:*971001@pbx.example");
}

TEST_F(BLFList, TheMenuFollowsChangesAndStaysAwayOnceCancelled)
{
    Set(cfg::PickupAllowBlfRing, 1);
    Start({{}, {DT_BLF, "1005"}});
    const std::string strIdle = TopDialog();
    const auto change = [this](const std::string& strRecords) { Post(PHONE_MSG_PICKUP_UPDATE, 0, 1, strRecords); };

    Forget();
    change(Party(2, 1, "Bob") + Party(2, 129, "Carol") + Party(1, 1, "", "") + "rest");
    // Bob is on the menu already, so the repeat adds no line and no second tone. Before it, the
    // trailing "rest" was too short for a record and was ignored, and the record without names was
    // shown as the key's own 1005 and Unknown.
    change(Party(2, 1, "Bob"));
    EXPECT_THAT(Texts(), ElementsAre("Alice <- Bob", "Alice <- Carol", "1005 <- Unknown"));
    EXPECT_EQ(Vpm().Count(VPM_MSG_TONE), 1U);

    // Status 0 takes Bob off. The record for key 0 without names ends the list, so the one behind
    // it is not read.
    change(Party(2, 0, "Bob") + Party(2, 1, "Carol") + Party(0, 1, "", "") + Party(3, 1, "after the end"));
    EXPECT_THAT(Texts(), ElementsAre("Alice <- Carol", "1005 <- Unknown"));

    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(TopDialog(), strIdle);
    EXPECT_FALSE(dsskey_BeNeedShowPickupMenu());

    std::string strUnterminated = Party(2, 1, "");
    // The remote name starts at byte 12, behind three integers. Filling its 100 bytes leaves no
    // terminating zero, and the menu must stop at 99 characters instead of reading on into the
    // next field.
    strUnterminated.replace(12, 100, 100, 'x');
    change(strUnterminated);
    EXPECT_THAT(MenuLines(), ElementsAre("Alice <- " + std::string(99, 'x')));
    // A status of 2 on key 2 clears its ringing line although the caller's name is a different
    // one, and the empty menu closes.
    change(Party(2, 2, "anyone"));
    EXPECT_EQ(TopDialog(), strIdle);
}
