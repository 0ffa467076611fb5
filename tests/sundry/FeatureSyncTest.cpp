#include "SundryFixture.h"

#include <agentdesk/CallCenterApi.h>
#include <diversion/Dnd.h>
#include <diversion/ForwardElement.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <phonesupport/Spy.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <sundry/FeatureSync.h>

using namespace testing;

SPY_ON(bool, fwd_SyncForwardData,
       (int nAccountId, ForwardType eKind, int nOn, const std::string& strTarget, int nRingCount),
       (nAccountId, eKind, nOn, strTarget, nRingCount))

namespace
{

std::string Request(const std::string& strName, const std::string& strContent)
{
    return R"(<?xml version="1.0" encoding="ISO-8859-1"?><)" + strName +
           R"( xmlns="http://www.ecma-international.org/standards/ecma-323/csta/ed3">)" + strContent + "</" + strName +
           ">";
}

std::string ForwardEvent(const std::string& strKind, const std::string& strStatus, const std::string& strMore)
{
    return "<ForwardingEvent><forwardingType>" + strKind + "</forwardingType><forwardStatus>" + strStatus +
           "</forwardStatus>" + strMore + "</ForwardingEvent>";
}

const std::string TO_200 = "<forwardTo>200</forwardTo>";
const std::string DND_ON_EVENT = "<DoNotDisturbEvent><doNotDisturbOn>TRUE</doNotDisturbOn></DoNotDisturbEvent>";

class FeatureSync : public SundryFixture
{
protected:
    FeatureSync()
    {
        configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 1);
        Register(0);
    }

    void Subscribe(int nAccountId) { Post(PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT, nAccountId, 1); }
    /// Without a terminator, which the SIP stack need not send.
    void Event(const std::string& strBody, int nAccountId = 0)
    {
        Post(PHONE_MSG_FEATURE_KEY_STATUS_UPDATE, nAccountId, 0, strBody);
    }

    std::string LastRequest()
    {
        const msgObject request = SipClient(0).Received().Last(SIP_REQ_CSTA);
        EXPECT_EQ(request.lParam, request.GetExtraSize());
        return {request.ExtraBytes().begin(), request.ExtraBytes().end()};
    }
};

TEST_F(FeatureSync, RequestsGoOutOnOneLineOnceTheAccountHasSubscribed)
{
    dnd_On(0);
    EXPECT_FALSE(CommonUnits_SyncToServer(SYNC_FEATURE_DND));
    Subscribe(0);
    EXPECT_FALSE(CommonUnits_SyncToServer(2));
    EXPECT_EQ(SipClient(0).Received().Count(SIP_REQ_CSTA), 0U);

    EXPECT_TRUE(CommonUnits_SyncToServer(SYNC_FEATURE_DND, 0, nullptr));
    EXPECT_EQ(LastRequest(), Request("SetDoNotDisturb", "<doNotDisturbOn>true</doNotDisturbOn>"));

    EXPECT_TRUE(CommonUnits_SyncToServer(SYNC_FEATURE_FORWARD));
    EXPECT_EQ(LastRequest(), Request("SetForwarding", "<forwardingType>forwardImmediate</forwardingType>"
                                                      "<activateForward>false</activateForward><forwardDN />"));

    Event(ForwardEvent("forwardNoAns", "true", "<forwardTo>a&lt;b</forwardTo><ringCount>3</ringCount>"));
    int nKind = FWD_NO_ANSWER;
    EXPECT_TRUE(CommonUnits_SyncToServer(SYNC_FEATURE_FORWARD, 0, &nKind));
    EXPECT_EQ(LastRequest(), Request("SetForwarding", "<forwardingType>forwardNoAns</forwardingType>"
                                                      "<activateForward>true</activateForward>"
                                                      "<forwardDN>a&lt;b</forwardDN><ringCount>3</ringCount>"));
}

TEST_F(FeatureSync, NothingIsSentForAnAccountWithoutForwardData)
{
    configParser_SetConfigInt(cfg::ForwardMode, 1);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_FORWARD);
    constexpr int DIRECT_IP_ACCOUNT = 6;
    CAccountManager::GetInstance()->GetAccountByAccountId(DIRECT_IP_ACCOUNT)->SetSyncSubscribeResult(true);

    EXPECT_FALSE(CommonUnits_SyncToServer(SYNC_FEATURE_FORWARD, DIRECT_IP_ACCOUNT, nullptr));
    EXPECT_TRUE(Log().Contains("Can't get FWD Data"));
    EXPECT_EQ(SipClient(DIRECT_IP_ACCOUNT).Received().Count(SIP_REQ_CSTA), 0U);
}

TEST_F(FeatureSync, EveryEventOfABodyIsApplied)
{
    Event(DND_ON_EVENT + ForwardEvent("forwardBusy", "true", TO_200) + "<broken");
    EXPECT_TRUE(dnd_IsDNDOn(0));
    EXPECT_TRUE(fwd_IsForwardOn(0, FWD_BUSY));
    EXPECT_TRUE(fwd_IsForwardSync(0, FWD_BUSY));
    EXPECT_EQ(fwd_GetFWDElemData(0, FWD_BUSY)->m_strTarget, "200");

    // Only a no-answer forward reads its ring count.
    Event(ForwardEvent("forwardNoAns", "false", "<ringCount>x</ringCount>"));
    Event(ForwardEvent("forwardImmediate", "false", "<ringCount>3</ringCount>"));
    EXPECT_THAT(Spy::Calls("fwd_SyncForwardData"),
                ElementsAre(R"(fwd_SyncForwardData(0, 2, 1, "200", 5))", R"(fwd_SyncForwardData(0, 4, 0, "", 0))",
                            R"(fwd_SyncForwardData(0, 1, 0, "", 5))"));
}

TEST_F(FeatureSync, FaultyAndForeignEventsChangeNothing)
{
    for (const std::string& strBody :
         {std::string(), std::string("\xff<<"), ForwardEvent("forwardbusy", "true", TO_200),
          ForwardEvent("forwardBusy", "yes", TO_200), ForwardEvent("forwardBusy", "true", ""),
          std::string("<x:DoNotDisturbEvent><doNotDisturbOn>true</doNotDisturbOn></x:DoNotDisturbEvent>")})
        Event(strBody);
    Event(DND_ON_EVENT, 1);
    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 2);
    Event(DND_ON_EVENT);

    EXPECT_FALSE(dnd_IsDNDOn(0));
    EXPECT_FALSE(fwd_IsForwardOn(0));
}

TEST_F(FeatureSync, AgentEventsGoToTheCallCenter)
{
    const std::tuple<const char*, ACD_STATUS, const char*> cases[] = {
        {"<AgentReadyEvent/>", ACD_STATUS_AVAILABLE, ""},
        {"<AgentNotReadyEvent><extensions><privateData><private><pri:AgentNotReadyReasonValue>7"
         "</pri:AgentNotReadyReasonValue></private></privateData></extensions></AgentNotReadyEvent>",
         ACD_STATUS_UNAVAILABLE, "7"},
        {"<AgentWorkingAfterCallEvent/>", ACD_STATUS_WRAP_UP, "Wrap Up"},
        {"<AgentLoggedOffEvent/>", ACD_STATUS_LOGGED_OFF, ""},
    };
    for (const auto& [pszBody, eStatus, pszReason] : cases)
    {
        Event(pszBody);
        const msgObject notification = Notifications().Last(ACD_NOTIFY_SERVER_STATUS);
        EXPECT_THAT(notification, IsMessage(ACD_NOTIFY_SERVER_STATUS, 0, eStatus));
        EXPECT_EQ(notification.ExtraText(), pszReason);
    }
}

TEST_F(FeatureSync, SwitchingOffReachesAccountsBehindAGap)
{
    Register(2);
    for (const int nId : {1, 3, 4, 5})
        CAccountManager::GetInstance()->EraseAccountById(nId);
    Subscribe(2);
    Event(DND_ON_EVENT + ForwardEvent("forwardBusy", "true", TO_200), 2);
    ASSERT_TRUE(dnd_IsDNDSync(2) && fwd_IsForwardSync(2, FWD_BUSY));

    configParser_SetConfigInt(cfg::BroadsoftFeatureKeySync, 0);
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_FEATURE_SYNC);
    EXPECT_FALSE(CAccountManager::GetInstance()->GetAccountByAccountId(2)->GetSyncSubscribeResult());
    EXPECT_FALSE(dnd_IsDNDSync(2));
    EXPECT_FALSE(fwd_IsForwardSync(2, FWD_BUSY));
}

} // namespace
