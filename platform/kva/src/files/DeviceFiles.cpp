/*
 * Reads, replaces, moves, deletes and lists files by device path, which HostPath() turns into a
 * host path for the system calls. New content first goes to a hidden temporary file beside its
 * target; Replace() then renames it over the target and CreateExclusive() links it in, so readers
 * find whole files. Publish() or FileRevision then lets caches know, which has to come after the
 * change itself. Abandoned temporaries are recognised by name alone, so the code that builds these
 * names and the code that tests them must agree.
 */
#include <kva/DeviceFiles.h>

#include <kva/FileRevision.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DeviceFiles
{
namespace
{

constexpr mode_t kPublicMode = 0644;
constexpr mode_t kPrivateMode = 0600;

std::optional<struct stat> Stat(std::string_view path)
{
    struct stat info = {};
    if (stat(HostPath(path).c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

int OpenFolder(std::string_view folder)
{
    return open(HostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Straight into the string, which starts at the size the file had and grows only when the file grew meanwhile, never
/// beyond `uMost`.
std::optional<std::string> ReadAll(int fd, size_t uExpected, size_t uMost)
{
    // For 0, `uMost - 1` below would wrap round.
    if (uMost == 0)
        return std::string();
    // The byte past the expected end shows that the file ends there without a second call.
    std::string strContent(std::min(uExpected, uMost - 1) + 1, '\0');
    size_t uFilled = 0;
    while (uFilled < uMost)
    {
        // Reached when the file outgrew its reported size: for 100 bytes the buffer has 101, and
        // once those are full it doubles to 202, or to `uMost` if that is less.
        if (uFilled == strContent.size())
            strContent.resize(std::min(2 * strContent.size(), uMost));
        const ssize_t nRead = TEMP_FAILURE_RETRY(read(fd, strContent.data() + uFilled, strContent.size() - uFilled));
        if (nRead < 0)
            return std::nullopt;
        if (nRead == 0)
            break;
        uFilled += static_cast<size_t>(nRead);
    }
    strContent.resize(uFilled);
    return strContent;
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty())
    {
        // write() may take only a part, so the rest goes round again. A result of 0 counts as
        // failure, or the loop might not end.
        const ssize_t nWritten = TEMP_FAILURE_RETRY(write(fd, content.data(), content.size()));
        if (nWritten <= 0)
            return false;
        content.remove_prefix(static_cast<size_t>(nWritten));
    }
    return true;
}

mode_t ModeFor(std::string_view path, Access access)
{
    if (access == Access::OwnerOnly)
        return kPrivateMode;
    // The target becomes a new file, so its present permissions must be carried over: 0755 stays
    // 0755, and a new name gets 0644.
    const auto info = Stat(path);
    return info ? info->st_mode & ACCESSPERMS : kPublicMode;
}

// A temporary file is named after its target, so that the target's owner can tell its own leftovers from anything
// else in the folder: ".<name>.new-" and the six letters or digits that mkostemp() puts in place of the X's.
constexpr char kTemporaryInfix[] = ".new-";
constexpr char kUniqueLetters[] = "XXXXXX";
constexpr size_t kUniqueLength = sizeof(kUniqueLetters) - 1;
constexpr std::string_view kLettersOfUniqueNames = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string_view NameOf(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

/// The pattern for mkostemp(). A name too long to carry its target's name gets the bare infix, which nobody removes.
std::string TemporaryName(std::string_view name)
{
    // The additions take 12 characters, so with a NAME_MAX of 255 names of up to 243 fit.
    const std::string strOwn = '.' + std::string(name) + kTemporaryInfix + kUniqueLetters;
    return strOwn.size() <= NAME_MAX ? strOwn : kTemporaryInfix + std::string(kUniqueLetters);
}

bool IsTemporaryOf(std::string_view candidate, std::string_view name)
{
    const std::string strPrefix = '.' + std::string(name) + kTemporaryInfix;
    if (candidate.size() != strPrefix.size() + kUniqueLength || !candidate.starts_with(strPrefix))
        return false;
    return candidate.find_first_not_of(kLettersOfUniqueNames, strPrefix.size()) == std::string_view::npos;
}

/// The name of the target that a temporary file is for; empty when the candidate is no temporary file.
std::string TargetOfTemporary(std::string_view candidate)
{
    constexpr size_t kInfixLength = sizeof(kTemporaryInfix) - 1;
    if (candidate.size() < 1 + kInfixLength + kUniqueLength || candidate.front() != '.')
        return {};
    // For ".a.ini.new-x7Kq2P", 17 - 1 - 5 - 6 leaves the 5 characters "a.ini". The infix and
    // letters were only counted here; the full test below checks them.
    const std::string strName(candidate.substr(1, candidate.size() - 1 - kInfixLength - kUniqueLength));
    return IsTemporaryOf(candidate, strName) ? strName : std::string();
}

/// Writes the content to a hidden file beside `path` and returns its host name, or "" with nothing left behind.
std::string WriteTemporary(std::string_view path, std::string_view content, Access access)
{
    const std::string strFolder = FolderOf(path);
    if (strFolder.empty())
        return {};

    // In the target's own folder, since rename() and link() do not work across file systems.
    // mkostemp() writes the final letters into this string.
    std::string strTemporary = HostPath(strFolder + '/' + TemporaryName(NameOf(Normalize(path))));
    const int fd = mkostemp(strTemporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {};

    // fsync() comes before the caller's rename or link, so that after a power cut the name does
    // not lead to content that was never stored.
    const bool bWritten = fchmod(fd, ModeFor(path, access)) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when writing failed.
    if (close(fd) == 0 && bWritten)
        return strTemporary;
    unlink(strTemporary.c_str());
    return {};
}

/// Tells the caches about a changed folder entry and makes the change last.
void Publish(std::string_view path)
{
    FileRevision(path).Advance();
    const int fd = OpenFolder(FolderOf(path));
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

bool Exists(std::string_view path)
{
    return Stat(path).has_value();
}

bool IsFile(std::string_view path)
{
    return Size(path).has_value();
}

bool IsFolder(std::string_view path)
{
    const auto info = Stat(path);
    return info && S_ISDIR(info->st_mode);
}

std::optional<uint64_t> Size(std::string_view path)
{
    const auto info = Stat(path);
    if (!info || !S_ISREG(info->st_mode))
        return std::nullopt;
    return static_cast<uint64_t>(info->st_size);
}

std::optional<std::string> Read(std::string_view path)
{
    return Read(path, std::numeric_limits<size_t>::max());
}

std::optional<std::string> Read(std::string_view path, size_t uMost)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int fd = open(HostPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;

    struct stat info = {};
    std::optional<std::string> content;
    // Asks the open descriptor, not the path, so that the file tested is the file read. A longer
    // file is cut at `uMost` without an error.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        content = ReadAll(fd, static_cast<size_t>(info.st_size), uMost);
    close(fd);
    return content;
}

bool Replace(std::string_view path, std::string_view content, Access access)
{
    const std::string strTemporary = WriteTemporary(path, content, access);
    if (strTemporary.empty())
        return false;

    // The entry changes in one step; a reader that has the old file open keeps the old content.
    if (rename(strTemporary.c_str(), HostPath(path).c_str()) != 0)
    {
        unlink(strTemporary.c_str());
        return false;
    }
    Publish(path);
    return true;
}

bool CreateExclusive(std::string_view path, std::string_view content, Access access)
{
    const std::string strTemporary = WriteTemporary(path, content, access);
    if (strTemporary.empty())
        return false;

    // Unlike rename(), link() fails when the name exists, so of several creators at once only one
    // succeeds. The temporary name is then just a second name for the same file and can go.
    const bool bCreated = link(strTemporary.c_str(), HostPath(path).c_str()) == 0;
    unlink(strTemporary.c_str());
    if (bCreated)
        Publish(path);
    return bCreated;
}

size_t RemoveLeftovers(std::string_view path)
{
    const std::string strPath = Normalize(path);
    const std::string_view name = NameOf(strPath);
    if (name.empty())
        return 0;

    const std::string strFolder = FolderOf(strPath);
    size_t uRemoved = 0;
    for (const std::string& strCandidate : List(strFolder, Kind::Files, ".*"))
    {
        // A temporary that a live writer is about to rename looks the same, so the caller must
        // keep writers out, or their store fails.
        if (IsTemporaryOf(strCandidate, name) && unlink(HostPath(strFolder + '/' + strCandidate).c_str()) == 0)
            ++uRemoved;
    }
    return uRemoved;
}

size_t RemoveLeftoversOfNames(std::string_view folder, const char* pszPattern)
{
    const std::string strFolder = Normalize(folder);
    size_t uRemoved = 0;
    for (const std::string& strCandidate : List(strFolder, Kind::Files, ".*"))
    {
        const std::string strTarget = TargetOfTemporary(strCandidate);
        // The pattern applies to the target's name: "*.ini" removes ".a.ini.new-x7Kq2P" but not
        // ".a.txt.new-x7Kq2P".
        if (!strTarget.empty() && fnmatch(pszPattern, strTarget.c_str(), FNM_PERIOD) == 0 &&
            unlink(HostPath(strFolder + '/' + strCandidate).c_str()) == 0)
            ++uRemoved;
    }
    return uRemoved;
}

bool Copy(std::string_view from, std::string_view to)
{
    const auto content = Read(from);
    return content && Replace(to, *content);
}

bool Rename(std::string_view from, std::string_view to)
{
    // Between file systems rename() gives EXDEV. The source is removed only after the copy is
    // stored, and folders fail here because Read() takes regular files only.
    if (rename(HostPath(from).c_str(), HostPath(to).c_str()) != 0)
        return errno == EXDEV && Copy(from, to) && Remove(from);

    // Moving a folder changes the path of everything in it, which the two revisions below do not
    // cover. `from` no longer exists, so `to` is asked.
    if (IsFolder(to))
        FileRevision::AdvanceAll();
    FileRevision(from).Advance();
    Publish(to);
    return true;
}

bool Remove(std::string_view path)
{
    if (Normalize(path) == "/" || std::remove(HostPath(path).c_str()) != 0)
        return false;
    Publish(path);
    return true;
}

bool RemoveTree(std::string_view path)
{
    const std::string strPath = Normalize(path);
    if (strPath.empty() || strPath == "/")
        return false;

    std::error_code error;
    std::filesystem::remove_all(HostPath(strPath), error);
    // Also after an error, as part of the tree may be gone by then. A missing path gives no error
    // and so counts as removed.
    FileRevision::AdvanceAll();
    return !error;
}

bool MakeFolders(std::string_view path)
{
    std::error_code error;
    std::filesystem::create_directories(HostPath(path), error);
    return IsFolder(path);
}

std::vector<std::string> List(std::string_view folder, Kind kind, const char* pszPattern)
{
    std::vector<std::string> names;
    DIR* pFolder = opendir(HostPath(folder).c_str());
    if (pFolder == nullptr)
        return names;

    while (const dirent* pEntry = readdir(pFolder))
    {
        const std::string strName = pEntry->d_name;
        // With FNM_PERIOD, "*" passes over names with a leading dot, temporaries among them; ".*"
        // finds them.
        if (strName == "." || strName == ".." || fnmatch(pszPattern, strName.c_str(), FNM_PERIOD) != 0)
            continue;

        const std::string strPath = std::string(folder) + "/" + strName;
        if (kind == Kind::Files ? IsFile(strPath) : IsFolder(strPath))
            names.push_back(strName);
    }
    closedir(pFolder);
    std::sort(names.begin(), names.end());
    return names;
}

FolderLock::FolderLock(std::string_view folder) : m_fd(OpenFolder(folder))
{
    // Waits for the present holder, in this or another process. Each object opens the folder anew,
    // so a thread that locks the same folder twice waits for itself for ever. A failure leaves -1,
    // meaning that nothing is locked.
    if (m_fd >= 0 && TEMP_FAILURE_RETRY(flock(m_fd, LOCK_EX)) != 0)
    {
        close(m_fd);
        m_fd = -1;
    }
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    flock(m_fd, LOCK_UN); // Closing is not enough while a forked child still has the descriptor.
    close(m_fd);
}

} // namespace DeviceFiles

bool KVA_MiscHelper::pathFileExist(const char* pszPath)
{
    return pszPath != nullptr && DeviceFiles::Exists(pszPath);
}

bool KVA_FileHelper::kvaWriteBinFile(const char* pszPath, const void* pData, size_t nSize)
{
    // Null with size 0 is accepted and writes an empty file.
    if (pszPath == nullptr || (pData == nullptr && nSize != 0))
        return false;
    return DeviceFiles::Replace(pszPath, std::string_view(static_cast<const char*>(pData), nSize));
}

// The destination comes first here, the source first in Copy().
bool KVA_SubClass::kvaCopyFile(const char* pszTo, const char* pszFrom)
{
    return pszTo != nullptr && pszFrom != nullptr && DeviceFiles::Copy(pszFrom, pszTo);
}
