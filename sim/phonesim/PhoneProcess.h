#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// The phoneapp of this build with its control channel open, as a child process that does not outlive the simulator.
class PhoneProcess
{
public:
    explicit PhoneProcess(std::vector<std::string> arguments);

    bool Start();
    /// Asks it to shut down in order.
    void RequestQuit() const;
    void Kill() const;

    /// Once it has ended: true when it did so with status 0. Any other end is described on standard error.
    std::optional<bool> CollectExit();

private:
    std::vector<std::string> m_command;
    pid_t m_pid = -1;
};
