// Listing folders of the device. Both functions append in name order, skip hidden entries, and give false when
// the folder does not exist.
#pragma once

#include <list>
#include <string>
#include <string_view>

/// `filter` holds comma-separated name endings (".wav,.ogg"), matched without regard to case; empty takes all files.
/// Without `bFullPath` the entries are relative to the folder. `bRecursive` adds the files of sub-folders.
bool CommonAPI_FindFilesInDirectory(std::list<std::string>* pFiles, std::string_view folder, std::string_view filter,
                                    bool bFullPath, bool bRecursive = false);

bool CommonAPI_FindDirectoryInDirectory(std::list<std::string>* pFolders, std::string_view folder, bool bFullPath);

/// The two with one slash between them; just the name when the folder is empty.
std::string JoinPath(std::string_view folder, std::string_view name);
