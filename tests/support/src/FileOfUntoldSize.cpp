/*
 * Makes a device path whose content is chosen by the test but whose size is reported as zero, by
 * linking it to a child's /proc environ file. The constructor starts cat with the strings as its
 * environment and waits for the exec before it makes the link. Cat then blocks on a pipe held by
 * this object, so the content lasts until the destructor closes that pipe.
 */
#include <testsupport/FileOfUntoldSize.h>

#include <testsupport/ChildProcess.h>

#include <kva/DeviceFiles.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace
{
constexpr rlim_t STACK_BYTES = 32 << 20;
/// What a child that could not start writes back.
constexpr char TOO_BIG = 'b';
constexpr char OTHER_FAILURE = '!';
} // namespace

FileOfUntoldSize::FileOfUntoldSize(const std::string& strDevicePath, std::vector<std::string> strings)
{
    std::vector<char*> environment;
    for (std::string& strText : strings)
        environment.push_back(strText.data());
    environment.push_back(nullptr);
    char szProgram[] = "/bin/cat";
    char* argv[] = {szProgram, nullptr};

    // An environment may take a quarter of the stack's limit, up to six megabytes.
    rlimit stack = {};
    getrlimit(RLIMIT_STACK, &stack);
    stack.rlim_cur = std::min<rlim_t>(STACK_BYTES, stack.rlim_max);

    int input[2] = {-1, -1};
    int started[2] = {-1, -1};
    EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(started, O_CLOEXEC), 0);
    m_pid = fork();
    if (m_pid == 0)
    {
        // Should the test die without running the destructor, the kernel kills the child too.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Set in the child only: exec measures the environment against this limit, and the parent
        // keeps its own.
        setrlimit(RLIMIT_STACK, &stack);
        dup2(input[0], STDIN_FILENO);
        execve(argv[0], argv, environment.data());
        const char cError = errno == E2BIG ? TOO_BIG : OTHER_FAILURE;
        _exit(write(started[1], &cError, 1) == 1 ? 1 : 2);
    }
    close(input[0]);
    // With this copy left open, the read below would not see the end of the pipe after the exec.
    close(started[1]);
    m_input = input[1];

    // The end of the pipe closes with the exec; until then the process still has this one's environment.
    pollfd exec = {started[0], POLLIN, 0};
    char cError = 0;
    EXPECT_EQ(poll(&exec, 1, ChildProcess::DEFAULT_DEADLINE_MS), 1);
    // Zero bytes mean that the exec closed the write end; one byte is the child's error code.
    const bool bStarted = read(started[0], &cError, 1) == 0;
    close(started[0]);
    if (!bStarted)
    {
        // A too large environment is no test failure: the constructor returns without a link and
        // without setting m_bMade.
        EXPECT_EQ(cError, TOO_BIG) << "cannot start " << szProgram;
        return;
    }
    m_bMade = true;

    std::error_code error;
    std::filesystem::create_symlink("/proc/" + std::to_string(m_pid) + "/environ", DeviceFiles::HostPath(strDevicePath),
                                    error);
    EXPECT_FALSE(error) << error.message();
}

FileOfUntoldSize::~FileOfUntoldSize()
{
    // Closing comes first: cat exits at the end of its input, and waiting before that would hang.
    close(m_input);
    waitpid(m_pid, nullptr, 0);
}
