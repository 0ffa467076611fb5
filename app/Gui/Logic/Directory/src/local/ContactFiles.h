// The formats of the group file, the contact file and the export. Any thread may call these.
#pragma once

#include <contacts/StoredContacts.h>

namespace NS_DIRECTORY
{

inline constexpr char CONTACT_DATA_FOLDER[] = "/config/data/";
inline constexpr char GROUP_FILE_NAME[] = "contact_group_list.xml";
inline constexpr char CONTACT_FILE_NAME[] = "contact_list.xml";

inline constexpr int DEFAULT_MAX_GROUPS = 50;
inline constexpr int DEFAULT_MAX_CONTACTS = 1000;
inline constexpr int DEFAULT_MAX_BLACKLISTED = 30;

/// The bits of the marker file.
inline constexpr int UPDATE_MARK_CONTACTS = 1;
inline constexpr int UPDATE_MARK_GROUPS = 2;

inline std::string ContactDataPath(const std::string& strFileName)
{
    return CONTACT_DATA_FOLDER + strFileName;
}

/// Every record, unchecked and in the file's order. Nothing when the file does not parse or has another root.
std::optional<StoredGroups> ReadGroupFile(const std::string& strPath);
std::optional<StoredContacts> ReadContactFile(const std::string& strPath);

/// An old file that cannot be read is kept under another name.
bool WriteGroupFile(const std::string& strPath, const StoredGroups& groups);
bool WriteContactFile(const std::string& strPath, const StoredContacts& contacts);

/// Both lists in one file, with groups by name and media by their real paths.
bool WriteExportFile(const std::string& strPath, const StoredGroups& groups, const StoredContacts& contacts);

} // namespace NS_DIRECTORY
