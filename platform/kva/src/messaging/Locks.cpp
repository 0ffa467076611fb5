#include <kva/Locks.h>

#include "QueueSockets.h"

#include <kva/DeviceFiles.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace KVA_BaseHelper
{
namespace
{

constexpr char LOCK_FOLDER[] = "/var/run/locks";

bool LockFile(int nFile, bool bWait)
{
    while (flock(nFile, bWait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0)
    {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

chMutex::~chMutex()
{
    if (m_nFile >= 0)
        close(m_nFile);
    pthread_mutex_destroy(&m_mutex);
}

bool chMutex::OpenMutex(std::string_view name)
{
    const std::string strName(name);
    if (m_nFile >= 0 || !KVA_MsgQueueHelper::QueueSockets::IsValidName(strName) ||
        !DeviceFiles::MakeFolders(LOCK_FOLDER))
        return false;

    const std::string strPath = DeviceFiles::HostPath(LOCK_FOLDER) + '/' + strName;
    m_nFile = open(strPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return m_nFile >= 0;
}

bool chMutex::Lock(int nWait)
{
    const bool bWait = nWait == WAIT_FOREVER;
    if ((bWait ? pthread_mutex_lock(&m_mutex) : pthread_mutex_trylock(&m_mutex)) != 0)
        return false;

    if (m_nDepth == 0 && m_nFile >= 0 && !LockFile(m_nFile, bWait))
    {
        pthread_mutex_unlock(&m_mutex);
        return false;
    }
    ++m_nDepth;
    return true;
}

void chMutex::Unlock()
{
    if (--m_nDepth == 0 && m_nFile >= 0)
        flock(m_nFile, LOCK_UN);
    pthread_mutex_unlock(&m_mutex);
}

} // namespace KVA_BaseHelper
