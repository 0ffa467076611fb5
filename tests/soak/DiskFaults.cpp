/*
 * Defines the C library's functions for writing, syncing and renaming anew, so that calls linked
 * to them pass through here first. Unarmed, they go on to the kernel. Once armed, calls that count
 * as steps lower a shared counter, and when it falls below 0 they fail or kill the process.
 */
#include "DiskFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace
{

std::atomic<bool> g_bArmed = false;
std::atomic<bool> g_bKills = false;
std::atomic<int> g_nStepsLeft = 0;

bool IsSavedFile(int fd)
{
    struct stat info = {};
    return g_bArmed && fd > STDERR_FILENO && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool IsStepFaulty()
{
    // With nStep 2 the counter goes 1, 0, -1: steps 0 and 1 pass, and step 2 is the first to fail.
    return g_bArmed && --g_nStepsLeft < 0;
}

int Strike()
{
    if (g_bKills)
        raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

} // namespace

void DiskFaults::Arm(Kind eKind, int nStep)
{
    g_bKills = eKind == Kind::Kill;
    g_nStepsLeft = nStep;
    // Set last, so that no other thread can see the faults armed with the kind or count still
    // unset.
    g_bArmed = true;
}

extern "C" ssize_t write(int fd, const void* pData, size_t nSize)
{
    // The file is checked first, so that output to a terminal, pipe or socket uses up no step.
    if (!IsSavedFile(fd) || !IsStepFaulty())
        return syscall(SYS_write, fd, pData, nSize);
    syscall(SYS_write, fd, pData, nSize / 2);
    return Strike();
}

extern "C" int fsync(int fd)
{
    // A folder is synced after the rename: too late for an error to undo the save, but a moment to die in.
    const bool bIsStep = g_bKills || IsSavedFile(fd);
    return bIsStep && IsStepFaulty() ? Strike() : static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* pszFrom, const char* pszTo) noexcept
{
    return IsStepFaulty() ? Strike() : renameat(AT_FDCWD, pszFrom, AT_FDCWD, pszTo);
}
