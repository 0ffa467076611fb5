#include "QueueSockets.h"

#include <kva/DeviceFiles.h>
#include <logsink/Log.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace KVA_MsgQueueHelper::QueueSockets
{
namespace
{

constexpr char QUEUE_FOLDER[] = "/var/run/queues";
constexpr size_t MAX_NAME_LENGTH = 63;

/// Goes through an open descriptor of the folder, since a device root may be longer than a socket address.
class Address
{
public:
    explicit Address(const std::string& strName)
        : m_folder(open(DeviceFiles::HostPath(QUEUE_FOLDER).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
        m_address.sun_family = AF_UNIX;
        std::snprintf(m_address.sun_path, sizeof m_address.sun_path, "/proc/self/fd/%d/%s", m_folder.Get(),
                      strName.c_str());
    }

    bool Bind(const chDescriptor& socket) const { return bind(socket.Get(), Raw(), sizeof m_address) == 0; }
    bool Connect(const chDescriptor& socket) const { return connect(socket.Get(), Raw(), sizeof m_address) == 0; }

private:
    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&m_address); }

    chDescriptor m_folder;
    sockaddr_un m_address{};
};

chDescriptor NewSocket()
{
    return chDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

chDescriptor Refuse(const std::string& strName, const char* pszReason)
{
    app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "queue \"%s\" %s", strName.c_str(), pszReason);
    return chDescriptor();
}

} // namespace

bool IsValidName(const std::string& strName)
{
    return !strName.empty() && strName.size() <= MAX_NAME_LENGTH && strName.front() != '.' &&
           strName.find('/') == std::string::npos && strName.find('\0') == std::string::npos;
}

chDescriptor Listen(const std::string& strName)
{
    if (!IsValidName(strName))
        return Refuse(strName, "has no valid name");
    if (!DeviceFiles::MakeFolders(QUEUE_FOLDER) || chmod(DeviceFiles::HostPath(QUEUE_FOLDER).c_str(), S_IRWXU) != 0)
        return Refuse(strName, "has no folder for its socket; is PHONE_ROOT set?");

    const DeviceFiles::FolderLock lock(QUEUE_FOLDER);
    if (Connect(strName))
        return Refuse(strName, "is in use");

    Unlink(strName);
    chDescriptor listener = NewSocket();
    if (!Address(strName).Bind(listener) || listen(listener.Get(), SOMAXCONN) != 0)
        return Refuse(strName, "cannot listen");
    return listener;
}

void Unlink(const std::string& strName)
{
    unlink((DeviceFiles::HostPath(QUEUE_FOLDER) + '/' + strName).c_str());
}

chDescriptor Connect(const std::string& strName)
{
    if (!IsValidName(strName))
        return chDescriptor();

    chDescriptor socket = NewSocket();
    if (!Address(strName).Connect(socket) || fcntl(socket.Get(), F_SETFL, 0) != 0)
        return chDescriptor();
    return socket;
}

std::vector<std::string> List()
{
    std::vector<std::string> names;
    DIR* pFolder = opendir(DeviceFiles::HostPath(QUEUE_FOLDER).c_str());
    if (pFolder == nullptr)
        return names;

    while (const dirent64* pEntry = readdir64(pFolder))
    {
        if (IsValidName(pEntry->d_name))
            names.emplace_back(pEntry->d_name);
    }
    closedir(pFolder);
    return names;
}

} // namespace KVA_MsgQueueHelper::QueueSockets
