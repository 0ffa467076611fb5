#pragma once

#include <testsupport/ChildProcess.h>
#include <testsupport/DeviceRoot.h>

#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <protocol/VoiceCommands.h>

#include <gmock/gmock.h>

#include <cstdio>

/// A message id as phonectl prints and reads it, "0x40003".
inline std::string IdText(unsigned uMessage)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", uMessage);
    return text;
}

/// The real programs, in real time: phonesim with phoneapp in a root of their own, driven through phonectl.
/// A phone that is still running at the end of the test must shut down in order.
class RunningPhone : public testing::Test
{
protected:
    using Words = std::vector<std::string>;

    struct Outcome
    {
        int nStatus;
        std::string strOutput; ///< With standard error.
    };

    /// The root is empty until the first start fills it.
    RunningPhone();
    void TearDown() override;

    /// Takes phonesim's options, and waits for the first screen.
    [[nodiscard]] testing::AssertionResult Start(const Words& options = {});
    /// The simulator's exit status.
    int Stop(int nSignal);
    ChildProcess& Simulator() { return *m_simulator; }
    DeviceRoot& Root() { return m_root; }

    Outcome TryCtl(Words words);
    /// The output of a verb that must succeed.
    std::string Ctl(const Words& words);
    /// Offers a call that the phone must admit, and gives its id.
    std::string Ring(int nAccountId, const std::string& strNumber);

    /// Repeats a verb until its output matches.
    [[nodiscard]] testing::AssertionResult Eventually(const Words& words, const testing::Matcher<std::string>& matcher);
    [[nodiscard]] testing::AssertionResult ScreenShows(const std::string& strText);
    [[nodiscard]] testing::AssertionResult NeighbourGets(const std::string& strLineStart);

private:
    DeviceRoot m_root;
    std::optional<ChildProcess> m_simulator;
};
