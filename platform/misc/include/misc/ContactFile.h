// A look into a contact file before it is imported.
#pragma once

enum ContactFileType
{
    CFT_UNKNOWN = -1,
    CFT_PEMRA = 0, ///< <contactData> with the groups in <groupinfo> and "sDisplayName" on each contact
    CFT_KAPPA = 1, ///< <contactData> with each contact inside its <group sGroupName="...">
    CFT_SIGMA = 2, ///< <root_group> and <root_contact>, at the top or inside <qm_contact>
};

enum ContactImportVerdict
{
    CIV_ACCEPTED = 0,
    CIV_UNKNOWN_FORMAT = 1,
    CIV_TOO_MANY_GROUPS = 2,
    CIV_TOO_MANY_CONTACTS = 3,
    CIV_TOO_MANY_BLACKLISTED = 4,
};

ContactFileType CommonAPI_ParseContactFileType(const char* pszPath);

/// Whether an empty phone could hold the whole file. `nMaxGroups` includes the two fixed groups; `nMaxContacts` does
/// not include the blacklist. Contacts without a name, which an import skips, do not count.
ContactImportVerdict CommonAPI_CanContactFileImported(const char* pszPath, int nMaxGroups, int nMaxContacts,
                                                      int nMaxBlacklist);
