#include "SundryFixture.h"

#include <lines/LineState.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <sundry/AutoPCodePaser.h>
#include <sundry/EmergencyManager.h>
#include <sundry/FeatureCode.h>

using namespace testing;

namespace
{

class DialCodes : public SundryFixture
{
protected:
    /// The targets called on the account since the last look.
    std::vector<std::string> Called(int nAccountId)
    {
        std::vector<std::string> targets;
        for (const msgObject& invite : SipClient(nAccountId).Received().Of(SIP_REQ_INVITE))
            targets.push_back(invite.ExtraText());
        SipClient(nAccountId).Received().Clear();
        return targets;
    }

    void SetCallWaiting(int nSwitch)
    {
        configParser_SetConfigInt(cfg::CallWaitingSwitch, nSwitch);
        Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_CALL_WAITING);
    }
};

TEST_F(DialCodes, CallWaitingTellsTheServerOfChangesAndEachNewRegistration)
{
    configParser_SetConfigString(cfg::CallWaitingOnCode, "*43");
    configParser_SetConfigString(cfg::CallWaitingOffCode, "#43");
    Register(0);
    EXPECT_THAT(Called(0), IsEmpty());

    SetCallWaiting(1);
    SetCallWaiting(1);
    EXPECT_THAT(Called(0), ElementsAre("sip:*43@pbx.example"));

    Register(1);
    EXPECT_THAT(Called(1), ElementsAre("sip:*43@pbx.example"));

    // The server still needs the code that undoes the one it was given.
    configParser_SetConfigString(cfg::CallWaitingOffCode, "");
    SetCallWaiting(0);
    EXPECT_THAT(Called(0), ElementsAre("sip:#43@pbx.example"));
}

TEST_F(DialCodes, TheFirstAnnouncementOfCallWaitingOffSendsTheOffCode)
{
    configParser_SetConfigString(cfg::CallWaitingOnCode, "*43");
    configParser_SetConfigString(cfg::CallWaitingOffCode, "#43");
    Register(0);
    SetCallWaiting(0);
    EXPECT_THAT(Called(0), ElementsAre("sip:#43@pbx.example"));
    SetCallWaiting(0);
    EXPECT_THAT(Called(0), IsEmpty());
    EXPECT_TRUE(Log().Contains("CallWaiting: Changed[0]"));

    // Each new registration hears the choice again.
    Post(ACCOUNT_STATUS_CHANGED, 0, LS_REGISTERING);
    EXPECT_THAT(Called(0), ElementsAre("sip:#43@pbx.example"));
}

TEST_F(DialCodes, ACodeThatCouldNotBeSentStaysPending)
{
    Register(0);
    CFeatureCode& sender = *CFeatureCode::GetInstance();
    CCodeInfo codes;
    ASSERT_TRUE(codes.SetOnCode("*72"));

    for (const int nUnusableAccount : {-2, 1, 6})
        EXPECT_FALSE(sender.SendOnCode(nUnusableAccount, codes));
    SipClient(0).Stop();
    EXPECT_FALSE(sender.SendOnCode(0, codes));
    SipClient(0).Start();

    EXPECT_TRUE(sender.SendForwardOnCode(-1, codes, "2000"));
    EXPECT_FALSE(sender.SendOnCode(0, codes));
    EXPECT_TRUE(sender.SendCodeToServer(0, "*73"));
    const std::vector<msgObject> invites = SipClient(0).Received().Of(SIP_REQ_INVITE);
    EXPECT_THAT(Called(0), ElementsAre("sip:*722000@pbx.example", "sip:*73@pbx.example"));
    EXPECT_NE(invites.front().wParam, invites.back().wParam);
}

TEST(FeatureCode, IsSkippedOncePerFeatureAndLine)
{
    const std::tuple<int, int, bool> steps[] = {
        {CODE_SEND_DND, 0, true},       {CODE_SEND_DND, 0, false},
        {CODE_SEND_DND, 6, false},      {4, 0, false},
        {CODE_SEND_FORWARD, 0, true},   {CODE_SEND_FORWARD, -1, true},
        {CODE_SEND_FORWARD, -1, false}, {CODE_SEND_FORWARD, 5, false},
        {CODE_SEND_DND, 5, true},
    };
    for (const auto& [nType, nLine, bSkipped] : steps)
        EXPECT_EQ(CFeatureCode::GetInstance()->IsSkipCodeSend(nType, nLine), bSkipped) << nType << ' ' << nLine;
}

TEST_F(DialCodes, ConfiguredProvisioningCodesCountOnlyWithoutAnAccount)
{
    Root().Write("/config/system/autop_code.cfg",
                 "[autoprovision1]\ncode=#12\nserver_address=http://cfg.example\nAES=" + std::string(40, 'k') +
                     "\n[autoprovision2]\ncode=#1\n[autoprovision3]\nuser=x\n"
                     "[autoprovision50]\ncode=50\n[autoprovision51]\ncode=51\n");
    CAutoPCodePaser& parser = *GetParserInstance();
    parser.Init();

    const std::pair<const char*, int> cases[] = {{"", -1},  {"*", 0},   {"**847**", 1}, {"**847***", -1},
                                                 {"50", 1}, {"51", -1}, {"#1", 0},      {"#12", 1}};
    for (const auto& [pszText, nMatch] : cases)
        EXPECT_EQ(parser.MatchAutoProvisionPrefix(pszText), nMatch) << pszText;

    ASSERT_TRUE(parser.IsEnterByCfgCode());
    const autop_info& info = *parser.GetMatchedAutopData();
    EXPECT_STREQ(info.server_address, "http://cfg.example");
    EXPECT_EQ(info.AES, std::string(31, 'k'));
    EXPECT_THAT(info.MAC_AES, Each('\0'));

    Register(0);
    EXPECT_EQ(parser.MatchAutoProvisionPrefix("#12"), AUTOP_CODE_NONE);
    EXPECT_EQ(parser.MatchAutoProvisionPrefix("**847**"), AUTOP_CODE_COMPLETE);
    EXPECT_FALSE(parser.IsEnterByCfgCode());
}

TEST_F(DialCodes, EmergencyNumbersFollowTheSettingsAtOnce)
{
    NS_CU::CEmergencyManager& numbers = *NS_CU::CEmergencyManager::GetInstance();
    configParser_SetConfigString(cfg::EmergencyNumberList, "");
    EXPECT_TRUE(numbers.IsEmergencyNumber("119", false));
    EXPECT_FALSE(numbers.IsEmergencyNumber("1190", false));
    EXPECT_TRUE(numbers.IsEmergencyNumber("1190", true));

    configParser_SetConfigString(cfg::EmergencyNumberList, "112,,911");
    EXPECT_FALSE(numbers.IsEmergencyNumber("119", true));
    EXPECT_TRUE(numbers.IsEmergencyNumber("911", false));

    configParser_SetConfigString(cfg::DNDEmergencyNumberList, "200,300");
    EXPECT_FALSE(CommonUnits_IsIncomingEmergency("300"));
    configParser_SetConfigInt(cfg::DNDEmergencySwitch, 1);
    EXPECT_TRUE(CommonUnits_IsIncomingEmergency("300"));
    EXPECT_FALSE(CommonUnits_IsIncomingEmergency("911"));
}

} // namespace
