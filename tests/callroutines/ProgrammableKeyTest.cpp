// What each call state makes of a programmable key that the key library hands to it.

#include "RoutineFixture.h"

#include <callcore/RingingRoutine.h>
#include <holdbay/CallParkApi.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyBLFBase.h>
#include <kva/Clock.h>

SPY_ON(bool, dsskey_GetDsskeyValue, (void* pKey, std::string& strNumber), (pKey, strNumber))

namespace
{
/// A key of any type on account 0, on no panel.
class LooseKey : public CDssKeyBLFBase
{
public:
    LooseKey(DssKey_Type eType, const std::string& strValue) : CDssKeyBLFBase(eType)
    {
        m_strValue = strValue;
        m_iLineId = 0;
    }

    std::string GetCallOutNumber() override { return m_strValue; }
    void LightCtrl(int, bool) override {}
    void SetTalkStatus(Dsskey_Status) override {}
    void ProcessUnbindDsskey() override {}
};
} // namespace

class ProgrammableKey : public RoutineFixture
{
protected:
    void Configure() override
    {
        Spy::Replace("dsskey_GetDsskeyValue", [](void* pKey, std::string& strNumber) {
            strNumber = static_cast<CDssKey*>(pKey)->GetValue();
            return true;
        });
    }

    void TearDown() override
    {
        StartOver();
        RoutineFixture::TearDown();
    }

    LooseKey* Key(DssKey_Type eType, const std::string& strValue) { return &m_listKeys.emplace_back(eType, strValue); }

    bool PressFreeKey(DssKey_Type eType, const std::string& strValue)
    {
        bool bRefresh = true;
        const bool bTaken = Sessions().GetFocusedSession()->ProcessNoBindDsskey(Key(eType, strValue), bRefresh);
        Pump();
        return bTaken;
    }

private:
    std::list<LooseKey> m_listKeys;
};

TEST_F(ProgrammableKey, SpeedDialCompletesWhatWasTyped)
{
    talkLogic_EnterDialUI("");
    PressFreeKey(DT_PREFIX, "9");
    PressFreeKey(DT_SPEED_DIAL, "300");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:9300@pbx.example");
    EXPECT_EQ(SessionCount(), 1);
}

TEST_F(ProgrammableKey, TheConferenceKeyCallsItsNumberInPlaceOfTheDialScreenAndJoinsIt)
{
    TalkWith(77);
    Act(TALK_ACTION_CONFERENCE);
    PressFreeKey(DT_CONFERENCE, "300");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:300@pbx.example");

    Establish(Sip().Last(SIP_REQ_INVITE).SignedWParam());
    EXPECT_EQ(FocusedState(), SESSION_LOCAL_CONF);
}

TEST_F(ProgrammableKey, ANumberKeyInACallDoesWhatTheTransferModeSays)
{
    const struct
    {
        int iMode;
        unsigned uRequest;
        SESSION_STATE eFocused;
    } modes[] = {
        {0, SIP_REQ_INVITE, SESSION_CONNECTING},
        {1, SIP_REQ_INVITE, SESSION_TRAN_CONNECTING},
        {2, SIP_REQ_TRANSFER, SESSION_TRAN_TALKING},
    };
    for (const auto& mode : modes)
    {
        Set(cfg::TransferModeViaDsskey, mode.iMode);
        TalkWith(77);
        PressFreeKey(DT_SPEED_DIAL, "300");
        EXPECT_TRUE(CallOf(77)->m_bLocalHold) << mode.iMode;
        EXPECT_EQ(LastTarget(mode.uRequest), "sip:300@pbx.example") << mode.iMode;
        EXPECT_EQ(FocusedState(), mode.eFocused) << mode.iMode;
        StartOver();
    }
}

TEST_F(ProgrammableKey, ARingingCallIsForwardedByTheForwardKeyAndFromItsEntry)
{
    Ring(77);
    PressFreeKey(DT_FORWARD, "300");
    EXPECT_EQ(LastTarget(SIP_REQ_FORWARD), "300");

    Ring(78);
    EXPECT_FALSE(PressFreeKey(DT_PREFIX, "9"));
    PressFreeKey(DT_FORWARD, "");
    PressFreeKey(DT_SPEED_DIAL, "301");
    EXPECT_EQ(LastTarget(SIP_REQ_FORWARD), "301");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
}

TEST_F(ProgrammableKey, ABusyLampKeyAnswersItsOwnPartyAndForwardsAnyOther)
{
    Ring(77, "200");
    RoutineOf<CRingingRoutine>(SessionOf(77))->ProcessBLF(Key(DT_BLF, "200"));
    EXPECT_EQ(Sip().Count(SIP_REQ_ACCEPT), 1u);
    StartOver();

    Ring(78, "200");
    auto* pRinging = RoutineOf<CRingingRoutine>(SessionOf(78));
    Set(cfg::ForbidBLFFWDIncoming, 1);
    EXPECT_FALSE(pRinging->ProcessBLF(Key(DT_BLF, "300@other.example")));
    Set(cfg::ForbidBLFFWDIncoming, 0);
    pRinging->ProcessBLF(Key(DT_BLF, "300@other.example"));
    EXPECT_EQ(LastTarget(SIP_REQ_FORWARD), "sip:300@other.example");
}

TEST_F(ProgrammableKey, OnTheTransferEntryWhatWasTypedComesBeforeTheKeysNumber)
{
    // The values of the transfer key mode setting.
    constexpr int NEW_CALL = 0;
    constexpr int ATTENDED = 1;
    constexpr int BLIND = 2;
    const struct
    {
        int iMode;
        const char* pszTyped;
        unsigned uRequest;
        const char* pszTarget;
        uint64_t uBlockedMs; ///< The pause before a blind transfer, then the one before its request.
    } modes[] = {
        {BLIND, "301", SIP_REQ_TRANSFER, "sip:301@pbx.example", 500 + 1000},
        {BLIND, "", SIP_REQ_TRANSFER, "sip:300@pbx.example", 500 + 1000},
        {NEW_CALL, "301", SIP_REQ_INVITE, "sip:301@pbx.example", 0},
        {ATTENDED, "", SIP_REQ_INVITE, "sip:300@pbx.example", 0},
    };
    for (const auto& mode : modes)
    {
        SCOPED_TRACE(Message() << mode.iMode << " " << mode.pszTyped);
        Set(cfg::TransferModeViaDsskey, mode.iMode);
        TalkWith(77);
        Act(TALK_ACTION_TRANSFER);
        ASSERT_EQ(FocusedState(), SESSION_PRE_TRAN);
        PressKeys(mode.pszTyped);
        Forget();

        const uint64_t uStart = kvaGetTickCount();
        EXPECT_TRUE(PressFreeKey(DT_BLF, "300"));
        EXPECT_EQ(kvaGetTickCount() - uStart, mode.uBlockedMs);
        EXPECT_EQ(LastTarget(mode.uRequest), mode.pszTarget);
        if (mode.uRequest == SIP_REQ_INVITE)
        {
            EXPECT_EQ(FocusedState(), SESSION_TRAN_CONNECTING) << "a consultation call";
        }
        StartOver();
    }
}

TEST_F(ProgrammableKey, TheParkScreensTakeOnlyTheirOwnKinds)
{
    talkLogic_EnterRetrieveParkUI("", 0);
    EXPECT_TRUE(PressFreeKey(DT_BLF, "300"));
    EXPECT_TRUE(PressFreeKey(DT_PREFIX, "70"));
    EXPECT_TRUE(PressFreeKey(DT_PREFIX, "71"));
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "71");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
    EXPECT_TRUE(PressFreeKey(DT_LINE, ""));
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "71");
    StartOver();

    configParser_SetAccountString(cfg::AccountRegisterName, 0, "1100");
    KvaMsgHandler_NotifyAppPayload(true, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{"200", "Ann"}));
    ASSERT_EQ(FocusedState(), SESSION_PARK_NOTIFY);
    Press(PHONE_KEY_OFF_HOOK);
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EXPECT_EQ(SessionCount(), 2) << "the notice stays";
    StartOver();

    KvaMsgHandler_NotifyAppPayload(true, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{"200", "Ann"}));
    EXPECT_TRUE(PressFreeKey(DT_RETRIEVE_PARK, ""));
    EXPECT_THAT(Spy::Calls("retrieve"), ElementsAre("retrieve 1100 0"));
    EXPECT_EQ(SessionCount(), 0);
}
