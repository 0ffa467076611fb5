#include "PhoneProcess.h"

#include <common/Locations.h>

#include <kva/Messaging.h>
#include <protocol/ScreenControlMessages.h>
#include <protocol/ThreadNames.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace
{

[[noreturn]] void BecomePhone(char** argv)
{
    // Its own session keeps Ctrl-C away from it: the simulator decides when it stops.
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);

    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Our standard output says only "ready", which scripts wait for; what the phone prints on its console goes beside
    // its warnings.
    dup2(STDERR_FILENO, STDOUT_FILENO);

    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(EXIT_FAILURE);
}

} // namespace

PhoneProcess::PhoneProcess(std::vector<std::string> arguments) : m_command(std::move(arguments))
{
    // phonectl presses keys and reads the screen through the channel that the option opens; the tests, the tour and
    // the bench all start the phone here.
    m_command.insert(m_command.begin(), {BuildPath("bin/phoneapp"), CONTROL_CHANNEL_OPTION});
    if (const char* pszEmulator = std::getenv("PHONE_EMULATOR"))
        m_command.insert(m_command.begin(), pszEmulator);

    // The phone's scripts look for its helper programs on the search path.
    const char* pszPath = std::getenv("PATH");
    setenv("PATH", (BuildPath("bin") + ":" + (pszPath != nullptr ? pszPath : "/usr/bin:/bin")).c_str(), 1);
}

bool PhoneProcess::Start()
{
    std::vector<char*> argv;
    for (std::string& strWord : m_command)
        argv.push_back(strWord.data());
    argv.push_back(nullptr);

    m_pid = fork();
    if (m_pid == 0)
        BecomePhone(argv.data());
    if (m_pid < 0)
        std::perror("phonesim: fork");
    return m_pid > 0;
}

void PhoneProcess::RequestQuit() const
{
    msgPostMsgToThread(msgThreadHandle(GUI_THREAD_NAME), TM_QUIT, 0, 0);
}

void PhoneProcess::Kill() const
{
    if (m_pid > 0)
        kill(m_pid, SIGKILL);
}

std::optional<bool> PhoneProcess::CollectExit()
{
    int nStatus = 0;
    if (m_pid <= 0 || waitpid(m_pid, &nStatus, WNOHANG) != m_pid)
        return std::nullopt;

    m_pid = -1;
    if (WIFSIGNALED(nStatus))
        std::fprintf(stderr, "phonesim: the phone died: %s\n", strsignal(WTERMSIG(nStatus)));
    else if (WEXITSTATUS(nStatus) != 0)
        std::fprintf(stderr, "phonesim: the phone ended with status %d\n", WEXITSTATUS(nStatus));
    return nStatus == 0;
}
