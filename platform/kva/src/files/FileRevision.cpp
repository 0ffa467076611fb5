#include <kva/FileRevision.h>

#include <kva/DeviceFiles.h>
#include <kva/IpcObjectFrame.h>

#include <array>
#include <map>
#include <mutex>

namespace DeviceFiles
{
namespace
{

constexpr char kCountersFile[] = "/run/file-revisions";
constexpr size_t kCounterCount = 1024;

using Counters = std::array<std::atomic<uint32_t>, kCounterCount>;
static_assert(std::atomic<uint32_t>::is_always_lock_free, "the counters are shared between processes");

struct Mapping
{
    KVA_BaseHelper::ipcObjectFrame<Counters> frame{kCountersFile};
    Counters* pCounters = frame.getObject();
};

/// The counters of the current device root. They stay mapped to the end, since threads may outlive static objects.
Counters& SharedCounters()
{
    static std::mutex s_mutex;
    static auto& s_byRoot = *new std::map<std::string, Mapping>;
    static Counters s_processOnly; // On a read-only root we still notice our own changes.

    const std::lock_guard lock(s_mutex);
    Counters* pCounters = s_byRoot[Root()].pCounters;
    return pCounters != nullptr ? *pCounters : s_processOnly;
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
