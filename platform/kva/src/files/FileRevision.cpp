#include <kva/FileRevision.h>

#include <kva/DeviceFiles.h>

#include <array>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace DeviceFiles
{
namespace
{

constexpr char kCountersFile[] = "/run/file-revisions";
constexpr size_t kCounterCount = 1024;

using Counters = std::array<std::atomic<uint32_t>, kCounterCount>;
static_assert(std::atomic<uint32_t>::is_always_lock_free, "the counters are shared between processes");

Counters* MapCounters()
{
    MakeFolders(FolderOf(kCountersFile));
    const int fd = open(HostPath(kCountersFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;

    void* pMemory = MAP_FAILED;
    if (ftruncate(fd, sizeof(Counters)) == 0)
        pMemory = mmap(nullptr, sizeof(Counters), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return pMemory == MAP_FAILED ? nullptr : static_cast<Counters*>(pMemory);
}

/// The counters of the current device root. They stay mapped to the end, since threads may outlive static objects.
Counters& SharedCounters()
{
    static std::mutex s_mutex;
    static auto& s_byRoot = *new std::map<std::string, Counters*>;
    static Counters s_processOnly; // On a read-only root we still notice our own changes.

    const std::lock_guard lock(s_mutex);
    Counters*& pCounters = s_byRoot[Root()];
    if (pCounters == nullptr)
        pCounters = MapCounters();
    if (pCounters == nullptr)
        pCounters = &s_processOnly;
    return *pCounters;
}

/// FNV-1a: unlike std::hash, it is the same in every program that shares the counters.
uint32_t HashPath(std::string_view path)
{
    uint32_t uHash = 2166136261U;
    for (const char ch : path)
        uHash = (uHash ^ static_cast<uint8_t>(ch)) * 16777619U;
    return uHash;
}

} // namespace

FileRevision::FileRevision(std::string_view path)
    : m_pCounter(&SharedCounters()[HashPath(Normalize(path)) % kCounterCount])
{
}

void FileRevision::AdvanceAll()
{
    for (std::atomic<uint32_t>& counter : SharedCounters())
        counter.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace DeviceFiles
