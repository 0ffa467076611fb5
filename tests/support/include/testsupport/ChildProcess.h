#pragma once

#include <kva/Descriptor.h>

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// A program, run with the test's environment. It is killed if it outlives this object.
class ChildProcess
{
public:
    static constexpr int DEFAULT_DEADLINE_MS = 60'000;

    /// The first word is the program's path; one from `ProgramPath` runs under the emulator of a cross build.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int nSignal) const;
    pid_t Pid() const { return m_pid; }

    /// Reads until the output holds the text that often. False when it ends or the time runs out first.
    [[nodiscard]] bool WaitForOutput(const std::string& strText, size_t uTimes = 1,
                                     int nDeadlineMs = DEFAULT_DEADLINE_MS);
    /// Reads all output and gives the exit status: 128 plus the signal when killed, -1 when the time ran out.
    int Wait(int nDeadlineMs = DEFAULT_DEADLINE_MS);

    /// Standard output and standard error together, as far as read.
    const std::string& Output() const { return m_strOutput; }

private:
    bool ReadMore(int nWaitMs);

    pid_t m_pid = -1;
    chDescriptor m_pipe;
    std::string m_strOutput;
    std::optional<int> m_status;
};
