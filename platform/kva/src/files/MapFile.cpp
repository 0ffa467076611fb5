#include <kva/IpcObjectFrame.h>

#include <kva/DeviceFiles.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace KVA_BaseHelper
{

chMapFile::chMapFile(std::string_view path, size_t nSize) : m_nSize(nSize)
{
    DeviceFiles::MakeFolders(DeviceFiles::FolderOf(path));
    const int fd = open(DeviceFiles::HostPath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;

    if (ftruncate(fd, static_cast<off_t>(nSize)) == 0)
    {
        void* pAddress = mmap(nullptr, nSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        m_pAddress = pAddress != MAP_FAILED ? pAddress : nullptr;
    }
    close(fd);
}

chMapFile::~chMapFile()
{
    if (m_pAddress != nullptr)
        munmap(m_pAddress, m_nSize);
}

} // namespace KVA_BaseHelper
