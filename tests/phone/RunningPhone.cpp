/*
 * Runs the simulator as a child process and drives it through short-lived phonectl processes that
 * share its root folder. TryCtl is the base of the control calls: Ctl adds the check for status 0,
 * and Eventually repeats it until a matcher is satisfied. Start has to come before Stop, which
 * needs a live m_simulator and empties it again.
 */
#include "RunningPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/Deadline.h>

#include <csignal>
#include <filesystem>

using namespace testing;

RunningPhone::RunningPhone()
{
    std::filesystem::remove_all(m_root.HostFolder());
}

void RunningPhone::TearDown()
{
    // Empty when the test never started the phone or has already stopped it, so an orderly stop is
    // not asked for twice.
    if (m_simulator)
    {
        EXPECT_EQ(Stop(SIGTERM), 0);
    }
}

AssertionResult RunningPhone::Start(const Words& options)
{
    Words command = {ProgramPath("phonesim"), "--headless", "--root", m_root.HostFolder()};
    command.insert(command.end(), options.begin(), options.end());
    m_simulator.emplace(command);
    return AssertionResult(m_simulator->WaitForOutput("ready\n")) << m_simulator->Output();
}

int RunningPhone::Stop(int nSignal)
{
    m_simulator->Signal(nSignal);
    const int nStatus = m_simulator->Wait();
    // The output goes with the child at the reset below, so it is printed first, and only when the
    // stop or an earlier check failed.
    if (nStatus != 0 || HasFailure())
        std::fputs(m_simulator->Output().c_str(), stderr);
    m_simulator.reset();
    return nStatus;
}

RunningPhone::Outcome RunningPhone::TryCtl(Words words)
{
    words.insert(words.begin(), {ProgramPath("phonectl"), "--root", m_root.HostFolder()});
    ChildProcess phonectl(words);
    const int nStatus = phonectl.Wait();
    return {nStatus, phonectl.Output()};
}

std::string RunningPhone::Ctl(const Words& words)
{
    const Outcome outcome = TryCtl(words);
    EXPECT_EQ(outcome.nStatus, 0) << PrintToString(words) << ": " << outcome.strOutput;
    return outcome.strOutput;
}

std::string RunningPhone::Ring(int nAccountId, const std::string& strNumber)
{
    const std::string strOutput = Ctl({"ring", std::to_string(nAccountId), strNumber});
    EXPECT_THAT(strOutput, MatchesRegex("call [0-9]+ reply 1\n"));

    // For "call 12 reply 1" the id starts at 5 and the next space is at 7, which gives "12". The
    // check above does not end the function: output without a space wraps uStart to 0 and comes
    // back whole.
    const size_t uStart = strOutput.find(' ') + 1;
    return strOutput.substr(uStart, strOutput.find(' ', uStart) - uStart);
}

AssertionResult RunningPhone::Eventually(const Words& words, const Matcher<std::string>& matcher)
{
    constexpr int DEADLINE_MS = 20'000;
    const Deadline deadline(DEADLINE_MS);

    Outcome outcome = TryCtl(words);
    // A verb that fails ends the wait at once; only output that does not match yet is asked for
    // again.
    while (outcome.nStatus == 0 && !matcher.Matches(outcome.strOutput) && !deadline.HasPassed())
        outcome = TryCtl(words);
    return AssertionResult(outcome.nStatus == 0 && matcher.Matches(outcome.strOutput))
           << PrintToString(words) << " last printed:\n"
           << outcome.strOutput;
}

AssertionResult RunningPhone::ScreenShows(const std::string& strText)
{
    return Eventually({"screen"}, HasSubstr(strText));
}

AssertionResult RunningPhone::NeighbourGets(const std::string& strLineStart)
{
    return Eventually({"log"}, AnyOf(StartsWith(strLineStart), HasSubstr('\n' + strLineStart)));
}
