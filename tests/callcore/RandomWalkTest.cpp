// Throws SIP events, keys, screen actions and clock jumps at the phone in no sensible order, then ends every call and
// looks for what is left. Most of its worth is under AddressSanitizer.
//
// CALL_WALK_SEED and CALL_WALK_STEPS replay a walk or make a longer one; CALL_WALK_TRACE prints each step, or with a
// number each step from that one on.

#include "CallFixture.h"

#include <audiopath/Voice.h>
#include <callcore/CallFunctions.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/LocalConfSession.h>
#include <holdbay/CallParkApi.h>
#include <misc/CharField.h>
#include <misc/Numbers.h>
#include <misc/Text.h>
#include <multicast/PagingSimulator.h>
#include <windowmgr/UIManager.h>

#include <iostream>
#include <random>
#include <set>

namespace
{

// The set is allocated once and not destroyed, so a timer cancelled while static objects are torn
// down still finds it. A timer is known by the address of its interval variable.
std::set<const int*>& RunningTimers()
{
    static auto* const s_pTimers = new std::set<const int*>;
    return *s_pTimers;
}

} // namespace

// Every timer of the call logic passes through these two.

void SetTimer(int& iInterval)
{
    // The SetTimer defined here takes the calls, and FindReal turns its address into the function
    // that does the work. The static keeps that lookup to the first call.
    static const auto s_pReal =
        reinterpret_cast<void (*)(int&)>(Spy::Detail::FindReal(reinterpret_cast<void*>(SetTimer)));
    // Starting a running timer again leaves one entry, as the address is the same. An entry goes
    // only through CancelTimer, so a timer that fired and was not cancelled still counts as
    // running.
    RunningTimers().insert(&iInterval);
    s_pReal(iInterval);
}

bool CancelTimer(int& iInterval)
{
    static const auto s_pReal =
        reinterpret_cast<bool (*)(int&)>(Spy::Detail::FindReal(reinterpret_cast<void*>(CancelTimer)));
    // Erasing an address that is not in the set does nothing, so a timer may be cancelled twice or
    // without having been started.
    RunningTimers().erase(&iInterval);
    return s_pReal(iInterval);
}

namespace
{

// This is also the length from which a walk must show that it reached timers and certain states.
constexpr int DEFAULT_STEPS = 2000;
// The default walk has 25 rounds of 80 steps. A length that is no multiple ends in a shorter
// round: 100 steps are cleaned up after step 80 and after step 100.
constexpr int STEPS_PER_ROUND = 80;
constexpr int ACCOUNTS = 2;
// Page() numbers the groups from port 5000, and Configure() listens on 5000 and 5001. A third
// group needs a third listen address there.
constexpr int PAGE_GROUPS = 2;

// An unset variable makes getenv return null, which TextOrEmpty catches before LeadingNumber reads
// the text.
int FromEnvironment(const char* pszName, int iDefault)
{
    return LeadingNumber(TextOrEmpty(std::getenv(pszName)), iDefault);
}

/// What the voice service is doing, by what it has been told.
struct VoiceService
{
    // The messages must come in the order they were sent, since each one overwrites what the one
    // before it left. Messages of other kinds change nothing.
    void Take(const msgObject& msg)
    {
        const bool bOn = msg.lParam != 0;
        if (msg.message == VPM_MSG_TALK && bOn)
            setTalking.insert(msg.SignedWParam());
        else if (msg.message == VPM_MSG_TALK)
            setTalking.erase(msg.SignedWParam());
        else if (msg.message == VPM_MSG_CONFERENCE)
            SetMixing(msg, bOn);
        else if (msg.message == VPM_MSG_TONE)
            bTone = bOn;
        else if (msg.message == VPM_MSG_RING)
            bRing = bOn;
    }

    /// The mixer takes its calls' streams with it when it stops.
    void SetMixing(const msgObject& msg, bool bOn)
    {
        bMixing = bOn;
        // A stop carries its call ids as 32-bit numbers back to back, read at offsets 0, 4, 8
        // until no record is left. A call that the stop does not name stays in setTalking and
        // later fails ExpectNothingLeft(). On a start the loop does not run.
        for (size_t uOffset = 0; !bOn && msg.ExtraRecord<int32_t>(uOffset); uOffset += sizeof(int32_t))
            setTalking.erase(*msg.ExtraRecord<int32_t>(uOffset));
    }

    // Ids of the calls whose own stream is on.
    std::set<int> setTalking;
    bool bMixing = false;
    bool bTone = false;
    bool bRing = false;
};

// The parameter is the seed. Each step does one random thing, after which Digest() takes in what
// the voice service was told and ExpectSoundSessions() checks the session list. At the end of a
// round EndEverything() closes all calls, ExpectNothingLeft() looks for remains, and
// ShuffleSettings() changes the settings for the next round.
class RandomWalkTest : public CallFixture, public WithParamInterface<int>
{
protected:
    void Configure() override
    {
        AddAccount(1, "101", PBX);
        configParser_SetAccountString(cfg::AccountConfURI, 1, "sip:conference@pbx.example");
        configParser_SetConfigString(cfg::NoAnswerForwardTarget, "300");
        configParser_SetConfigInt(cfg::NoAnswerForwardSwitch, 1);
        configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 0);
        Root().Write("/config/user/MulticastPage.cfg",
                     "[ListenAddress1]\nIPAddress = 239.1.1.1:5000\n[ListenAddress2]\nIPAddress = 239.1.1.1:5001\n");
    }

    /// The standard distributions differ between libraries, and a seed must mean the same walk everywhere.
    int Below(size_t uCount) { return static_cast<int>(m_random() % uCount); }

    // An entry that is listed more than once is drawn more often: {0, 0, 1} gives 0 two times out
    // of three. The list must not be empty, because Below() would divide by zero.
    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(choices.size())];
    }

    // The callers trace before they act, so after a crash the last step line names the step that
    // caused it. The first number is printed in hex, the second in decimal.
    void Trace(const char* pszWhat, int iWhich, int iTarget = 0)
    {
        if (m_bTrace)
            std::cerr << "  " << pszWhat << ' ' << std::showbase << std::hex << iWhich << std::dec << ' ' << iTarget
                      << '\n';
    }

    // Runs only between rounds, when no call is left, so no call sees a setting change under it.
    // The first round runs with what Configure() set.
    void ShuffleSettings()
    {
        for (const char* pszKey : {cfg::AutoRedialSwitch, cfg::ResumeAfterTran, cfg::TranAfterConfExitSwitch,
                                   cfg::SemiAttendedTranSwitch, cfg::Deal180After183})
            configParser_SetConfigInt(pszKey, Below(2));
        configParser_SetConfigInt(cfg::BusytoneDelay, OneOf({0, 3}));
        configParser_SetAccountInt(cfg::AccountConfType, 1, OneOf({0, 2}));
        configParser_SetAccountInt(cfg::AccountBLAType, 1, OneOf({0, 0, 1}));
        configParser_SetAccountInt(cfg::AccountAutoAnswerSwitch, 1, Below(2));
    }

    // Sessions that are no CSingleSession, have no call information or have an id of 10 or less
    // are left out. The result is a copy, so a caller may end calls while going through it.
    static std::vector<int> CallIDs()
    {
        std::vector<int> vecIDs;
        for (const CBaseSession* pSession : Sessions().GetSessionList())
        {
            const CCallInfo* pCall =
                dynamic_cast<const CSingleSession*>(pSession) ? pSession->GetCallInfoAsSub() : nullptr;
            if (pCall != nullptr && pCall->m_iCallID > 10)
                vecIDs.push_back(pCall->m_iCallID);
        }
        return vecIDs;
    }

    /// Now and then a call that the phone does not have.
    int AnyCallID()
    {
        const std::vector<int> vecIDs = CallIDs();
        // The fallback is one of the last three ids given out, 117 to 119 if the next is 120. Such
        // a call has often ended but may still live. Before the first call it gives 97 to 99,
        // which no call has. Testing for an empty list first keeps Below() from getting zero.
        return vecIDs.empty() || Below(20) == 0 ? m_iNextCallID - 1 - Below(3) : vecIDs[Below(vecIDs.size())];
    }

    int AnySessionID()
    {
        const std::vector<CBaseSession*> vecSessions = Sessions().GetSessionSnapshot();
        return vecSessions.empty() ? NO_SESSION_ID : vecSessions[Below(vecSessions.size())]->GetSessionID();
    }

    // BeginPage and EndPage each get a freshly built page, so equal groups must give equal
    // contents. The fields not set here are zero.
    static PAGING_PARAM_T Page(int iGroup)
    {
        PAGING_PARAM_T page{};
        CopyToField(page.remoteIp, "239.1.1.1");
        page.udpPort = 5000 + iGroup;
        return page;
    }

    void Incoming()
    {
        sipua_ext_user_info_t caller = Caller("200");
        CopyToField(caller.answer_mode, OneOf({"", "", "", "", "0", "2"}));
        // The answer mode shows as its character code, 0x32 for "2". The id is read before Ring()
        // takes it and counts on.
        Trace("incoming", caller.answer_mode[0], m_iNextCallID);
        Ring(m_iNextCallID++, caller, Below(ACCOUNTS));
    }

    /// Makes sure that the walk gets far enough for conferences and transfers.
    void Connect()
    {
        const int iCallID = AnyCallID();
        Trace("connect", 0, iCallID);
        // SessionOf() is null for a call the phone does not have, so the state must be tested
        // before the pointer is used.
        if (StateOf(iCallID) == SESSION_RINGING && !SessionOf(iCallID)->IsHide())
        {
            Act(TALK_ACTION_FOCUS_SESSION, SessionOf(iCallID)->GetSessionID());
            Act(TALK_ACTION_ANSWER);
        }
        // This runs in whatever state the call is, so outgoing calls get connected too, and now
        // and then an id without a call gets the event.
        Establish(iCallID);
    }

    void SipEvent()
    {
        const unsigned uEvent =
            OneOf({PHONE_MSG_CALL_ESTABLISHED_PREVIEW, PHONE_MSG_CALL_RINGBACK, PHONE_MSG_CALL_ESTABLISHED,
                   PHONE_MSG_CALL_SESSION_PROGRESS, PHONE_MSG_CALL_REMOTE_HOLD, PHONE_MSG_CALL_FAIL,
                   PHONE_MSG_CALL_FORWARDED, PHONE_MSG_CALL_BE_TRANSFERED, PHONE_MSG_CALL_BE_TRANSFERED,
                   PHONE_MSG_CALL_REPLACED, PHONE_MSG_CALL_FINISHED, PHONE_MSG_CALL_FINISHED, PHONE_MSG_CALLEE_ID,
                   PHONE_MSG_CLICK_TO_DIAL, PHONE_MSG_BLA_SEIZE_LINE, PHONE_MSG_TRANSFER_RESULT});
        const int iCallID = AnyCallID();
        int iParameter = Below(3);
        std::string strExtra = AsExtra(Media(OneOf({"PCMU", "G722"})));
        // These two events bring a second call, whose id travels as the parameter. It must be a
        // fresh one.
        if (uEvent == PHONE_MSG_CALL_BE_TRANSFERED || uEvent == PHONE_MSG_CALL_REPLACED)
            iParameter = m_iNextCallID++;
        // New ids start at 100 and the other parameters end at 2, so the first test is true just
        // for the events that bring a new call. They carry a party instead of a media description.
        if (iParameter > 2 || uEvent == PHONE_MSG_CALL_FORWARDED || uEvent == PHONE_MSG_CALLEE_ID)
            strExtra = AsExtra(Caller("300"));
        // A payload cut to anything from no bytes to one less than its full size shows whether the
        // handler checks the size before it reads.
        if (Below(15) == 0)
            strExtra.resize(Below(strExtra.size()));

        // In the hex output the last digit is the parameter's low four bits and the digits before
        // it are the event. Event 0x12 with the new id 100 prints as 0x124.
        Trace("event", static_cast<int>(uEvent << 4) + iParameter % 16, iCallID);
        Post(uEvent, iCallID, iParameter, strExtra);
    }

    void Action()
    {
        // Half of the draws take any action from 0 up to TALK_ACTION_TRANSFER_TO_SESSION, so an
        // action numbered above that one is not reached by this half. Each draw is a statement of
        // its own: among the arguments of one call their order would be up to the compiler, and a
        // seed would no longer fix the walk.
        const auto eAction = Below(2) == 0
                                 ? static_cast<TALK_ACTION_TYPE>(Below(TALK_ACTION_TRANSFER_TO_SESSION + 1))
                                 : OneOf({TALK_ACTION_CONFERENCE, TALK_ACTION_CONFERENCE, TALK_ACTION_TRANSFER,
                                          TALK_ACTION_CONFIRM, TALK_ACTION_RESUME, TALK_ACTION_SWAP});
        const int iSessionID = Below(10) == 0 ? AnySessionID() : talkLogic_GetFocusedSessionID();
        // Both helpers run whichever entry is picked, and a braced list is evaluated from left to
        // right, so the draws keep their order.
        const int iParameter = OneOf({0, 0, 1, AnyCallID(), AnySessionID()});
        Trace("action", eAction, iSessionID);
        talkLogic_UIEvent(iSessionID, eAction, iParameter, Below(2));
    }

    void Key()
    {
        // Away from the call screens the other keys would wander off into the menus.
        const bool bOnCallScreen = UIManager_IsInTalk();
        // The second list serves both places: it is the only one away from the call screens and
        // gets half of the draws on them.
        const int iKey = bOnCallScreen && Below(2) == 0
                             ? OneOf({PHONE_KEY_SOFT1, PHONE_KEY_SOFT2, PHONE_KEY_SOFT3, PHONE_KEY_SOFT4, PHONE_KEY_OK,
                                      PHONE_KEY_CANCEL, PHONE_KEY_UP, PHONE_KEY_DOWN, PHONE_KEY_HOLD, PHONE_KEY_MUTE,
                                      PHONE_KEY_TRANSFER, PHONE_KEY_CONFERENCE, PHONE_KEY_REDIAL, PHONE_KEY_POUND})
                             : OneOf({PHONE_KEY_9, PHONE_KEY_9, PHONE_KEY_LINE1, PHONE_KEY_LINE1 + 1,
                                      PHONE_KEY_OFF_HOOK, PHONE_KEY_ON_HOOK, PHONE_KEY_HANDFREE, PHONE_KEY_HEADSET});
        Trace("key", iKey);
        Press(iKey);
    }

    void Request()
    {
        // The trace shows the index in hex, counted from zero: 0x7 begins a page and 0xc is the
        // notice of a parked call. Adding, removing or moving an entry changes the walk that a
        // seed stands for.
        const std::function<void()> REQUESTS[] = {
            [this] { talkLogic_CallOut("300", "", Below(ACCOUNTS)); },
            [this] { talkLogic_EnterDialUI("30", Below(ACCOUNTS)); },
            [this] { talkLogic_EnterRetrieveParkUI("", Below(ACCOUNTS)); },
            [this] { talkLogic_SwitchFocusSession(Below(2) == 0); },
            [] { talkLogic_AttendedTransfer("300"); },
            [] { talkLogic_BlindTransfer("300"); },
            [] { talkLogic_CallPagingOut("", "239.2.2.2:6000", nullptr); },
            [this] { PagingSimulator::BeginPage(Page(Below(PAGE_GROUPS))); },
            [this] { PagingSimulator::EndPage(Page(Below(PAGE_GROUPS))); },
            [this] {
                Post(OneOf({PHONE_MSG_END_FOCUSED_CALL, PHONE_MSG_EXIT_FOCUSED_SESSION}));
            },
            [this] {
                // The cable goes in twice as often as out, because calls are hung up once it has
                // been out for five seconds.
                Post(OneOf({SYS_MSG_CABLE_OUT, SYS_MSG_CABLE_IN, SYS_MSG_CABLE_IN}));
            },
            [this] { Post(CALLPARK_NOTIFY_PARK_FAILED, AnyCallID(), 0, AsExtra("No")); },
            [this] {
                KvaMsgHandler_NotifyAppPayload(false, CALLPARK_MSG_PARKED, 0, Below(2),
                                               msgPayload::Of(DataParkNotify()));
            },
        };
        const int iRequest = Below(std::size(REQUESTS));
        Trace("request", iRequest);
        REQUESTS[iRequest]();
    }

    void Wait()
    {
        // One wait in thirty jumps 31 seconds. The others stay below the five seconds that a
        // pulled cable needs to end the calls, so it takes several of them to get there.
        const int iMilliseconds = Below(30) == 0 ? 31'000 : OneOf({1, 1, 50, 300, 1000, 4100});
        Trace("wait", 0, iMilliseconds);
        Advance(iMilliseconds);
    }

    void Step()
    {
        using Self = RandomWalkTest;
        (this->*OneOf({&Self::Incoming, &Self::Connect, &Self::Connect, &Self::SipEvent, &Self::SipEvent,
                       &Self::SipEvent, &Self::Action, &Self::Action, &Self::Action, &Self::Key, &Self::Key,
                       &Self::Request, &Self::Wait}))();
        Digest();
    }

    // Adds what the step sent to the voice service to m_voice and notes the states of the
    // sessions. The messages must be read before Forget() clears them. A state that a session only
    // passes through within a step is not noted.
    void Digest()
    {
        // Forget() pumps before it clears, so a worker's result that came in only then would be handled unseen: the
        // walk would miss the voice commands it gave. Once the workers are idle nothing is left for that pump.
        ASSERT_TRUE(WaitForWorkers());
        for (const msgObject& msg : Vpm().All())
        {
            m_voice.Take(msg);
            if (m_bTrace && msg.message <= VPM_MSG_RING)
                std::cerr << "      voice " << PrintToString(msg) << '\n';
        }
        Forget();

        for (const CBaseSession* pSession : Sessions().GetSessionList())
        {
            m_setStatesSeen.insert(pSession->GetSessionState());
            if (m_bTrace)
                TraceSession(*pSession);
        }
    }

    static void TraceSession(const CBaseSession& session)
    {
        const CCallInfo* pCall = session.GetCallInfoAsSub();
        std::cerr << "      session " << session.GetSessionID() << " state " << session.GetSessionState() << " call "
                  << (pCall != nullptr ? pCall->m_iCallID : NO_CALL_ID)
                  << (session.IsFocusedSession() ? " focused" : "") << (session.IsHide() ? " hidden" : "")
                  << (session.IsInHold() ? " hold" : "") << '\n';
    }

    // The focus, host and sponsor pointers are only compared with the addresses in the list and
    // not followed, so a pointer to a session that is gone fails the check instead of being read.
    // Null is allowed for each of them.
    static void ExpectSoundSessions()
    {
        const std::list<CBaseSession*>& listSessions = Sessions().GetSessionList();
        const auto isListedOrNull =
            AnyOf(IsNull(), AnyOfArray(std::vector<const CBaseSession*>(listSessions.begin(), listSessions.end())));
        ASSERT_THAT(Sessions().GetFocusedSession(), isListedOrNull);
        for (const CBaseSession* pSession : listSessions)
        {
            // A session that has ended must have left the list by the end of the step.
            ASSERT_FALSE(pSession->IsEnded());
            ASSERT_NE(pSession->GetCallInfoAsSub(), nullptr);
            ASSERT_THAT(pSession->GetHostSession(), isListedOrNull);
            if (const auto* pConference = dynamic_cast<const CLocalConfSession*>(pSession))
            {
                ASSERT_LE(pConference->GetCountOfConfParty(), MAX_CONF_MEMBERS);
            }
            if (const auto* pSingle = dynamic_cast<const CSingleSession*>(pSession))
            {
                ASSERT_THAT(pSingle->GetSponsorSession(SPONSOR_TRAN), isListedOrNull);
                ASSERT_THAT(pSingle->GetSponsorSession(SPONSOR_CONF), isListedOrNull);
            }
        }
    }

    /// The far ends hang up, and the user closes what remains and puts the phone down.
    void EndEverything()
    {
        Trace("end everything", 0);
        // The walk may have left the cable out. It goes in first, so that the cleanup and the next
        // round run on a connected phone.
        Post(SYS_MSG_CABLE_IN);
        for (int iGroup = 0; iGroup < PAGE_GROUPS; ++iGroup)
            PagingSimulator::EndPage(Page(iGroup));
        for (const int iCallID : CallIDs())
            RemoteHangUp(iCallID);
        // Cancelling can change the session list, so the loop goes over a snapshot of it.
        for (const CBaseSession* pSession : Sessions().GetSessionSnapshot())
        {
            // One cancel may close no more than the session's topmost screen, so each session gets
            // three.
            for (int iScreens = 0; iScreens < 3; ++iScreens)
                talkLogic_UIEvent(pSession->GetSessionID(), TALK_ACTION_CANCEL);
        }
        Press(PHONE_KEY_ON_HOOK);
        // Gives ended calls time to leave the list and their timers time to be cancelled, as both
        // are checked next.
        Advance(5000);
        UIManager_ReturnToIdle();
        // Without this the stops that were just sent would be missing from m_voice, and
        // ExpectNothingLeft() would see streams and tones still on.
        Digest();
    }

    void ExpectNothingLeft()
    {
        // A session left over would make most of the checks below fail as well, so this one ends
        // the function. The others all report.
        ASSERT_EQ(SessionCount(), 0);
        EXPECT_FALSE(talkLogic_SessionExist());
        EXPECT_FALSE(talkLogic_GetMuteStatus());
        EXPECT_FALSE(UIManager_IsInTalk());
        EXPECT_FALSE(CDsskeyBindManager::GetInstance()->HasBindings());
        // The set covers the whole process, so a timer of any part of the call logic counts, not
        // only those of the sessions.
        EXPECT_THAT(RunningTimers(), IsEmpty());
        EXPECT_THAT(PagingSimulator::GetRunningPages(), IsEmpty());
        EXPECT_THAT(m_voice.setTalking, IsEmpty());
        EXPECT_FALSE(m_voice.bMixing);
        EXPECT_FALSE(m_voice.bTone);
        EXPECT_FALSE(m_voice.bRing);
        EXPECT_EQ(voice_GetCurrentChannel(), CHANNEL_IDLE);
    }

    // The standard fixes the output of mt19937 for a given seed, and Below() maps it with a plain
    // remainder.
    std::mt19937 m_random;
    bool m_bTrace = false;
    // Only counts up, so no id is given out twice in a walk.
    int m_iNextCallID = 100;
    VoiceService m_voice;
    std::set<SESSION_STATE> m_setStatesSeen;
};

TEST_P(RandomWalkTest, LeavesNothingBehind)
{
    // The variable goes before the test parameter, so with CALL_WALK_SEED set all instances walk
    // the same way.
    const int iSeed = FromEnvironment("CALL_WALK_SEED", GetParam());
    const int iSteps = FromEnvironment("CALL_WALK_STEPS", DEFAULT_STEPS);
    std::cerr << "CALL_WALK_SEED=" << iSeed << " CALL_WALK_STEPS=" << iSteps << '\n';
    m_random.seed(static_cast<uint32_t>(iSeed));

    const char* pszTrace = std::getenv("CALL_WALK_TRACE");
    // Without the variable the first traced step lies one past the end, so none is traced. Text
    // that is no number traces from step 1.
    const int iTraceFrom = pszTrace != nullptr ? LeadingNumber(pszTrace, 1) : iSteps + 1;
    bool bTimersSeen = false;
    for (int iStep = 1; iStep <= iSteps && !HasFailure(); ++iStep)
    {
        m_bTrace = iStep >= iTraceFrom;
        // A failure names its step, which can go into CALL_WALK_TRACE for a replay with the same
        // seed.
        SCOPED_TRACE("step " + std::to_string(iStep));
        Step();
        ExpectSoundSessions();
        bTimersSeen = bTimersSeen || !RunningTimers().empty();
        // The last step closes a round too, so no walk ends without the check for remains.
        if (iStep % STEPS_PER_ROUND == 0 || iStep == iSteps)
        {
            EndEverything();
            ExpectNothingLeft();
            ShuffleSettings();
        }
    }

    // A walk that gets nowhere proves nothing.
    if (iSteps >= DEFAULT_STEPS && !HasFailure())
    {
        EXPECT_TRUE(bTimersSeen);
        EXPECT_THAT(m_setStatesSeen, IsSupersetOf({SESSION_DIALING, SESSION_TALKING, SESSION_BE_TRANSFERRED}));
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomWalkTest, Values(1, 2, 3), PrintToStringParamName());

} // namespace
