#include <kva/RegistryMonitor.h>

#include <kva/DeviceFiles.h>
#include <kva/RegistryDocuments.h>
#include <kva/Thread.h>

#include <atomic>
#include <climits>
#include <list>
#include <map>

#include <sys/inotify.h>
#include <unistd.h>

namespace KVA_RegistryHelper
{
namespace
{

// Files are replaced by renaming, so it is their folder that is watched.
constexpr uint32_t kFolderEvents = IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE | IN_DELETE;

using Items = std::map<std::string, std::string>;

Items ReadItems(std::string_view file, std::string_view sectionName)
{
    Items items;
    const auto pDocument = regDocumentManager::Snapshot(file);
    for (const iniDocument::Section& section : pDocument->Sections())
    {
        if (!iniDocument::IsSameName(section.strName, sectionName))
            continue;
        for (const iniDocument::Line& line : section.lines)
        {
            if (!line.strKey.empty())
                items.emplace(line.strKey, line.strValue);
        }
    }
    return items;
}

} // namespace

/// Shared with the thread's event loop, which may hold it longer than the monitor does.
class chRegistryMonitor::Watcher
{
public:
    explicit Watcher(chThreadLocal* pThread) : m_pThread(pThread), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    ~Watcher()
    {
        if (m_fd >= 0)
            close(m_fd);
    }

    int Descriptor() const { return m_fd; }

    bool Add(std::string_view file, std::string_view section, std::function<void()> onChange)
    {
        const std::string strFolder = DeviceFiles::FolderOf(file);
        if (!DeviceFiles::MakeFolders(strFolder) ||
            inotify_add_watch(m_fd, DeviceFiles::HostPath(strFolder).c_str(), kFolderEvents) < 0)
            return false;

        m_sections.push_back({std::string(file), std::string(section), ReadItems(file, section), std::move(onChange)});
        return true;
    }

    void OnReadable()
    {
        // The events only wake us: comparing the items tells what changed, also after the kernel dropped some.
        char events[sizeof(inotify_event) + NAME_MAX + 1];
        while (read(m_fd, events, sizeof(events)) > 0)
        {
        }

        for (WatchedSection& watched : m_sections)
        {
            Items items = ReadItems(watched.strFile, watched.strSection);
            if (m_bStopped || items == watched.items)
                continue;
            watched.items = std::move(items);
            watched.onChange();
        }
    }

    void Stop()
    {
        m_bStopped = true;
        if (msgGetCurrentThreadObject() == m_pThread)
            m_pThread->UnwatchDescriptor(m_fd);
    }

private:
    struct WatchedSection
    {
        std::string strFile;
        std::string strSection;
        Items items;
        std::function<void()> onChange;
    };

    chThreadLocal* const m_pThread;
    const int m_fd;
    std::atomic<bool> m_bStopped = false;
    std::list<WatchedSection> m_sections; ///< A list, since a callback may add to it.
};

chRegistryMonitor::chRegistryMonitor() = default;

chRegistryMonitor::~chRegistryMonitor()
{
    if (m_pWatcher != nullptr)
        m_pWatcher->Stop();
}

bool chRegistryMonitor::MonitorSection(std::string_view file, std::string_view section, std::function<void()> onChange)
{
    if (m_pWatcher == nullptr)
    {
        chThreadLocal* pThread = msgGetCurrentThreadObject();
        if (pThread == nullptr)
            return false;

        const auto pWatcher = std::make_shared<Watcher>(pThread);
        // The copy keeps the watcher alive through a callback that destroys the monitor.
        const auto onReadable = [pWatcher] { std::shared_ptr<Watcher>(pWatcher)->OnReadable(); };
        if (pWatcher->Descriptor() < 0 || !pThread->WatchDescriptor(pWatcher->Descriptor(), onReadable))
            return false;
        m_pWatcher = pWatcher;
    }
    return m_pWatcher->Add(file, section, std::move(onChange));
}

} // namespace KVA_RegistryHelper
