#pragma once

namespace NS_DIRECTORY
{

/// The outcome of an import or export. The capacity check adds those of ContactImportVerdict.
enum XPORT_RESULT : int
{
    XPORT_DONE = 0, ///< contacts and groups that were refused are simply missing
    XPORT_FAILED = 1,
    XPORT_BUSY = 12, ///< the files are being reloaded
};

/// Imports the local contacts from a file of any of three formats, and exports them. A null or empty path means the
/// exchange file. GUI thread only.
class XPortFactory
{
public:
    /// A file that cannot be read, or with `bCheckCapacity` does not fit, changes nothing.
    static int ImportByPath(const char* pszPath, bool bKeepContacts, bool bKeepGroups, bool bCheckCapacity);
    static int ExportToPath(const char* pszPath);
};

} // namespace NS_DIRECTORY
