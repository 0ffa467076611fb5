#include "SoakPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>

#include <kva/Messaging.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/VoiceCommands.h>

#include <csignal>

namespace
{

struct Peer
{
    const char* pszName;
    /// A message that it must get once it is back.
    unsigned uExpected;
};

constexpr Peer PEERS[] = {{"app_brivo0", SIP_REQ_ACCEPT},
                          {VOICE_THREAD_NAME, VPM_MSG_RING},
                          {SIP_SERVER_THREAD_NAME, SIP_REQ_QUERY_BLF_STATUS},
                          {PROVISION_THREAD_NAME, AUTOP_MSG_START}};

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

    std::optional<ChildProcess> m_process;
};

TEST_P(NeighbourTest, ThatFailsDuringACallLeavesTheScreenAliveAndIsServedWhenBack)
{
    const auto [peer, nSignal] = GetParam();
    GetNeighbour(peer.pszName).Stop();
    StartPeer(peer);
    Start();
    const int iCallID = Answer("200");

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
    // The marker parts what the peer gets from now on from what was waiting for it.
    constexpr unsigned MARKER = 424242;
    ASSERT_TRUE(msgPostMsgToThread(msgThreadHandle(peer.pszName), MARKER, 0, 0));
    ASSERT_TRUE(m_process->WaitForOutput(std::to_string(MARKER)));

    ExpectToTakeACall();
    Post(SYS_MSG_CABLE_IN);
    Post(BROAD_MSG_PROVISION_UPDATE);
    ASSERT_TRUE(msgPostMsgToThread(msgThreadHandle(peer.pszName), MARKER, 0, 0));
    ASSERT_TRUE(m_process->WaitForOutput(std::to_string(MARKER), 2));
    const std::string& strOutput = m_process->Output();
    EXPECT_THAT(strOutput.substr(strOutput.find(std::to_string(MARKER))),
                testing::HasSubstr(std::to_string(peer.uExpected)));
}

std::string NameOfFailure(const testing::TestParamInfo<std::tuple<Peer, int>>& failure)
{
    const auto [peer, nSignal] = failure.param;
    return peer.pszName + std::string(nSignal == SIGSTOP ? "_stopped" : "_killed");
}

INSTANTIATE_TEST_SUITE_P(, NeighbourTest, testing::Combine(testing::ValuesIn(PEERS), testing::Values(SIGSTOP, SIGKILL)),
                         NameOfFailure);

} // namespace
