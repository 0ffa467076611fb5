// The call record, the shared call functions and the deferred delete, without a call around them.

#include "CallFixture.h"

#include <callcore/CallFunctions.h>
#include <callcore/DeleteManager.h>
#include <lines/AccountManager.h>
#include <misc/CharField.h>
#include <protocol/PhoneKeys.h>

#include <cstring>

namespace
{

using CallRecordTest = CallFixture;

/// Notes its end, and may hand another object over while it ends.
class Retiree : public CBaseDeleteLater
{
public:
    // The vector is kept by reference and must outlive the object, which is freed only later by
    // the delete manager.
    Retiree(std::vector<int>& vecFreed, int iName, Retiree* pSuccessor = nullptr)
        : m_vecFreed(vecFreed), m_iName(iName), m_pSuccessor(pSuccessor)
    {
    }
    // Runs while the delete manager is freeing objects, so the successor is handed over in the
    // middle of that pass. The name is noted first, so the vector shows the order in which the
    // objects went.
    ~Retiree() override
    {
        m_vecFreed.push_back(m_iName);
        if (m_pSuccessor != nullptr)
            m_pSuccessor->deleteLater();
    }

private:
    std::vector<int>& m_vecFreed;
    int m_iName;
    Retiree* m_pSuccessor;
};

TEST_F(CallRecordTest, RetiredObjectsGoTogetherOnTheNextPassInTheirOrder)
{
    std::vector<int> vecFreed;
    auto* pLate = new Retiree(vecFreed, 3);
    // The test never retires 3 itself: the destructor of 1 does.
    auto* pFirst = new Retiree(vecFreed, 1, pLate);
    auto* pSecond = new Retiree(vecFreed, 2);
    pFirst->deleteLater();
    pSecond->deleteLater();
    // A second request for the same object must not free it twice; it is logged and dropped. The
    // null after it adds no such line, so the count stays at 1.
    pSecond->deleteLater();
    CDeleteManager::deleteLater(nullptr);
    EXPECT_EQ(Log().Count("[deleteLater:Error] target already exist!!!"), 1u);

    int iOtherTimer = 0;
    // A timer is known by an address here, and this one is not the manager's own, so it answers
    // false and frees nothing.
    EXPECT_FALSE(CDeleteManager::OnTimer(reinterpret_cast<uintptr_t>(&iOtherTimer)));
    Pump();
    EXPECT_THAT(vecFreed, IsEmpty()) << "never inside the message that retired them";

    Advance(1);
    // When the pass begins, 1 and 2 are waiting. Freeing 1 puts 3 behind 2, and the same pass goes
    // on until 3 is gone as well.
    EXPECT_THAT(vecFreed, ElementsAre(1, 2, 3)) << "one handed over while the others went goes with them";
    Advance(10);
    // More time frees nothing again, so each object has gone exactly once.
    EXPECT_THAT(vecFreed, ElementsAre(1, 2, 3));
}

TEST_F(CallRecordTest, AFreshRecordHasNoCallYet)
{
    const CCallInfo call;
    // The ids start at -1 because 0 is a real value: the fixture's own account has the id 0. The
    // getters below must also answer while the record has no account.
    EXPECT_EQ(call.m_iCallID, -1);
    EXPECT_EQ(call.GetAccountID(), -1);
    EXPECT_EQ(call.GetAccountRing(), "");
    EXPECT_EQ(call.GetBLAType(), 0);
    EXPECT_FALSE(call.IsTLSEncrypt());
    EXPECT_EQ(call.m_eCallType, CALL_TYPE_UNKNOWN);
    EXPECT_TRUE(call.m_bSaveCallLog && call.m_bNeedSeizeLine && call.m_bLocalVideo);
    EXPECT_EQ(call.m_eTalkState, TALK_STATE_TALKING);
    EXPECT_EQ(call.m_iRecordKey, -1);
    EXPECT_EQ(call.m_iURLRecordKey, -1);
    EXPECT_EQ(call.m_iVideoCall, -1);
    EXPECT_EQ(call.m_eStopPage, STOPPAGE_LEAVE);
    EXPECT_EQ(call.m_rcRemoteVideo, KVA_BaseHelper::chRect(0, 70, 480, 430));
    EXPECT_EQ(call.m_rcLocalVideo, KVA_BaseHelper::chRect(608, 58, 800, 202));
}

TEST_F(CallRecordTest, TheFarPartyIsTakenOnlyWhenItChanges)
{
    CCallInfo call;
    call.m_strRealNumber = "94711";
    const sipua_user_info_t quoted = Party("200", "\"Ann\"");
    // Taking a new party strips the quotes from its name and drops the real number, which belonged
    // to the party before.
    ASSERT_TRUE(call.SetRemoteInfo(&quoted, false));
    EXPECT_EQ(call.m_tRemoteInfo.strName, "Ann");
    EXPECT_EQ(call.m_tRemoteInfo.strServer, PBX);
    EXPECT_EQ(call.m_strRealNumber, "");

    const sipua_user_info_t plain = Party("201", "Bo");
    call.SetRemoteInfo(&plain, false);
    call.m_strRealNumber = "94711";
    // The same party again, or none at all, is refused with false, and the real number set in
    // between survives.
    EXPECT_FALSE(call.SetRemoteInfo(&plain, false));
    EXPECT_FALSE(call.SetRemoteInfo(nullptr, false));
    EXPECT_EQ(call.m_strRealNumber, "94711");

    // Only the first call counts. The original is set while the party is 201; the party then
    // becomes 200, and the second call leaves 201 in place.
    call.SetOriginalRemoteInfo();
    call.SetRemoteInfo(&quoted, false);
    call.SetOriginalRemoteInfo();
    EXPECT_EQ(call.m_tOriginalRemoteInfo.strNumber, "201");
}

TEST_F(CallRecordTest, ActionUrlsCarryTheDirectionAndTheLastDuration)
{
    CCallInfo call;
    call.SendActionURL(ACTION_URL_MUTE, nullptr);
    EXPECT_THAT(ActionUrls(), IsEmpty()) << "no account, no event";

    call.m_pSipAccount = CAccountManager::GetInstance()->GetAccountByAccountId(0);
    call.m_iCallID = 77;
    call.m_tRemoteInfo = {"200", "Ann", PBX};
    call.SetCallDuration(42);
    // A zero does not replace a duration that is already known, so the URLs below still carry 42.
    call.SetCallDuration(0);
    for (const CALL_TYPE eType : {CALL_TYPE_DIALED, CALL_TYPE_RECEIVED, CALL_TYPE_MISSED, CALL_TYPE_PAGING})
    {
        call.m_eCallType = eType;
        call.SendActionURL(ACTION_URL_MUTE, nullptr);
    }

    // Stops the test unless there is one event for each call type, as the checks below index into
    // the list. Only the first, the dialled one, is "out"; received, missed and paging calls are
    // all "in".
    ASSERT_THAT(ActionUrls(), SizeIs(4));
    const ActionUrlData& dialed = ActionUrls()[0].data;
    EXPECT_EQ(dialed.strActiveUrl, "sip:100@pbx.example");
    EXPECT_EQ(dialed.strRemote, "sip:200@pbx.example");
    EXPECT_EQ(dialed.strDisplayRemote, "Ann");
    EXPECT_EQ(dialed.strCallID, "77");
    EXPECT_EQ(dialed.strDuration, "42");
    EXPECT_EQ(dialed.strCallNumber, "200");
    EXPECT_EQ(dialed.strCallDirection, "out");
    for (size_t i = 1; i < ActionUrls().size(); ++i)
        EXPECT_EQ(ActionUrls()[i].data.strCallDirection, "in");
}

TEST_F(CallRecordTest, OnlyTheExactWideBandCodecNameIsHd)
{
    CCallInfo call;
    // The whole name is compared without regard to case: a dot, a further digit or a leading space
    // makes it a different codec.
    for (const auto& [pszCodec, bHD] : {std::pair{"g722", true},
                                        {"G722", true},
                                        {"G.722", false},
                                        {"g7221", false},
                                        {" G722", false},
                                        {"PCMU", false}})
    {
        CopyToField(call.m_tVPMParam.audio_encode_codec, pszCodec);
        EXPECT_EQ(call.IsHDTalking(), bHD) << pszCodec;
    }
    EXPECT_FALSE(call.IsSRTPEncrypt());
    CopyToField(call.m_tVPMParam.audio_srtp_encode, "AES_CM_128");
    EXPECT_TRUE(call.IsSRTPEncrypt());
}

TEST_F(CallRecordTest, PasswordDiallingMasksTheDigitsAfterThePrefix)
{
    configParser_SetConfigInt(cfg::EnablePSWDial, 1);
    configParser_SetConfigString(cfg::PSWDialPrefix, "9");
    // The prefix stays readable, the next iLength digits become stars and the rest is shown. With
    // prefix 9 and length 4, 987650200 keeps its 9, hides 8765 and shows 0200. 912 has only two
    // digits after the prefix, so it gets two stars. A number without the prefix, or a length of
    // 0, is shown whole.
    const struct
    {
        int iLength;
        const char* pszNumber;
        const char* pszShown;
    } CASES[] = {
        {4, "987650200", "9****0200"}, {4, "912", "9**"}, {4, "812345", "812345"}, {4, "", ""}, {0, "98765", "98765"},
    };
    for (const auto& test : CASES)
    {
        configParser_SetConfigInt(cfg::PSWDialLength, test.iLength);
        EXPECT_EQ(HidePSW(test.pszNumber), test.pszShown) << test.pszNumber;
    }

    // A prefix longer than the number cannot match, so nothing is masked and nothing is read past
    // the end.
    configParser_SetConfigString(cfg::PSWDialPrefix, "9876543210");
    EXPECT_EQ(HidePSW("98765"), "98765");
    configParser_SetConfigString(cfg::PSWDialPrefix, "");
    EXPECT_EQ(HidePSW("98765"), "98765");
    configParser_SetConfigString(cfg::PSWDialPrefix, "9");
    configParser_SetConfigInt(cfg::EnablePSWDial, 0);
    EXPECT_EQ(HidePSW("98765"), "98765");
}

TEST_F(CallRecordTest, NumbersAreCleanedSplitAndMadeIntoTargets)
{
    // In UTF-8, é and è are two bytes each and share the first. A filter that went byte by byte
    // would tear è apart; here only the é goes, along with the brackets, the space and the dash.
    configParser_SetConfigString(cfg::CallNumFilter, "-() é");
    std::string strNumber = "(0592) 55-1é2è3";
    RemoveInvalidChar(strNumber);
    EXPECT_EQ(strNumber, "05925512è3") << "a filter character is a character, not its bytes";

    // A host in the number wins over the server argument, and a star in it becomes a dot. The user
    // part is cleaned of filter characters only when a target is built: with neither a host nor a
    // server, 2-00 comes back as it is.
    const struct
    {
        const char* pszNumber;
        const char* pszServer;
        const char* pszTarget;
    } TARGETS[] = {
        {"200@far*example", "pbx.example", "sip:200@far.example"},
        {"sip:2-00@host", "", "sip:200@host"},
        {"2-00", "", "2-00"},
        {"2-00", "pbx.example", "sip:200@pbx.example"},
    };
    for (const auto& test : TARGETS)
        EXPECT_EQ(FormatSIPNumber(test.pszNumber, test.pszServer), test.pszTarget) << test.pszNumber;

    std::string strUser;
    std::string strServer = "kept";
    // A plain number has no host, so the caller's server is left alone. From a full URI both parts
    // are taken, and the host ends at the space.
    GetSipInfoFromURI("300", strUser, strServer);
    EXPECT_EQ(strUser + ' ' + strServer, "300 kept");
    GetSipInfoFromURI("sip:200@pbx.example more", strUser, strServer);
    EXPECT_EQ(strUser + ' ' + strServer, "200 pbx.example");
}

TEST_F(CallRecordTest, AFailureShowsTheConfiguredTextOnlyForForbidden)
{
    const auto shown = [](int iCode, const char* pszReason) {
        // The size counts the closing zero of the text; without a text it is 0.
        const int iSize = pszReason != nullptr ? static_cast<int>(std::strlen(pszReason)) + 1 : 0;
        return GetCodeShowInfo(msgObject(PHONE_MSG_CALL_FAIL, 77, iCode, iSize, pszReason));
    };
    EXPECT_EQ(shown(403, "Forbidden"), "Forbidden");
    // The setting replaces the reason of a 403 only; the 404 below still shows its own while the
    // setting is in force.
    configParser_SetConfigString(cfg::Code403Info, "Not allowed");
    EXPECT_EQ(shown(403, "Forbidden"), "Not allowed");
    EXPECT_EQ(shown(486, nullptr), "");
    EXPECT_EQ(shown(404, "Not Found"), "Not Found");
}

TEST_F(CallRecordTest, TheSendKeyIsWhatTheSettingMakesIt)
{
    // Setting 0 makes neither key the send key, 1 the pound key and 2 the star key, never both.
    for (const auto& [iSetting, bPound, bStar] : {std::tuple{0, false, false}, {1, true, false}, {2, false, true}})
    {
        configParser_SetConfigInt(cfg::KeyAsSendSwitch, iSetting);
        EXPECT_EQ(IsSendDigitKey(PHONE_KEY_POUND), bPound) << iSetting;
        EXPECT_EQ(IsSendDigitKey(PHONE_KEY_STAR), bStar) << iSetting;
    }
    // The letters up to D and the pound sign count as digit keys, as on a DTMF pad, but IsAllDigit
    // accepts no letters.
    EXPECT_TRUE(IsDigitKey('D') && IsDigitKey('#') && !IsDigitKey('E') && !IsDigitKey(PHONE_KEY_OK));
    EXPECT_TRUE(IsAllDigit("") && IsAllDigit("0123") && !IsAllDigit("12a"));
}

TEST_F(CallRecordTest, ATimerVariableHoldsItsIntervalWhileItRuns)
{
    int iTimer = TIMER_STOPPED;
    EXPECT_FALSE(CancelTimer(iTimer));
    // An interval of 0 is raised to 1. The variable holds the interval while the timer runs and
    // TIMER_STOPPED afterwards, which is how the second cancel knows that there is nothing to
    // stop.
    iTimer = 0;
    SetTimer(iTimer);
    EXPECT_EQ(iTimer, 1);
    EXPECT_TRUE(CancelTimer(iTimer));
    EXPECT_EQ(iTimer, TIMER_STOPPED);
    EXPECT_FALSE(CancelTimer(iTimer));
}

} // namespace
