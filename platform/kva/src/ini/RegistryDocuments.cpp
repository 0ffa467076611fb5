#include <kva/RegistryDocuments.h>

#include <kva/DeviceFiles.h>
#include <kva/FileRevision.h>

#include <KVALib/_chTrace.h>

#include <map>
#include <mutex>

#include <sys/stat.h>

namespace KVA_RegistryHelper
{
namespace
{

/// Shows edits that bypassed DeviceFiles. It cannot replace the revision: two quick writes can have one stamp.
struct FileStamp
{
    ino_t inode = 0;
    off_t nSize = 0;
    time_t tSeconds = 0;
    long nNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& strHostPath)
{
    struct stat info = {};
    if (stat(strHostPath.c_str(), &info) != 0)
        return {};
    return {info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

class CachedFile
{
public:
    explicit CachedFile(std::string_view file) : m_strFile(file), m_revision(file) {}

    std::shared_ptr<const iniDocument> Latest(const FileStamp& stamp)
    {
        if (m_pDocument != nullptr && m_revision.Current() == m_uLoadedRevision)
        {
            if (stamp == m_loadedStamp)
                return m_pDocument;
            m_revision.Advance(); // Edited by hand: tell the caches that only watch the revision.
        }

        m_uLoadedRevision = m_revision.Current();
        m_loadedStamp = stamp;
        m_pDocument = std::make_shared<const iniDocument>(DeviceFiles::Read(m_strFile).value_or(""));
        return m_pDocument;
    }

private:
    std::string m_strFile;
    DeviceFiles::FileRevision m_revision;
    uint32_t m_uLoadedRevision = 0;
    FileStamp m_loadedStamp;
    std::shared_ptr<const iniDocument> m_pDocument;
};

UpdateResult ReportFailure(std::string_view file)
{
    KVA_TRACE(("cannot update " + std::string(file)).c_str());
    return UpdateResult::Failed;
}

} // namespace

std::shared_ptr<const iniDocument> regDocumentManager::Snapshot(std::string_view file)
{
    static std::mutex s_mutex;
    static auto& s_byHostPath = *new std::map<std::string, CachedFile>; // Threads may outlive static objects.

    const std::string strHostPath = DeviceFiles::HostPath(file);
    const std::lock_guard lock(s_mutex);
    return s_byHostPath.try_emplace(strHostPath, file).first->second.Latest(StampOf(strHostPath));
}

UpdateResult regDocumentManager::Update(std::string_view file, const std::function<bool(iniDocument&)>& edit)
{
    const std::string strFolder = DeviceFiles::FolderOf(file);
    DeviceFiles::MakeFolders(strFolder);
    const DeviceFiles::FolderLock lock(strFolder);

    // A file that is there but cannot be read must not be replaced by the few items that we know.
    const auto text = DeviceFiles::Read(file);
    if (!lock.IsHeld() || (!text && DeviceFiles::Exists(file)))
        return ReportFailure(file);

    iniDocument document(text.value_or(""));
    if (!edit(document))
        return UpdateResult::Unchanged;
    return DeviceFiles::Replace(file, document.ToText()) ? UpdateResult::Stored : ReportFailure(file);
}

size_t regDocumentManager::RemoveLeftovers(std::string_view file)
{
    const DeviceFiles::FolderLock lock(DeviceFiles::FolderOf(file));
    return lock.IsHeld() ? DeviceFiles::RemoveLeftovers(file) : 0;
}

} // namespace KVA_RegistryHelper
