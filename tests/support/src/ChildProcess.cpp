/*
 * Runs a program with its standard output and error joined in one pipe, which the parent reads
 * only while it waits. Both waits go through ReadMore, which gathers the output and closes the
 * pipe at its end; only then does Wait collect the exit status. Once m_status is set, the process
 * is neither signalled nor waited for again.
 */
#include <testsupport/ChildProcess.h>

#include <testsupport/BuildTree.h>
#include <testsupport/Deadline.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace
{

constexpr int STATUS_NOT_STARTED = 127;
constexpr int STATUS_SIGNAL_BASE = 128;

size_t CountOf(const std::string& strText, const std::string& strIn)
{
    size_t uCount = 0;
    // Moves on by one character, so overlapping finds count: "aa" is twice in "aaa".
    for (size_t uAt = strIn.find(strText); uAt != std::string::npos; uAt = strIn.find(strText, uAt + 1))
        ++uCount;
    return uCount;
}

[[noreturn]] void BecomeProgram(char** argv, int nOutput)
{
    // Stays set across the exec, so the program is killed when the thread that forked it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(nOutput, STDOUT_FILENO);
    dup2(nOutput, STDERR_FILENO);
    execvp(argv[0], argv);
    _exit(STATUS_NOT_STARTED);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    const char* pszEmulator = std::getenv("PHONE_EMULATOR");
    // ProgramPath("") ends in a slash, so only programs inside the bin folder get the emulator.
    if (pszEmulator != nullptr && command.front().starts_with(ProgramPath("")))
        command.insert(command.begin(), pszEmulator);

    std::vector<char*> argv;
    for (std::string& strWord : command)
        argv.push_back(strWord.data());
    argv.push_back(nullptr);

    int ends[2] = {-1, -1};
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    m_pipe = chDescriptor(ends[0]);
    // Closes in the parent when the constructor returns; if it stayed open, the pipe would never
    // report its end.
    const chDescriptor writeEnd(ends[1]);

    m_pid = fork();
    if (m_pid == 0)
        BecomeProgram(argv.data(), writeEnd.Get());
    if (m_pid < 0)
        m_status = STATUS_NOT_STARTED;
}

ChildProcess::~ChildProcess()
{
    Signal(SIGKILL);
    if (!m_status)
        waitpid(m_pid, nullptr, 0);
}

void ChildProcess::Signal(int nSignal) const
{
    if (!m_status)
        kill(m_pid, nSignal);
}

bool ChildProcess::WaitForOutput(const std::string& strText, size_t uTimes, int nDeadlineMs)
{
    const Deadline deadline(nDeadlineMs);
    while (CountOf(strText, m_strOutput) < uTimes)
    {
        if (!ReadMore(deadline.RemainingMs()))
            return false;
    }
    return true;
}

int ChildProcess::Wait(int nDeadlineMs)
{
    const Deadline deadline(nDeadlineMs);
    while (ReadMore(deadline.RemainingMs()))
    {
    }

    int nStatus = 0;
    // A program ended by SIGKILL gives 128 + 9 = 137; with the pipe still open at the deadline,
    // the result is -1.
    if (!m_status && !m_pipe && waitpid(m_pid, &nStatus, 0) == m_pid)
        m_status = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : STATUS_SIGNAL_BASE + WTERMSIG(nStatus);
    return m_status.value_or(-1);
}

bool ChildProcess::ReadMore(int nWaitMs)
{
    if (nWaitMs == 0 || chFD_SET(m_pipe.Get()).readSelect(nWaitMs) <= 0)
        return false;

    char chunk[4096];
    const ssize_t nRead = read(m_pipe.Get(), chunk, sizeof chunk);
    if (nRead <= 0)
    {
        m_pipe.Close();
        return false;
    }
    m_strOutput.append(chunk, static_cast<size_t>(nRead));
    return true;
}
