/*
 * Runs calls of seven kinds in turn and checks that the process holds on to nothing from them. A
 * first batch warms the phone up, so that what is made once and kept isn't taken for a leak; the
 * second, longer one is measured against it. Both batches let workers, timers and picture threads
 * finish before the snapshot is taken.
 */
#include "SoakPhone.h"

#include <callcore/TalkLogic.h>
#include <kva/DeviceFiles.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <windowmgr/UIManager.h>

#include <QThreadPool>

#include <malloc.h>

#include <filesystem>

namespace
{

constexpr size_t HEAP_ALLOWANCE = 1024 * 1024;
/// Longer than any timer that a call may leave running: the backlight's, the call log's save.
constexpr int QUIET_TIME_MS = 120'000;

struct Resources
{
    /// Under a sanitizer the heap reads as empty; leaks are the sanitizer's business then.
    size_t uHeap = mallinfo2().uordblks + mallinfo2().hblkhd;
    // The iterator's own descriptor is counted too, but equally in both snapshots.
    ptrdiff_t nDescriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    size_t uTimers = uCSystemShareHelpergetGlobalObject().CountTimers();
    std::vector<std::string> vecTemporaryFiles = DeviceFiles::List("/tmp");
};

class ManyCallsTest : public SoakPhone
{
protected:
    void Answered(const std::string& strNumber)
    {
        const int iCallID = Answer(strNumber);
        PressSoftKey("Hold");
        PressSoftKey("Resume");
        PressKeys("12#");
        HangUp(iCallID);
    }

    void Missed(const std::string& strNumber) { HangUp(Ring(strNumber)); }

    void Refused(const std::string& strNumber)
    {
        const int iCallID = Ring(strNumber);
        PressSoftKey("Reject");
        HangUp(iCallID);
    }

    void Placed(const std::string& strNumber)
    {
        const int iCallID = Dial(strNumber);
        Post(PHONE_MSG_CALL_RINGBACK, iCallID);
        Establish(iCallID);
        PressSoftKey("End Call");
        HangUp(iCallID);
    }

    void Busy(const std::string& strNumber)
    {
        const int iCallID = Dial(strNumber);
        Post(PHONE_MSG_CALL_FAIL, iCallID, SIP_BUSY_HERE, AsExtra("Busy Here"));
        HangUp(iCallID);
    }

    void Transferred(const std::string& strNumber)
    {
        const int iCallID = Answer(strNumber);
        talkLogic_BlindTransfer("300");
        EXPECT_EQ(SipClient(0).Received().Count(SIP_REQ_TRANSFER), 1u);
        Post(PHONE_MSG_TRANSFER_RESULT, iCallID);
        HangUp(iCallID);
    }

    void Conferred(const std::string& strNumber)
    {
        const int iFirst = Answer(strNumber);
        Press(PHONE_KEY_CONFERENCE);
        const int iSecond = Dial("300");
        Establish(iSecond);
        Press(PHONE_KEY_CONFERENCE);
        EXPECT_EQ(talkLogic_GetSessionStateBySessionID(talkLogic_GetFocusedSessionID()), SESSION_LOCAL_CONF);
        HangUp(iFirst);
        HangUp(iSecond);
    }

    Resources AfterCalls(int nCalls)
    {
        using Self = ManyCallsTest;
        // Taken in turn: 14 calls run each kind twice, 70 ten times.
        constexpr std::array KINDS = {&Self::Answered, &Self::Missed,      &Self::Refused,  &Self::Placed,
                                      &Self::Busy,     &Self::Transferred, &Self::Conferred};
        for (int nCall = 0; nCall < nCalls && !HasFailure(); ++nCall)
        {
            // No number comes twice, so whatever is kept per party shows as growth.
            (this->*KINDS[nCall % KINDS.size()])(std::to_string(m_nNextNumber++));
            EXPECT_FALSE(talkLogic_SessionExist()) << "after call " << nCall;
            UIManager_ReturnToIdle();
            // Transferred expects exactly one transfer request, so those of earlier calls must be
            // gone.
            ClearRecords();
        }
        EXPECT_TRUE(WaitForWorkers());
        Advance(QUIET_TIME_MS);

        ClearRecords();
        // Qt scales pictures on threads that come and go, each with a descriptor. This ends them.
        QThreadPool::globalInstance()->waitForDone();
        // The snapshot is taken here, by the member initialisers of Resources, so the waits above
        // must stay ahead of it.
        return {};
    }

    // Goes on across batches: after a first batch of 14 calls the second starts at 200014.
    int m_nNextNumber = 200'000;
};

TEST_F(ManyCallsTest, LeaveNoMemoryDescriptorTimerOrFileBehind)
{
    Start();
    const Resources warm = AfterCalls(ShortOrLong(14, 1000));
    const Resources end = AfterCalls(ShortOrLong(70, 9000));

    // Signed, so that a heap that shrank prints as a negative number.
    std::printf("The heap grew by %td bytes\n", static_cast<ptrdiff_t>(end.uHeap - warm.uHeap));
    // The allowance is added rather than the sizes subtracted, since an unsigned difference would
    // wrap if the heap shrank.
    EXPECT_LT(end.uHeap, warm.uHeap + HEAP_ALLOWANCE);
    EXPECT_EQ(end.nDescriptors, warm.nDescriptors);
    EXPECT_EQ(end.uTimers, warm.uTimers);
    EXPECT_EQ(end.vecTemporaryFiles, warm.vecTemporaryFiles);
}

} // namespace
