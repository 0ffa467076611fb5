#include <callcore/TalkLogic.h>
#include <phonesupport/PhoneFixture.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <sundry/AccessControl.h>

using namespace testing;

namespace
{

class AccessControl : public PhoneFixture
{
protected:
    void SetUp() override
    {
        configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
        AddAccount(0, "1001");
        StartPhone();
        ClearRecords();
    }

    static bool Passes(unsigned uMessage, uintptr_t wParam = 0, std::string_view extra = {})
    {
        msgObject msg(uMessage, wParam, 0, static_cast<int>(extra.size()), extra.data());
        return accessCtr_Process(&msg);
    }
};

TEST_F(AccessControl, AllowingRunsTheHeldRequestAndOpensTheGateForGood)
{
    EXPECT_TRUE(Passes(PHONE_MSG_REDIAL));
    EXPECT_FALSE(accessCtr_Process(nullptr));

    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 7, "key=MUTE"));
    EXPECT_TRUE(accessCtr_NeedRequest());
    EXPECT_THAT(BoxText(), Not(IsEmpty()));
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 8, "key=Reboot"));

    accessCtr_SetPermissions(true);
    ASSERT_THAT(Notifications().Of(PHONE_MSG_ACTION_URI), ElementsAre(IsMessage(PHONE_MSG_ACTION_URI, 7)));
    EXPECT_EQ(Notifications().Last(PHONE_MSG_ACTION_URI).ExtraText(), "key=MUTE");
    EXPECT_EQ(configParser_GetConfigString(cfg::AURILimitIP), "any");
    EXPECT_TRUE(Passes(PHONE_MSG_ACTION_URI));
}

TEST_F(AccessControl, RefusingDropsTheRequestAndTheNextOneAsksAgain)
{
    configParser_SetConfigString(cfg::AURILimitIP, "192.0.2.7");
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 0, "key=MUTE"));
    accessCtr_SetPermissions(false);
    accessCtr_SetPermissions(true);
    EXPECT_EQ(Notifications().Count(PHONE_MSG_ACTION_URI), 0U);

    EXPECT_FALSE(Passes(PHONE_MSG_REMOTE_CONTROL_A));
    accessCtr_SetPermissions(true);
    EXPECT_EQ(Notifications().Last(PHONE_MSG_REMOTE_CONTROL_A).GetExtraSize(), 1);
    EXPECT_EQ(configParser_GetConfigString(cfg::AURILimitIP), "192.0.2.7");
}

TEST_F(AccessControl, AHeldCallKeepsTheNameThatCameWithIt)
{
    configParser_SetConfigString(cfg::DisplayNameValue, "Ann");
    EXPECT_FALSE(Passes(PHONE_MSG_MAKE_CALL, 999, "200"));
    configParser_SetConfigString(cfg::DisplayNameValue, "Bob");
    accessCtr_SetPermissions(true);
    EXPECT_EQ(configParser_GetConfigString(cfg::DisplayNameValue), "Ann");
}

TEST_F(AccessControl, ARequestDuringACallIsDropped)
{
    ASSERT_TRUE(talkLogic_CallOut("200"));
    EXPECT_FALSE(Passes(PHONE_MSG_ACTION_URI, 0, "key=MUTE"));
    EXPECT_FALSE(accessCtr_NeedRequest());
}

} // namespace
