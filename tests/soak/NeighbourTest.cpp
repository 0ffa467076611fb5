#include "SoakPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>

#include <kva/Messaging.h>
#include <lines/LineState.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>
#include <protocol/VoiceCommands.h>

#include <QThreadPool>

#include <csignal>
#include <filesystem>

namespace
{

struct Peer
{
    const char* pszName;
    /// A message that it must get once it is back.
    unsigned uExpected;
    /// The line of the calls: the SIP stack has a thread for each, and the PSTN line one of its own.
    int iAccountId = 0;
};

constexpr Peer PEERS[] = {{"app_brivo0", SIP_REQ_ACCEPT},
                          {PSTN_THREAD_NAME, SIP_REQ_ACCEPT, PSTN_ACCOUNT_ID},
                          {VOICE_THREAD_NAME, VPM_MSG_RING},
                          {SIP_SERVER_THREAD_NAME, SIP_REQ_QUERY_BLF_STATUS},
                          {PROVISION_THREAD_NAME, AUTOP_MSG_START}};

/// Parts what a peer gets after it from what came before; each is sent once.
constexpr unsigned FIRST_MARKER = 424242;

ptrdiff_t CountDescriptors()
{
    // Qt scales pictures on threads that come and go, each with a descriptor. This ends them.
    QThreadPool::globalInstance()->waitForDone();
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

/// How the peer prints a message's id.
std::string Line(unsigned uMessage)
{
    return '\n' + std::to_string(uMessage) + '\n';
}

class NeighbourTest : public SoakPhone, public testing::WithParamInterface<std::tuple<Peer, int>>
{
protected:
    void StartPeer(const Peer& peer)
    {
        m_process.emplace(std::vector<std::string>{ProgramPath("soakpeer"), peer.pszName});
        ASSERT_TRUE(m_process->WaitForOutput("ready\n"));
    }

    /// More than the socket of a peer that does not read will hold.
    static void Flood(const Peer& peer)
    {
        const std::string strBytes(64 * 1024, 'x');
        for (int nMessage = 0; nMessage < 16; ++nMessage)
            msgPostMsgToThreadEx(msgThreadHandle(peer.pszName), 1, 0, 0, static_cast<int>(strBytes.size()),
                                 strBytes.data());
    }

    /// Once the peer has printed it, it has read all that was sent to it before.
    [[nodiscard]] bool PassMarker(const Peer& peer)
    {
        return msgPostMsgToThread(msgThreadHandle(peer.pszName), m_uNextMarker, 0, 0) &&
               m_process->WaitForOutput(Line(m_uNextMarker++));
    }

    /// The peer fails in the middle of a call, which the user ends; once the peer is back, it is served again.
    void FailAndComeBack(const Peer& peer, int nSignal)
    {
        const int iCallID = Answer("200", peer.iAccountId);
        m_process->Signal(nSignal);
        Flood(peer);
        Press(PHONE_KEY_MUTE);
        PressSoftKey("Hold");
        PressSoftKey("End Call");
        HangUp(iCallID);
        EXPECT_EQ(TopDialog(), "CDlgIdleScreen");

        if (nSignal == SIGSTOP)
            m_process->Signal(SIGCONT);
        else
            StartPeer(peer);
        ASSERT_TRUE(PassMarker(peer));
        const unsigned uBack = m_uNextMarker - 1;

        ExpectToTakeACall(peer.iAccountId);
        Post(SYS_MSG_CABLE_IN);
        Post(BROAD_MSG_PROVISION_UPDATE);
        ASSERT_TRUE(PassMarker(peer));
        const std::string& strOutput = m_process->Output();
        EXPECT_THAT(strOutput.substr(strOutput.find(Line(uBack))), testing::HasSubstr(Line(peer.uExpected)));
    }

    std::optional<ChildProcess> m_process;
    unsigned m_uNextMarker = FIRST_MARKER;
};

TEST_P(NeighbourTest, ThatFailsDuringACallLeavesTheScreenAliveAndIsServedWhenBack)
{
    const auto [peer, nSignal] = GetParam();
    GetNeighbour(peer.pszName).Stop();
    StartPeer(peer);
    Start();
    if (peer.iAccountId == PSTN_ACCOUNT_ID)
        Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, PSTN_ACCOUNT_ID);

    // Each return of the peer connects anew; the first round leaves what stays open for good.
    const int nRounds = ShortOrLong(2, 50);
    ptrdiff_t nDescriptorsAfterFirst = 0;
    for (int nRound = 1; nRound <= nRounds && !HasFailure(); ++nRound)
    {
        SCOPED_TRACE("round " + std::to_string(nRound));
        FailAndComeBack(peer, nSignal);
        if (nRound == 1)
            nDescriptorsAfterFirst = CountDescriptors();
    }
    EXPECT_EQ(CountDescriptors(), nDescriptorsAfterFirst);
}

std::string NameOfFailure(const testing::TestParamInfo<std::tuple<Peer, int>>& failure)
{
    const auto [peer, nSignal] = failure.param;
    return peer.pszName + std::string(nSignal == SIGSTOP ? "_stopped" : "_killed");
}

INSTANTIATE_TEST_SUITE_P(, NeighbourTest, testing::Combine(testing::ValuesIn(PEERS), testing::Values(SIGSTOP, SIGKILL)),
                         NameOfFailure);

} // namespace
