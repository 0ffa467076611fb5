#include "ProvisioningProgram.h"

#include "ZeroLog.h"

#include <kva/Clock.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <protocol/ThreadNames.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace
{

constexpr char PROGRAM_PATH[] = "/boot/bin/plemix.bin";
constexpr int PROGRAM_POLL_MS = 100;
constexpr int PROGRAM_PATIENCE_MS = 10'000;

/// The child in between ends at once. That hands the program to init, which collects it when it quits.
void RunDetached(std::string strProgram)
{
    char* const argv[] = {strProgram.data(), nullptr};
    const pid_t child = fork();
    if (child == 0)
    {
        if (fork() == 0)
        {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execv(argv[0], argv);
        }
        _exit(EXIT_SUCCESS);
    }
    while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR)
    {
    }
}

} // namespace

bool IsProvisioningRunning()
{
    return static_cast<bool>(msgGetThreadByName(PROVISION_THREAD_NAME));
}

bool StartProvisioning()
{
    RunDetached(DeviceFiles::HostPath(PROGRAM_PATH));
    for (int nWaitedMs = 0; !IsProvisioningRunning(); nWaitedMs += PROGRAM_POLL_MS)
    {
        if (nWaitedMs > PROGRAM_PATIENCE_MS)
        {
            ZERO_WARN("%s did not start\n", PROGRAM_PATH);
            return false;
        }
        kvaSleep(PROGRAM_POLL_MS);
    }
    return true;
}
