#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

/// Runs a function in a forked process, and fails the test unless it answers true. For tests without threads.
class OtherProcess
{
public:
    explicit OtherProcess(const std::function<bool()>& work) : m_pid(fork())
    {
        if (m_pid == 0)
            _exit(work() ? 0 : 1);
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    /// Waits for the end.
    ~OtherProcess()
    {
        int nStatus = -1;
        EXPECT_EQ(waitpid(m_pid, &nStatus, 0), m_pid);
        EXPECT_EQ(nStatus, 0);
    }

private:
    const pid_t m_pid;
};

inline void InOtherProcess(const std::function<bool()>& work)
{
    const OtherProcess process(work);
}
