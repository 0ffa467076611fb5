/*
 * Drives a phone through calls and runs whole phone lives in forked children. Live forks, builds a
 * phone in the child, runs the body and turns the child's end into a number for the parent. The
 * call helpers feed the phone the messages of a call's course, and Establish and HangUp then move
 * the clock on so that the screens catch up. Ring, Answer and Dial give the call id that later
 * steps need.
 */
#include "SoakPhone.h"

#include <callcore/TalkLogic.h>
#include <misc/CharField.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>
#include <protocol/VoiceParam.h>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int SCREEN_SETTLE_MS = 600;
constexpr int CLOSING_SCREEN_MS = 3500;
constexpr int SIGNAL_STATUS_BASE = 128;

int g_nInheritedFailures = 0;

int CountFailures()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

struct ChildPhone : SoakPhone
{
    void TestBody() override {}
};

} // namespace

int ShortOrLong(int nShort, int nLong)
{
    return std::getenv("PHONE_SOAK") != nullptr ? nLong : nShort;
}

int SoakPhone::Live(const std::function<void(SoakPhone&)>& body)
{
    // Otherwise the child would inherit unwritten output and print it a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        // The fork copies the parent's results too, so only what is added from here on counts
        // against this life.
        g_nInheritedFailures = CountFailures();
        {
            // The block destroys the phone before the results are counted, so failures while it
            // shuts down count too.
            ChildPhone phone;
            body(phone);
        }
        EndLife();
    }

    int nStatus = 0;
    if (pid < 0 || TEMP_FAILURE_RETRY(waitpid(pid, &nStatus, 0)) != pid)
        return -1;
    // A child killed by SIGKILL gives 128 + 9 = 137.
    return WIFSIGNALED(nStatus) ? SIGNAL_STATUS_BASE + WTERMSIG(nStatus) : WEXITSTATUS(nStatus);
}

void SoakPhone::EndLife()
{
    // Needed because _exit writes out no buffers; it runs no destructors of static objects either.
    std::fflush(nullptr);
    _exit(CountFailures() > g_nInheritedFailures ? EXIT_FAILURE : EXIT_SUCCESS);
}

void SoakPhone::Start()
{
    AddAccount(0, "100");
    StartPhone();
}

int SoakPhone::Ring(const std::string& strNumber, int iAccountId)
{
    sipua_ext_user_info_t caller{};
    CopyToField(caller.user.user_name, strNumber);
    CopyToField(caller.user.server_name, SIP_SERVER);
    EXPECT_EQ(Send(PHONE_MSG_CALL_INCOME, m_iNextCallID, iAccountId, AsExtra(caller)), 1)
        << "the call was not admitted";
    return m_iNextCallID++;
}

int SoakPhone::Answer(const std::string& strNumber, int iAccountId)
{
    const int iCallID = Ring(strNumber, iAccountId);
    PressSoftKey("Answer");
    Establish(iCallID);
    return iCallID;
}

int SoakPhone::Dial(const std::string& strNumber)
{
    PressKeys(strNumber);
    Press(PHONE_KEY_OK);
    // The id of an outgoing call is not chosen here, so it is read from the request that the phone
    // sent.
    return SipClient(0).Received().Last(SIP_REQ_INVITE).SignedWParam();
}

void SoakPhone::Establish(int iCallID)
{
    VOICE_PARAM media{};
    CopyToField(media.audio_remote_ip, "192.0.2.20");
    Post(PHONE_MSG_CALL_ESTABLISHED, iCallID, 0, AsExtra(media));
    Advance(SCREEN_SETTLE_MS);
}

void SoakPhone::HangUp(int iCallID)
{
    Post(PHONE_MSG_CALL_FINISHED, iCallID, 0, AsExtra(""));
    Advance(CLOSING_SCREEN_MS);
}

void SoakPhone::ExpectToTakeACall(int iAccountId)
{
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
    const int iCallID = Answer("200", iAccountId);
    EXPECT_EQ(talkLogic_GetSessionStateBySessionID(talkLogic_GetFocusedSessionID()), SESSION_TALKING);
    HangUp(iCallID);
    EXPECT_EQ(TopDialog(), "CDlgIdleScreen");
}
