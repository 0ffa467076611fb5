/*
 * A simulated expansion port stands behind a running phone: the tests plug modules and headset
 * adapters in, press their keys, and read back the requests with which the phone draws on them.
 * Port events reach the phone as messages such as PHONE_MSG_EXP_KEY, while drawing runs on a
 * thread of its own, which Requests waits for before it collects anything. StartWith installs the
 * simulator before the phone starts, because the modules are counted at the start. The statuses of
 * line keys and modules share one block, in which the panels follow each other at fixed offsets.
 */
#include "KeyFixture.h"

#include <audiopath/Voice.h>
#include <diversion/Forward.h>
#include <expport/ExpSimulator.h>
#include <keypanel/EXPHelper.h>
#include <kva/Messaging.h>
#include <misc/Text.h>
#include <protocol/ExpansionMessages.h>
#include <sundry/Bluetooth.h>

class Expansion : public KeyFixture
{
protected:
    static constexpr char FIRST_MODULE_FILE[] = "/config/data/expkey0.xml";

    void StartWith(const std::vector<int>& vecCodes, const std::vector<KeyItem>& vecLineKeys = {})
    {
        ASSERT_TRUE(ExpSimulator::Install(vecCodes));
        Start(vecLineKeys);
    }

    /// The requests since the last call, once the drawing thread has caught up.
    std::vector<std::string> Requests()
    {
        Pump();
        // The send returns after the drawing thread has handled it, and so has what was queued
        // before it. Its command 0 draws nothing. The Pump above comes first, because this thread
        // may still have drawing to hand over.
        EXPECT_TRUE(msgTrySendMsgToThread(msgGetThreadByName(EXP_DRAW_THREAD_NAME), {EXP_MSG_DRAW, 0, 0}));

        std::vector<std::string> vecTexts;
        // A label on key 1 of the first module reads "40045A18 m0 p0 r0 c1 f0 v0 Gate": the
        // request and the flags in hexadecimal, the rest in decimal.
        for (const auto& [eRequest, block, strText] : ExpSimulator::TakeRequests())
            vecTexts.push_back(CommonAPI_FormatString("%X m%d p%d r%d c%d f%X v%d %s", eRequest, block.uModule,
                                                      block.uPage, block.uRow, block.uColumn, block.uFlags,
                                                      block.nValue, strText.c_str()));
        return vecTexts;
    }

    std::vector<std::string> Draw(unsigned uCommand, int nLParam, const std::string& strExtra)
    {
        // Requests from earlier steps are thrown away, so the result holds what this command
        // caused.
        Requests();
        // nLParam is passed as given and need not match the size of strExtra, which lets a test
        // claim more bytes than it sends.
        msgPostMsgToThreadEx(msgGetThreadByName(EXP_DRAW_THREAD_NAME), EXP_MSG_DRAW, uCommand, nLParam,
                             static_cast<int>(strExtra.size()), strExtra.data());
        return Requests();
    }

    void Key(int nModule, int nRow, int nColumn, bool bDown)
    {
        // The count is taken before the key is sent, so an earlier notification cannot pass for
        // this one. A key that gives no notification must go through ExpSimulator::SendKey, or the
        // wait here fails.
        const size_t uBefore = Notifications().Count(PHONE_MSG_EXP_KEY);
        ASSERT_TRUE(ExpSimulator::SendKey(nModule, nRow, nColumn, bDown));
        ASSERT_TRUE(WaitForNotification(PHONE_MSG_EXP_KEY, uBefore + 1));
        Pump();
    }
};

TEST_F(Expansion, TheChainIsCountedUpToAnotherModelAndItsKeysArrive)
{
    // The third module answers with another code, so counting stops at two. The enumeration
    // returns type and count in one number: 38 * 16 + 2.
    StartWith({0, 0, 1});
    EXPECT_THAT(SipServer().Received().Of(SIP_REQ_EXP_COUNT), ElementsAre(IsMessage(SIP_REQ_EXP_COUNT, 2, 0)));
    EXPECT_THAT(Notifications().Of(BROAD_MSG_EXP_MODULES), ElementsAre(IsMessage(BROAD_MSG_EXP_MODULES, 38, 2)));
    EXPECT_EQ(Send(PHONE_MSG_ENUM_EXTENSION), 38 * 16 + 2);

    // This module was not counted, and its key must leave no trace among the notifications below.
    ExpSimulator::SendKey(2, 0, 0, true);
    Key(1, 3, 1, true);
    Key(0, 11, 0, false);
    // 0x26 is 38, the module type, and 0x47 is 64 for module 1 plus 3 * 2 + 1 = 7 for row 3,
    // column 1. The second value is 0 for a press and 1 for a release.
    EXPECT_THAT(Notifications().Of(PHONE_MSG_EXP_KEY),
                ElementsAre(IsMessage(PHONE_MSG_EXP_KEY, 0x26000047, 0), IsMessage(PHONE_MSG_EXP_KEY, -1, 1)));
}

TEST_F(Expansion, AnotherProcessCannotPassForThePortOrAHeadset)
{
    Set(cfg::AlwaysForwardTarget, "5550199");
    WriteKeys({{DT_FORWARD}}, FIRST_MODULE_FILE);
    StartWith({EXP_CODE_DISPLAY_MODULE});
    const int nForwardKey = DSSKEYINFO(DMT_EXP40, 0, 0);
    // The key is sent both as a press and as a release, since a module key acts on its release.
    const std::tuple<unsigned, int, int> forged[] = {
        {PHONE_MSG_EXP_KEY, nForwardKey, 0}, {PHONE_MSG_EXP_KEY, nForwardKey, 1}, {EXP_MSG_MODULE_OUT, 0, DMT_EXP40},
        {EHS_MSG_ADAPTER_IN, 1, 0},          {BT_NOTIFY_HEADSET_STATE, 1, 0},     {PHONE_MSG_REDIAL, 0, 0},
    };
    for (const auto& [uMessage, nWParam, nLParam] : forged)
    {
        EXPECT_EQ(SendFromAnotherProcess(uMessage, nWParam, nLParam), 0) << std::hex << uMessage;
        EXPECT_EQ(Notifications().Count(uMessage), 0U) << std::hex << uMessage;
    }
    // An answer here shows that messages from the other process do arrive, so the zeros above mean
    // that those were refused.
    EXPECT_EQ(SendFromAnotherProcess(PHONE_MSG_ENUM_EXTENSION, 0, 0), DMT_EXP40 * 16 + 1)
        << "other requests still pass";

    const std::string strLamp = AsExtra(ExpDrawValue{0, 0x301});
    Requests();
    EXPECT_EQ(SendFromAnotherProcess(EXP_MSG_DRAW, EXP_DRAW_LAMP, 7, strLamp, EXP_DRAW_THREAD_NAME), 0);
    EXPECT_THAT(Requests(), IsEmpty()) << "nor does it draw on the modules";
    EXPECT_THAT(Draw(EXP_DRAW_LAMP, 7, strLamp), SizeIs(1)) << "as the phone itself does";
    EXPECT_FALSE(fwd_IsForwardOn());
    EXPECT_EQ(voice_GetEHSIndex(), -1);

    // The same key, pressed on the port, does switch forwarding on. The forged messages therefore
    // failed because of where they came from.
    Key(0, 0, 0, true);
    Key(0, 0, 0, false);
    EXPECT_TRUE(fwd_IsForwardOn());
}

TEST_F(Expansion, WithoutThePortThePhoneHasNoModules)
{
    Start({});
    EXPECT_EQ(SipServer().Received().Count(SIP_REQ_EXP_COUNT), 0U);
    // Read as type * 16 + count, 4080 is type 255 with no modules.
    EXPECT_EQ(Send(PHONE_MSG_ENUM_EXTENSION), 4080);
    EXPECT_EQ(dsskey_EHSCtrl(0, EHS_RING), -14);
}

TEST_F(Expansion, AModuleThatIsPluggedInGetsItsKeysAndLabels)
{
    WriteKeys({{}, {DT_SPEED_DIAL, "300", 0, "Gate"}}, FIRST_MODULE_FILE);
    StartWith({});
    Forget();

    ExpSimulator::Plug(EXP_CODE_DISPLAY_MODULE);
    ASSERT_TRUE(WaitForNotification(EXP_MSG_MODULE_IN));
    EXPECT_THAT(Requests(), IsSupersetOf({StartsWith("40045A24 m0"), StartsWith("40045A22 m0")}));
    // The module is announced at once, but its count is reported 1500 ms later, and with it the
    // key labels are drawn.
    Advance(1499);
    EXPECT_EQ(SipServer().Received().Count(SIP_REQ_EXP_COUNT), 0U);
    Advance(1);
    EXPECT_THAT(Notifications().Of(BROAD_MSG_EXP_MODULES), ElementsAre(IsMessage(BROAD_MSG_EXP_MODULES, 40, 1)));
    EXPECT_THAT(Requests(), Contains("40045A18 m0 p0 r0 c1 f0 v0 Gate"));

    ExpSimulator::Unplug(0);
    ASSERT_TRUE(WaitForNotification(EXP_MSG_MODULE_OUT));
    EXPECT_EQ(dsskey_GetEXPType(), DMT_NONE);
    EXPECT_THAT(SipServer().Received().Of(SIP_REQ_EXP_COUNT),
                ElementsAre(IsMessage(SIP_REQ_EXP_COUNT, 1), IsMessage(SIP_REQ_EXP_COUNT, 0)));
}

TEST_F(Expansion, AKeyActsOnItsReleaseOnTheShownPageUnlessItWasHeld)
{
    std::vector<KeyItem> vecItems(40);
    // The module shows 20 keys to a page, two in a row. Row 1, column 0 is therefore key 2 on the
    // first page and key 20 + 2 = 22 on the second.
    vecItems[2] = {DT_SPEED_DIAL, "300"};
    vecItems[22] = {DT_SPEED_DIAL, "322"};
    WriteKeys(vecItems, FIRST_MODULE_FILE);
    StartWith({EXP_CODE_DISPLAY_MODULE});
    // The page is kept from opening, so the key presses that follow do not go to it.
    Spy::Replace("dsskeyUI_EnterDssKeyConfigPage", [](DSSKEY_MODULE_TYPE, int, int) {});

    Key(0, 1, 0, true);
    // At 3000 ms the hold opens the key's settings, and the release that follows must not dial 300
    // as well.
    Advance(3000);
    Key(0, 1, 0, false);
    EXPECT_THAT(Spy::Calls("dsskeyUI_Enter"), ElementsAre("dsskeyUI_EnterDssKeyConfigPage(40, 2, 0)"));
    EXPECT_EQ(Target(), "");

    // This key turns to the second page, so the next press at row 1 is key 22. Let go at 2999 ms,
    // it still counts as a short press and dials 322.
    Key(0, 10, 1, true);
    Key(0, 10, 1, false);
    Key(0, 1, 0, true);
    Advance(2999);
    Key(0, 1, 0, false);
    Advance(1);
    EXPECT_EQ(Target(), "sip:322@pbx.example");
    EXPECT_THAT(Requests(), IsSupersetOf({"40045A26 m0 p1 r0 c0 f0 v0 ", "40045A16 m0 p0 r1 c0 f0 v1 "}));
}

TEST_F(Expansion, AnOversizedPanelKeepsToItsShareOfTheStatuses)
{
    // One key more than a module has, and below one more than the 30 line keys. Unchecked, line
    // key 30 would read the status at 30, which belongs to the first module, and module key 40 the
    // one at 30 + 40 = 70, which belongs to the second.
    WriteKeys(std::vector<KeyItem>(41, {DT_BLF, "1"}), FIRST_MODULE_FILE);
    WriteKeys({{DT_BLF, "2"}}, "/config/data/expkey1.xml");
    StartWith({0, 0}, std::vector<KeyItem>(31, {DT_BLF, "3"}));
    ReportStatus({{30, 2}, {70, 1}});

    const auto statusOf = [](DSSKEY_MODULE_TYPE eType, int nKeyIndex, int nExpIndex) {
        DssKeyLogicData data;
        dsskey_GetDataForUI(eType, nKeyIndex, data, nExpIndex);
        return data.iStatus;
    };
    EXPECT_EQ(statusOf(DMT_EXP38, 0, 0), DS_BLF_TALKING);
    EXPECT_EQ(statusOf(DMT_EXP38, 0, 1), DS_BLF_RINGING);
    EXPECT_EQ(statusOf(DMT_LINEKEY, 30, -1), DS_BLF_UNKNOWN);
    EXPECT_EQ(statusOf(DMT_EXP38, 40, 0), DS_BLF_UNKNOWN);
    EXPECT_TRUE(Log().Contains("ExpModle Num error[40][30]"));
}

TEST_F(Expansion, AnAppliedBlockIsLoggedOnceBeforeTheKeysAndPrintedWhole)
{
    constexpr int LINE_KEYS = DSSKEYINFO::LINE_KEY_COUNT;
    constexpr int MODULE_KEYS = DSSKEYINFO::KEYS_PER_EXP_MODULE;
    WriteKeys({{DT_BLF, "2"}}, FIRST_MODULE_FILE);
    StartWith({0}, {{DT_BLF, "3"}});
    // The log is emptied and the output captured before the report, so what the keys wrote while
    // starting cannot be mixed in.
    Log().Clear();
    testing::internal::CaptureStdout();
    // The indexes test the edges: 15 is the last value in the log line, 16 the first one left out,
    // 29 the last line key. The last index is 30 + 5 * 40 + 39 = 269, the final key of the sixth
    // module, which is printed although a single module is plugged in.
    ReportStatus({{0, 1}, {15, 2}, {16, 4}, {29, 5}, {LINE_KEYS, 2}, {LINE_KEYS + 5 * MODULE_KEYS + 39, 7}});
    const std::string strPrinted = testing::internal::GetCapturedStdout();

    // Each key names "RemoteStatus" too as it takes its status: the block's line must come before all of theirs.
    std::vector<std::string> vecMentions;
    for (const LogCapture::Line& line : Log().Lines())
    {
        if (line.strText.find("RemoteStatus") != std::string::npos)
            vecMentions.push_back(line.strText);
    }
    ASSERT_THAT(vecMentions, Not(IsEmpty()));
    EXPECT_EQ(vecMentions.front(), "DSSKEY: RemoteStatus:{1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2}");
    EXPECT_EQ(Log().Count("DSSKEY: RemoteStatus:"), 1U);

    // One printed row per panel: the status of each key, 0 where none was set.
    const auto row = [](int nKeys, const std::map<int, int>& mapSet) {
        std::string strRow;
        for (int nKey = 0; nKey < nKeys; ++nKey)
            strRow += std::to_string(mapSet.contains(nKey) ? mapSet.at(nKey) : 0) + ",";
        return strRow + "\n";
    };
    const std::string strIdleModule = row(MODULE_KEYS, {});
    EXPECT_EQ(strPrinted, row(LINE_KEYS, {{0, 1}, {15, 2}, {16, 4}, {29, 5}}) + row(MODULE_KEYS, {{0, 2}}) +
                              strIdleModule + strIdleModule + strIdleModule + strIdleModule +
                              row(MODULE_KEYS, {{39, 7}}));
}

TEST_F(Expansion, AnAutomaticListCanFillTheModulesFirst)
{
    Set(cfg::AutoBlfListEnable, 1);
    Set(cfg::AutoBlfListSequenceType, 1);
    WriteKeys({{DT_DND}, {}}, FIRST_MODULE_FILE);
    StartWith({0}, {{}});
    Post(PHONE_MSG_BLF_LIST_UPDATE, 0, 0, ListBody(Resource("1001") + Resource("1002")));
    ASSERT_TRUE(WaitForWorkers());

    // Key 0 of the module is in use, so the first member goes to its key 1, counted behind the 30
    // line keys as 31. The second finds no room there and goes to line key 0.
    EXPECT_EQ(Shown(31).strValue, "1001");
    EXPECT_EQ(Shown(0).strValue, "1002");
    EXPECT_TRUE(Root().Read("/config/user/Sidmo_00000000000001.cfg").find("[Key1]") != std::string::npos);
}

TEST_F(Expansion, DrawingCommandsBecomeRequestsWithinTheBytesReceived)
{
    StartWith({EXP_CODE_OLDER_DISPLAY_MODULE, EXP_CODE_OLDER_DISPLAY_MODULE});
    // The length is given because the second byte is zero; without it the string would end after
    // one byte.
    const std::string strHeader("\x01\x00\x47\x85", 4);
    const char* pszText = "40045A18 m1 p1 r1 c1 f1200 v5 ";

    EXPECT_THAT(Draw(41, 6, strHeader + "Hi"),
                ElementsAre(pszText + std::string("Hi"), "40045A20 m1 p1 r9 c1 f0 v16 "));
    // The claimed 9999 bytes are cut to the 6 that came: 4 of header and the text Hi. In the next
    // case the text itself is too long, and 46 of its 56 characters are drawn.
    EXPECT_THAT(Draw(41, 9999, strHeader + "Hi"), ElementsAre(pszText + std::string("Hi"), _));
    EXPECT_THAT(Draw(41, 60, strHeader + std::string(56, 'x')), ElementsAre(pszText + std::string(46, 'x'), _));
    // 0x301 holds the row in its high byte and the column in its low one, hence r3 c1.
    EXPECT_THAT(Draw(26, 7, AsExtra(ExpDrawValue{1, 0x301})), ElementsAre("40045A16 m1 p0 r3 c1 f0 v7 "));
    EXPECT_THAT(Draw(46, 0, AsExtra(ExpDrawIcon{1, 2, 0, 0})), ElementsAre("2E m0 p0 r0 c0 f0 v6 "));
    EXPECT_THAT(Draw(48, 0, AsExtra(ExpDrawIcon{0, 1, 0x200, 9})), ElementsAre("40045A20 m0 p1 r2 c0 f0 v9 "));

    // With two modules plugged in, index 2 is the first that does not exist. The negative length
    // and the 3-byte blocks below must draw nothing either.
    EXPECT_THAT(Draw(26, 7, AsExtra(ExpDrawValue{2, 0})), IsEmpty());
    EXPECT_THAT(Draw(41, -5, strHeader), IsEmpty());
    for (const unsigned uCommand : {26, 41, 43, 46, 47, 48})
        EXPECT_THAT(Draw(uCommand, 50, std::string(3, '\0')), IsEmpty()) << uCommand;
}

TEST_F(Expansion, TheScanPausesAfterAShortRead)
{
    StartWith({0});
    ExpSimulator::SendBytes("short");
    ASSERT_TRUE(WaitUntil([&] { return Log().Contains("the expansion port gave no event"); }));

    // The key is sent directly, because Key would wait for a notification that cannot come before
    // the clock is moved on: after a short read the port rests for 100 ms.
    ExpSimulator::SendKey(0, 0, 0, true);
    Advance(99);
    EXPECT_EQ(Notifications().Count(PHONE_MSG_EXP_KEY), 0U);
    Advance(1);
    EXPECT_TRUE(WaitForNotification(PHONE_MSG_EXP_KEY));
}

TEST_F(Expansion, AHeadsetAdapterMayComeAndGoWhileItsButtonIsPressed)
{
    StartWith({EXP_CODE_HEADSET_ADAPTER});
    EXPECT_EQ(voice_GetEHSIndex(), 0);
    // An adapter on the port is not a key module, so the module type stays DMT_NONE.
    EXPECT_EQ(dsskey_GetEXPType(), DMT_NONE);
    ExpSimulator::PressHeadsetButton(0);
    ASSERT_TRUE(WaitForNotification(PHONE_MSG_EXP_KEY));
    EXPECT_THAT(Notifications().Last(PHONE_MSG_EXP_KEY), IsMessage(PHONE_MSG_EXP_KEY, PHONE_KEY_WIRELESS_OPEN, 0));

    // The port's events are handled while this thread takes the adapter away and puts it back.
    // Many rounds make it likely that the two meet; the adapter's data must stay usable for an
    // event already in progress.
    for (int nRound = 0; nRound < 50; ++nRound)
    {
        ExpSimulator::PressHeadsetButton(0);
        voice_EHSRemove(0);
        voice_EHSInsert(0);
    }
    ExpSimulator::Unplug(0);
    ASSERT_TRUE(WaitForNotification(EHS_MSG_ADAPTER_OUT));
    EXPECT_EQ(voice_GetEHSIndex(), -1);
}
