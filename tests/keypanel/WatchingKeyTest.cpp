// BLF, intercom and call park keys, and the status block that they follow.

#include "KeyFixture.h"

#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>

class WatchingKeys : public KeyFixture
{
protected:
    void SetUp() override
    {
        KeyFixture::SetUp();
        // This is the general pickup code; a key with a code of its own uses that one instead.
        Set(cfg::DPickupCode, "*97");
    }
};

TEST_F(WatchingKeys, ABlfKeyFlashesWhileItsPartyRingsAndPicksTheCallUp)
{
    // Four empty keys come first, so that the key under test has number 4 and a mix-up with key 0
    // would show.
    Start({{}, {}, {}, {}, {DT_BLF, "1002"}});
    PostStatus({{4, 1}});
    // A status block waits 300 ms before it is applied: at 299 ms the light is still off, and one
    // millisecond later it is on.
    Advance(299);
    EXPECT_EQ(Light(4), DL_OFF);
    Advance(1);
    EXPECT_THAT(Spy::Calls("dsskeyUI_TurnOnLight"), ElementsAre("dsskeyUI_TurnOnLight(4, 0, 4, 0, -1)"));
    EXPECT_EQ(Shown(4).iStatus, 1);

    Click(4);
    // For a ringing party the pickup code goes in front of the number: "*97" and "1002" give
    // "*971002".
    EXPECT_EQ(Target(), "sip:*971002@pbx.example");

    Post(SYS_MSG_CABLE_OUT);
    EXPECT_EQ(Light(4), DL_OFF);
    EXPECT_EQ(Shown(4).iStatus, 3);
    // Earlier requests must be dropped first, since the keys ask for statuses at start and that
    // would satisfy the count below.
    Forget();
    Post(SYS_MSG_CABLE_IN);
    EXPECT_GE(SipServer().Received().Count(SIP_REQ_QUERY_BLF_STATUS), 1U);
}

TEST_F(WatchingKeys, ABurstIsAppliedOnceWithinASecondAndAShortBlockNever)
{
    // A block needs 270 bytes. Sizes 1 and 269 are each logged once and applied nowhere, even
    // after a full second.
    Start({{DT_BLF, "1002"}});
    // A message without any bytes is no block at all and is dropped without a word.
    for (const auto& [nSize, nLines] : {std::pair{0, 0U}, {1, 1U}, {269, 1U}})
    {
        Log().Clear();
        Post(PHONE_MSG_BLF_STATUS_UPDATE, 0, 0, std::string(nSize, '\1'));
        Advance(1000);
        EXPECT_EQ(Log().Count("ProcessRemoteStatus"), nLines) << nSize;
        EXPECT_EQ(Log().Count("data size[" + std::to_string(nSize) + "] < [270]"), nLines) << nSize;
    }

    // Blocks arrive every 200 ms, less than the 300 ms wait, yet they cannot put the update off
    // for ever. Nothing is lit before the fifth block at 800 ms, and exactly one light call has
    // been made at 1000 ms.
    for (const int nStatus : {0, 1, 0, 1, 2})
    {
        EXPECT_THAT(Spy::Calls("dsskeyUI_TurnOnLight"), IsEmpty());
        PostStatus({{0, nStatus}});
        Advance(200);
    }
    EXPECT_THAT(Spy::Calls("dsskeyUI_TurnOnLight"), ElementsAre("dsskeyUI_TurnOnLight(0, 0, 0, 0, -1)"));
}

TEST_F(WatchingKeys, EachStatusHasItsLight)
{
    // The same byte can mean different things to the two kinds of key: 130 lights a BLF key just
    // as 2 does, but gives a park key light 11 instead of 2.
    const struct
    {
        int nByte, nBlfLight, nBlfStatus, nParkLight;
    } cases[] = {
        {0, 1, 0, 1},   {1, 4, 1, 6},   {2, 2, 2, 2},   {130, 2, 2, 11}, {20, 2, 2, 11},
        {19, 7, 4, 11}, {21, 7, 5, 11}, {33, 4, 1, 11}, {64, 0, 0, 11},  {65, 10, 1, 11},
        {66, 1, 2, 11}, {5, 0, 2, 11},  {3, 0, 3, 0},
    };
    // Keys 2 and 3, a BLF key without a number and a BLF list key, must stay dark for each byte in
    // the table.
    Start({{DT_BLF, "1002"}, {DT_CALL_PARK, "6001"}, {DT_BLF}, {DT_BLF_LIST, "1003"}});
    for (const auto& [nByte, nBlfLight, nBlfStatus, nParkLight] : cases)
    {
        SCOPED_TRACE(nByte);
        ReportStatus({{0, nByte}, {1, nByte}, {2, nByte}, {3, nByte}});
        EXPECT_EQ(Light(0), nBlfLight);
        EXPECT_EQ(Shown(0).iStatus, nBlfStatus);
        EXPECT_EQ(Light(1), nParkLight);
        EXPECT_EQ(Light(2), DL_OFF);
        EXPECT_EQ(Light(3), DL_OFF);
    }

    ReportStatus({});
    // Idle normally gives light 1 to both key types. The setting turns that off, and the message
    // after it makes the keys take it up.
    Set(cfg::BLFLedOffInIdle, 1);
    Post(PHONE_MSG_WEB_BLFLISTCONFIG_CHANGE);
    EXPECT_EQ(Light(0), DL_OFF);
    EXPECT_EQ(Light(1), DL_OFF);
}

TEST_F(WatchingKeys, WhatAKeyDialsDependsOnItsPartyAndItsCodes)
{
    Set(cfg::GPickupCode, "*98");
    Set(cfg::IntercomLedEnable, 1);
    configParser_SetAccountInt(cfg::AccountDialogPickup, 0, 1);
    configParser_SetAccountString(cfg::AccountBLFListBargeInCode, 0, "*33");
    // Status 1 adds a pickup code, the key's own "*8" before the general "*97". Status 33 dials
    // the bare number, as the barge-in code set above is for BLF lists. Status 129 adds an index
    // to the address, for BLF and park keys alike. Keys with nothing to dial give an empty target.
    const struct
    {
        KeyItem item;
        int nStatus;
        const char* pszTarget;
    } cases[] = {
        {{DT_BLF, "1002"}, 2, "sip:1002@pbx.example"},
        {{DT_BLF, "1002"}, 33, "sip:1002@pbx.example"},
        {{DT_BLF, "1002", 0, "", "*8"}, 1, "sip:*81002@pbx.example"},
        {{DT_BLF, "1002"}, 129, "sip:1002@pbx.example;BLF-Index=1"},
        {{DT_BLF}, 1, ""},
        {{DT_INTERCOM, "1002", 0, "", "*5"}, 0, "sip:*51002@pbx.example"},
        {{DT_CALL_PARK, "6001"}, 129, "sip:6001@pbx.example;BLF-Index=1"},
        {{DT_CALL_PARK, "6001"}, 130, "sip:6001@pbx.example"},
        {{DT_PICKUP, "1003"}, 0, "sip:*971003@pbx.example"},
        {{DT_GROUP_PICKUP}, 0, "sip:*98@pbx.example"},
        {{DT_VOICE_MAIL, "*99"}, 0, "sip:*99@pbx.example"},
        {{DT_VOICE_MAIL}, 0, ""},
        {{DT_MEET_ME, "800"}, 0, ""},
        {{DT_CONFERENCE, "800"}, 0, "sip:800@pbx.example"},
    };
    Start({});
    for (const auto& [item, nStatus, pszTarget] : cases)
    {
        // The item goes behind an empty key, so status and click both use key 1.
        Reload({{}, item});
        ReportStatus({{1, nStatus}});
        Click(1);
        EXPECT_EQ(Target(), pszTarget) << "type " << item.nType << ", status " << nStatus;
        // A call left open would change what the next key does, as the park and forward tests
        // show.
        EndAllCalls();
    }
}

TEST_F(WatchingKeys, ABlfKeyForwardsACallThatRingsHere)
{
    Start({{DT_BLF, "1002"}});
    Ring(77);
    Click(0);
    EXPECT_THAT(Target(SIP_REQ_FORWARD), HasSubstr("1002"));
    // The ringing call is forwarded and no new call is made.
    EXPECT_EQ(Target(), "");
}

TEST_F(WatchingKeys, AParkKeyTransfersTheCallToAFreeOrbit)
{
    Start({{DT_CALL_PARK, "6001"}});
    // Status 0 marks the orbit as free, so one press transfers the call and closes its session.
    ReportStatus({{0, 0}});
    TalkWith(77);

    EXPECT_TRUE(Click(0));
    const msgObject transfer = Sip().Last(SIP_REQ_TRANSFER);
    EXPECT_THAT(transfer, IsMessage(SIP_REQ_TRANSFER, 77, -1));
    EXPECT_THAT(transfer.ExtraBytes(), ElementsAreArray(AsExtra("sip:6001@pbx.example")));
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(WatchingKeys, AParkKeyFirstHoldsTheCallAndThenFetchesFromATakenOrbit)
{
    Start({{DT_CALL_PARK, "6001"}});
    // With status 2 the orbit is taken, so a transfer would be wrong. The first press just holds
    // the call, and the second, with no active call left, dials the orbit.
    ReportStatus({{0, 2}});
    TalkWith(77);

    Click(0);
    EXPECT_TRUE(CallOf(77)->m_bLocalHold);
    EXPECT_EQ(Target(), "");
    Click(0);
    EXPECT_EQ(Target(), "sip:6001@pbx.example");
    EXPECT_EQ(Sip().Count(SIP_REQ_TRANSFER), 0U);
}
