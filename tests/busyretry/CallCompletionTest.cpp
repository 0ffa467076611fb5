#include <phonesupport/PhoneFixture.h>

#include <busyretry/CallCompletion.h>
#include <callcore/TalkLogic.h>
#include <lines/LineState.h>
#include <misc/CharField.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/VoiceCommands.h>
#include <protocol/VoiceParam.h>

using namespace testing;

namespace
{

constexpr int CALL = 7;
constexpr int BUSY_HERE = 486;
constexpr int PARTY_FREE = 0;
constexpr int PARTY_BUSY = 1;

class CallCompletion : public PhoneFixture
{
protected:
    CallCompletion()
    {
        configParser_SetConfigInt(cfg::CallCompletionSwitch, 1);
        AddAccount(0, "100", "pbx.example");
        StartPhone();
        ClearRecords();
    }

    static bool Subscribe(const char* pszServer = "pbx.example:5060")
    {
        return CallCompletion_Subscibe(0, CALL, "Bob", "200", pszServer);
    }

    static int Status()
    {
        CallCompletionData data;
        return CallCompletion_GetSubscribeData(&data) ? data.nStatus : CC_NONE;
    }

    static std::string Party(const char* pszUser, const char* pszServer = "pbx.example")
    {
        sipua_user_info_t party{};
        CopyToField(party.user_name, pszUser);
        CopyToField(party.server_name, pszServer);
        return AsExtra(party);
    }

    void Confirm(const std::string& strParty, int nResult = 1)
    {
        Post(PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT, 0, nResult, strParty);
    }

    void ReportParty(int nState) { Post(PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE, 0, nState, Party("100")); }

    void SubscribeAndFindBusy()
    {
        Subscribe();
        Confirm(Party("200"));
        Post(PHONE_MSG_CALL_FAIL, CALL, BUSY_HERE);
    }

    msgObject LastRequest() { return SipClient(0).Received().Last(SIP_REQ_CALL_COMPLETION); }
    std::string LastServer() { return LastRequest().ExtraText(offsetof(sipua_user_info_t, server_name)); }
};

} // namespace

TEST_F(CallCompletion, ABusyPartyIsWaitedForAndCalledBack)
{
    EXPECT_TRUE(Subscribe());
    EXPECT_THAT(LastRequest(), IsMessage(SIP_REQ_CALL_COMPLETION, CALL, 1));
    EXPECT_EQ(LastRequest().GetExtraSize(), 301);
    EXPECT_FALSE(CallCompletion_Subscibe(0, 8, "Carl", "300", "pbx.example")) << "one at a time";

    Post(PHONE_MSG_CALL_FAIL, CALL, BUSY_HERE);
    EXPECT_EQ(Status(), 0);
    Confirm(Party("200"));
    EXPECT_EQ(Status(), 1);
    EXPECT_FALSE(CallCompletion_Wait(CALL));
    Post(PHONE_MSG_CALL_FAIL, CALL, BUSY_HERE);
    EXPECT_EQ(Status(), 2);
    EXPECT_TRUE(CallCompletion_Wait(CALL));
    EXPECT_FALSE(CallCompletion_CallOut(CALL));

    Post(PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE, 0, PARTY_FREE, Party("200"));
    EXPECT_EQ(Status(), 3) << "an update names this phone, not the party";
    ReportParty(PARTY_FREE);
    EXPECT_EQ(Status(), 4);
    EXPECT_THAT(Notifications().Of(CALL_COMPLETION_CHANGED), ElementsAre(IsMessage(CALL_COMPLETION_CHANGED, 1)));
    Advance(999);
    EXPECT_THAT(Voice().Received().Of(VPM_MSG_TONE), ElementsAre(IsMessage(VPM_MSG_TONE, 38, 1)));
    Advance(1);
    EXPECT_THAT(Voice().Received().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 0, 0));

    ClearRecords();
    EXPECT_TRUE(CallCompletion_CallOut(CALL));
    Advance(100);
    EXPECT_THAT(SipClient(0).Received().All().at(0), IsMessage(SIP_REQ_CALL_COMPLETION, CALL, 0));
    EXPECT_EQ(SipClient(0).Received().Last(SIP_REQ_INVITE).ExtraText(), "sip:200@pbx.example");
}

TEST_F(CallCompletion, DuringACallThePartyBecomesFreeSilentlyAndMayBeBusyAgain)
{
    SubscribeAndFindBusy();
    Press(PHONE_KEY_OFF_HOOK);
    ClearRecords();

    ReportParty(PARTY_FREE);
    EXPECT_EQ(Status(), CC_FREE);
    EXPECT_THAT(Voice().Received().Of(VPM_MSG_TONE), IsEmpty());

    ReportParty(PARTY_BUSY);
    EXPECT_EQ(Status(), CC_WAITING);
    EXPECT_THAT(Notifications().Of(CALL_COMPLETION_CHANGED), ElementsAre(IsMessage(CALL_COMPLETION_CHANGED, 0)));
}

TEST_F(CallCompletion, WhileSwitchedOffTheSubscriptionIsNeitherShownNorMoved)
{
    Subscribe();
    Confirm(Party("200"));
    configParser_SetConfigInt(cfg::CallCompletionSwitch, 0);
    CallCompletionData data;
    EXPECT_FALSE(CallCompletion_GetSubscribeData(&data));
    Post(PHONE_MSG_CALL_FAIL, CALL, BUSY_HERE);
    EXPECT_FALSE(Subscribe());

    configParser_SetConfigInt(cfg::CallCompletionSwitch, 1);
    EXPECT_EQ(Status(), CC_SUBSCRIBED);
    Post(PHONE_MSG_CALL_FAIL, CALL + 1, BUSY_HERE);
    EXPECT_EQ(Status(), CC_SUBSCRIBED);
    EXPECT_TRUE(Log().Contains("CCallCompletion::UpdateSubscribeStatus FAILED!"));
}

TEST_F(CallCompletion, LosingTheRegistrationEndsItAndTellsTheScreen)
{
    SubscribeAndFindBusy();
    ReportLineState(0, LS_REGISTERED);
    EXPECT_EQ(Status(), CC_BUSY);

    ReportLineState(0, LS_REGISTER_FAIL);
    EXPECT_EQ(Status(), CC_NONE);
    EXPECT_THAT(LastRequest(), IsMessage(SIP_REQ_CALL_COMPLETION, CALL, 0));
    EXPECT_THAT(Notifications().Of(CALL_COMPLETION_CHANGED), ElementsAre(IsMessage(CALL_COMPLETION_CHANGED, 0)));
}

TEST_F(CallCompletion, OnlyAPortIsCutFromTheServer)
{
    for (const auto& [pszDialled, pszHost] : {std::pair{"pbx.example:5060", "pbx.example"},
                                              {"pbx.example", "pbx.example"},
                                              {"[2001:db8::1]:5060", "[2001:db8::1]"},
                                              {"[2001:db8::1]", "[2001:db8::1]"},
                                              {"2001:db8::1", "2001:db8::1"}})
    {
        Subscribe(pszDialled);
        EXPECT_EQ(LastServer(), pszDialled);
        Confirm(Party("200", pszHost));
        EXPECT_EQ(Status(), CC_SUBSCRIBED) << pszDialled;
        EXPECT_TRUE(CallCompletion_UnsubscribeByCallId(CALL));
        EXPECT_EQ(LastServer(), pszHost);
    }
}

TEST_F(CallCompletion, EveryEndingUnsubscribes)
{
    const std::function<void()> endings[] = {
        [this] { Post(PHONE_MSG_CALL_FAIL, CALL, 404); },
        [this] { Confirm(Party("200"), 0); },
        [this] { ReportLineState(0, LS_REGISTERING); },
        [this] { Post(SYS_MSG_CABLE_OUT); },
        [this] {
            configParser_SetConfigInt(cfg::CallCompletionSwitch, 0);
            Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_CALL_COMPLETION);
        },
    };

    for (const std::function<void()>& end : endings)
    {
        SCOPED_TRACE(&end - endings);
        ASSERT_TRUE(Subscribe());
        end();
        EXPECT_THAT(LastRequest(), IsMessage(SIP_REQ_CALL_COMPLETION, CALL, 0));
        ReportLineState(0, LS_REGISTERED);
    }
    EXPECT_FALSE(Subscribe()) << "the feature is off now";
}

TEST_F(CallCompletion, ACallThatIsAnsweredNeedsNoCompletion)
{
    talkLogic_CallOut("200", "", 0);
    Advance(100);
    const int nCallId = SipClient(0).Received().Last(SIP_REQ_INVITE).SignedWParam();
    EXPECT_THAT(LastRequest(), IsMessage(SIP_REQ_CALL_COMPLETION, nCallId, 1));

    Post(PHONE_MSG_CALL_ESTABLISHED, nCallId, 0, AsExtra(VOICE_PARAM{}));
    EXPECT_THAT(LastRequest(), IsMessage(SIP_REQ_CALL_COMPLETION, nCallId, 0));
}

TEST_F(CallCompletion, LongTextsAreCutAndBadRecordsMatchNothing)
{
    EXPECT_FALSE(CallCompletion_Subscibe(9, CALL, "Bob", "200", "pbx.example"));
    EXPECT_TRUE(CallCompletion_Subscibe(0, CALL, std::string(150, 'B').c_str(), "200", "pbx.example"));
    EXPECT_EQ(LastRequest().ExtraText(), std::string(99, 'B'));

    for (const std::string& strRecord : {std::string(), Party("200").substr(0, 150), std::string(1000, 'x')})
        Confirm(strRecord, 0);
    EXPECT_EQ(Status(), CC_REQUESTED);

    Confirm(Party("200").substr(0, 211)); // ends with the server's last letter
    EXPECT_EQ(Status(), CC_SUBSCRIBED);
}
