#include "HooksFixture.h"

#include <phonesupport/Spy.h>

#include <board/BoardSimulator.h>
#include <callcore/TalkLogic.h>
#include <diversion/Dnd.h>
#include <eventhooks/ActionUR.h>
#include <keyfilter/InputHook.h>
#include <keypanel/DssKeyApi.h>
#include <kva/Clock.h>
#include <prefs/SettingApi.h>
#include <protocol/SipRequests.h>
#include <protocol/VoiceParam.h>
#include <windowmgr/UIManager.h>

SPY_ON(void, inputHook_SendKey, (int iKey, bool bPressed), (iKey, bPressed))
SPY_ON(bool, dsskey_OnDssKeyClick, (DSSKEYINFO keyInfo), (keyInfo))
SPY_ON(bool, Setting_OnMsgKeyPress, (), ())
SPY_ON(bool, LogicUIManager_IsTopWndXMLBrowser, (), ())
SPY_ON(void, talkLogic_AttendedTransfer, (const std::string& strNumber), (strNumber))
SPY_ON(void, talkLogic_BlindTransfer, (const std::string& strNumber), (strNumber))
SPY_ON(bool, talkLogic_CallOut,
       (const std::string& strNumber, const std::string& strName, int iAccountID, const CallOut_Param* pParam),
       (strNumber, strName, iAccountID, pParam))

namespace
{

class ActionUri : public HooksFixture
{
protected:
    void SetUp() override { StartPhone(); }

    /// From now on keys go no further than TakeKeys.
    void CatchKeys()
    {
        Spy::Replace("inputHook_SendKey",
                     [this](int iKey, bool bPressed) { (bPressed ? m_vecPressed : m_vecReleased).push_back(iKey); });
    }

    std::vector<int> TakeKeys()
    {
        EXPECT_EQ(std::exchange(m_vecReleased, {}), m_vecPressed);
        return std::exchange(m_vecPressed, {});
    }

    void Talk()
    {
        Ring("1001");
        Request("key=ANSWER");
        VOICE_PARAM media{};
        CopyToField(media.audio_remote_ip, "192.0.2.20");
        Post(PHONE_MSG_CALL_ESTABLISHED, CALL_ID, 0, AsExtra(media));
        Advance(100);
        ASSERT_THAT(SoftKeys(), Contains("Hold"));
    }

    std::vector<int> m_vecPressed;
    std::vector<int> m_vecReleased;
};

TEST_F(ActionUri, RunsTheFirstCommandAtOnceAndTheRestFiftyMillisecondsApart)
{
    CatchKeys();
    Request("key=OK;UP;UP&RIP=10.0.0.5");
    EXPECT_THAT(TakeKeys(), ElementsAre(PHONE_KEY_OK));
    EXPECT_TRUE(Log().Contains("Action URI: IP(10.0.0.5)"));
    for (int nTick = 0; nTick < 2; ++nTick)
    {
        Advance(49);
        EXPECT_THAT(TakeKeys(), IsEmpty());
        Advance(1);
        EXPECT_THAT(TakeKeys(), ElementsAre(PHONE_KEY_UP));
    }
    Advance(1000);
    EXPECT_THAT(TakeKeys(), IsEmpty());
}

TEST_F(ActionUri, TurnsRequestsIntoKeys)
{
    const std::pair<std::string, std::vector<int>> cases[] = {
        {AsExtra("/servlet?key= 12*POUND0 "), {'1', '2', '*', '#', '0'}},
        {AsExtra("key=123OK456"), {'1', '2', '3', PHONE_KEY_OK}},
        {AsExtra("key=ONHOOK;OFFHOOK"), {PHONE_KEY_ON_HOOK, PHONE_KEY_OFF_HOOK}},
        {AsExtra("F1 OK x;;Asw"), {PHONE_KEY_SOFT1, PHONE_KEY_OK, PHONE_KEY_CANCEL, PHONE_KEY_ANSWER}},
        {AsExtra("key=" + std::string(40, '7')), std::vector<int>(32, '7')},
        {AsExtra("key=up;12A;MENU;CONTACT;L28;ATrans;UP=1;DOWN:1;Nonsense=1"), {}},
        {AsExtra("key=&RIP=1;2"), {}},
        {AsExtra(std::string(254, '.') + "key=123"), {'1', '2'}},
        {"key=5", {'5'}}, // without a terminating zero
        {"", {}},
    };
    CatchKeys();
    for (const auto& [strExtra, vecKeys] : cases)
    {
        Post(PHONE_MSG_ACTION_URI, 0, 0, strExtra);
        Advance(1000);
        EXPECT_EQ(TakeKeys(), vecKeys) << strExtra;
    }
    EXPECT_FALSE(talkLogic_SessionExist());
}

TEST_F(ActionUri, WaitsForTheUsersPermission)
{
    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
    Request("key=DNDOn");
    ASSERT_TRUE(Screen().bHasBox);
    Press(PHONE_KEY_CANCEL);
    EXPECT_FALSE(dnd_IsDNDOn(0));

    Request("key=DNDOn");
    EXPECT_FALSE(dnd_IsDNDOn(0));
    Press(PHONE_KEY_OK);
    EXPECT_TRUE(dnd_IsDNDOn(0));

    Request("key=DNDOff");
    EXPECT_FALSE(dnd_IsDNDOn(0));
}

TEST_F(ActionUri, IsDroppedUnderTheXmlBrowserAndAfterTheEnd)
{
    CatchKeys();
    Spy::Replace("LogicUIManager_IsTopWndXMLBrowser", [] { return true; });
    Request("key=X;X");
    Advance(100);
    EXPECT_THAT(TakeKeys(), IsEmpty());

    Spy::Replace("LogicUIManager_IsTopWndXMLBrowser", [] { return false; });
    Request("key=1;2");
    ActionUr_Final();
    Request("key=3");
    Advance(100);
    EXPECT_THAT(TakeKeys(), ElementsAre('1'));
}

TEST_F(ActionUri, DialsOnTheAccountThatIsNamed)
{
    Request("key=RD");
    EXPECT_THAT(Spy::Calls("talkLogic_CallOut"), IsEmpty());

    const std::pair<const char*, const char*> cases[] = {
        {"number=1001&outgoing_uri=200@pbx.test", R"("1001", "", 0)"},
        {"number=1001&outgoing_uri=201", R"("1001", "", 1)"},
        {"number=1001&outgoing_uri=201@other.test", R"("1001", "", -1)"},
        {"number=BOOKING", R"("BOOKING", "", -1)"},
        {"number=*72POUND", R"("*72#", "", -1)"},
        {"RD", R"("*72#@pbx.test", "*72#", -1)"},
    };
    for (const auto& [pszCommand, pszArguments] : cases)
    {
        Spy::Clear();
        Request(std::string("key=") + pszCommand);
        EXPECT_THAT(Spy::Calls("talkLogic_CallOut"), ElementsAre(HasSubstr(pszArguments))) << pszCommand;
        EXPECT_TRUE(talkLogic_SessionExist());
        Request("key=CALLEND");
        EXPECT_FALSE(talkLogic_SessionExist());
    }
}

TEST_F(ActionUri, RecordsAndTransfersTheTalkingCall)
{
    Talk();
    Request("key=REC;REC");
    Advance(50);
    EXPECT_THAT(SipClient(0).Received().Of(SIP_REQ_RECORD),
                ElementsAre(IsMessage(SIP_REQ_RECORD, CALL_ID, 1), IsMessage(SIP_REQ_RECORD, CALL_ID, 0)));

    Request("key=BTrans=OKEEFE");
    EXPECT_THAT(Spy::Calls("talkLogic_BlindTransfer"), ElementsAre(R"(talkLogic_BlindTransfer("OKEEFE"))"));
    EXPECT_THAT(SipClient(0).Received().Of(SIP_REQ_TRANSFER), SizeIs(1));

    Request("key=ATrans=1002");
    EXPECT_THAT(Spy::Calls("talkLogic_Attended"), ElementsAre(R"(talkLogic_AttendedTransfer("1002"))"));
}

TEST_F(ActionUri, ReachesLineKeysMessagesProvisioningAndReset)
{
    std::vector<int> vecLineKeys;
    Spy::Replace("dsskey_OnDssKeyClick", [&](DSSKEYINFO key) {
        vecLineKeys.push_back(key.ModuleType() == DMT_LINEKEY ? key.KeyIndex() : -1);
        return true;
    });
    Spy::Replace("Setting_OnMsgKeyPress", [] { return true; });
    CatchKeys();

    Request("key=L3;L1;L27;MSG;REC;AutoP;Reset");
    Advance(1000);
    EXPECT_THAT(vecLineKeys, ElementsAre(2, 0, 26));
    EXPECT_THAT(Spy::Calls("Setting_OnMsgKeyPress"), SizeIs(1));
    EXPECT_THAT(TakeKeys(), IsEmpty());
    EXPECT_THAT(Provisioning().Received().Of(AUTOP_MSG_START), ElementsAre(IsMessage(AUTOP_MSG_START, 0, 0)));
    EXPECT_THAT(Provisioning().Received().Of(BROAD_MSG_FACTORY_RESET),
                ElementsAre(IsMessage(BROAD_MSG_FACTORY_RESET, 0, 0)));
}

TEST_F(ActionUri, RebootWaitsForTheCallToEnd)
{
    Talk();
    Request("key=Reboot");
    Advance(10'000);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 0);

    Request("key=CallEnd");
    Advance(3000);
    EXPECT_EQ(BoardSimulator::GetOutputs().nLastRebootKind, 1);
    Advance(10'000);
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 1);

    Request("key=Reboot");
    EXPECT_EQ(BoardSimulator::GetOutputs().nRebootRequests, 2);
}

TEST_F(ActionUri, ACommandThatBlocksInAModalLoopRunsOnce)
{
    int nClicks = 0;
    Spy::Replace("dsskey_OnDssKeyClick", [&](DSSKEYINFO) {
        if (++nClicks == 1)
        {
            Request("key=3");
            Advance(500);
        }
        return true;
    });
    CatchKeys();

    Request("key=L1;1;2");
    EXPECT_EQ(nClicks, 1);
    EXPECT_THAT(TakeKeys(), ElementsAre('1', '2', '3'));
}

TEST_F(ActionUri, AControllerAnnouncesItselfAndThenHearsOfCalls)
{
    Request("key=IP:  ");
    EXPECT_EQ(configParser_GetConfigString(cfg::AURemoteIP), "");

    Request("key=IP:" + m_server.Url("/BOOK/"));
    EXPECT_THAT(TakeFetched(), ElementsAre("/BOOK/OK.do"));

    Request("key=IP:" + ServerAddress());
    EXPECT_EQ(configParser_GetConfigString(cfg::AURemoteIP), m_server.Url("/"));
    EXPECT_THAT(TakeFetched(), ElementsAre("/OK.do"));

    Ring("1001", "Ann Lee");
    EXPECT_THAT(TakeFetched(), ElementsAre("/incomingCall.do?callNumber=1001&display_remote=Ann%20Lee"));
}

} // namespace
