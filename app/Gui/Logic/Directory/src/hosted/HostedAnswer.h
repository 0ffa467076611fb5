#pragma once

#include "HostedEntries.h"

#include <optional>

namespace NS_DIRECTORY
{

/// One page of a directory, as the server sent it.
struct HostedAnswer
{
    EntryList entries;
    std::string strNumberOfRecords; ///< both counters are empty when the server left them out
    std::string strTotalAvailableRecords;
    bool bCut = false; ///< the page held more entries than were read
};

/// Reads no more than `uRoom` entries. Nothing when the file is missing or holds no directory of a known kind.
std::optional<HostedAnswer> ReadHostedAnswer(const std::string& strPath, size_t uRoom);
/// A group has a handful of custom directories; the names are kept in the settings and each one in use is a list.
inline constexpr size_t kMaxCustomDirectories = 100;

/// The names in the server's list of custom directories, each once, the first kMaxCustomDirectories of them. Nothing
/// when the file holds no such list.
std::optional<std::list<std::string>> ReadCustomDirectoryNames(const std::string& strPath);

} // namespace NS_DIRECTORY
