#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The phone's file system. Every function takes device paths ("/config/...", "/tmp/...") and puts $PHONE_ROOT in
/// front at the moment of opening. All of them may be called on any thread.
namespace DeviceFiles
{

/// Who may read a file that is being created.
enum class Access
{
    Everyone,
    OwnerOnly
};

enum class Kind
{
    Files,
    Folders
};

/// The host folder that stands for "/": $PHONE_ROOT without a trailing slash, empty on the phone itself.
std::string Root();

/// Why the root is no phone's, in words that name the root and PHONE_ROOT; "" when it holds a phone's image. A program
/// of the phone refuses such a root, a desktop's own '/' or a build folder in place of the root inside it, before it
/// makes its folders and files there. Nothing inside the image is asked for: the factory settings, for one, may be
/// left out, since each of their items has a default.
std::string NoPhoneImageReason();

/// The shortest absolute spelling of a path. ".." stops at "/", and a relative path starts there.
/// An empty path, or one with a zero byte in it, gives "".
std::string Normalize(std::string_view path);

/// The name to hand to an outside library that opens the file by itself. Never store or show it.
/// It is "" for a path that Normalize() refuses, so opening it fails.
std::string HostPath(std::string_view path);

/// "/a/b/c.txt" gives "/a/b".
std::string FolderOf(std::string_view path);

/// True for a file or a folder.
bool Exists(std::string_view path);
bool IsFile(std::string_view path);
bool IsFolder(std::string_view path);

/// Nothing when the path is no regular file.
std::optional<uint64_t> Size(std::string_view path);

/// The whole content; nothing when the path is no regular file or cannot be read.
std::optional<std::string> Read(std::string_view path);
/// As Read(), but no more than the first `uMost` bytes, however large the file is or grows while it is read. Ask for
/// one byte more than a bound to tell a file that exceeds it.
std::optional<std::string> Read(std::string_view path, size_t uMost);

/// Gives the file this content in one step that survives a power cut. On failure the old file stays whole.
/// The folder must exist. A file that was private stays private.
bool Replace(std::string_view path, std::string_view content, Access access = Access::Everyone);

/// As Replace(), but fails when the name is taken. Of several callers that race, exactly one succeeds.
bool CreateExclusive(std::string_view path, std::string_view content = {}, Access access = Access::Everyone);

/// Deletes the temporary files that Replace() or CreateExclusive() of this path left beside it when the process died
/// in the middle; nothing else. A save of the same path that runs meanwhile loses its file and fails, so only the
/// path's owner calls this, at its start, or under the lock that its writers hold. Gives how many it deleted.
size_t RemoveLeftovers(std::string_view path);
/// The same for every file of `folder` whose name matches the shell pattern, whether or not the file itself is there:
/// for an owner of files of many names, such as one for each call.
size_t RemoveLeftoversOfNames(std::string_view folder, const char* pszPattern);

/// Replaces `to` by the content of `from`.
bool Copy(std::string_view from, std::string_view to);

/// Moves a file or folder, replacing a file at `to`. Files also move between file systems.
bool Rename(std::string_view from, std::string_view to);

/// Deletes a file or an empty folder. False when there was none.
bool Remove(std::string_view path);

/// Deletes a folder with all that it holds; "/" is refused. True when nothing is left at the path.
bool RemoveTree(std::string_view path);

/// Creates a folder and those above it. True when it exists afterwards.
bool MakeFolders(std::string_view path);

/// The bare names in a folder that match a shell pattern, sorted. Names that start with a dot need a pattern that does.
std::vector<std::string> List(std::string_view folder, Kind kind = Kind::Files, const char* pszPattern = "*");

/// Holds a folder against every other FolderLock on it, in this process or another, for a read-modify-write of a file
/// in it. Not recursive.
class FolderLock
{
public:
    explicit FolderLock(std::string_view folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when the folder cannot be opened.
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace DeviceFiles

namespace KVA_MiscHelper
{
/// True when a file or folder exists at the device path.
bool pathFileExist(const char* pszPath);

/// What follows the last '/', inside the caller's text.
const char* pathGetFileNamePos(const char* pszPath);
} // namespace KVA_MiscHelper

namespace KVA_FileHelper
{
/// Replaces the file by exactly these bytes.
bool kvaWriteBinFile(const char* pszPath, const void* pData, size_t nSize);
} // namespace KVA_FileHelper

namespace KVA_SubClass
{
/// Copies a file. Mind the order: the destination comes first.
bool kvaCopyFile(const char* pszTo, const char* pszFrom);
} // namespace KVA_SubClass

using KVA_FileHelper::kvaWriteBinFile;
using KVA_MiscHelper::pathFileExist;
using KVA_MiscHelper::pathGetFileNamePos;
using KVA_SubClass::kvaCopyFile;
