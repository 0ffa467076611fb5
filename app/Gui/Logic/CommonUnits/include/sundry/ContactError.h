#pragma once

// Why the last contact or group operation failed, and the text that the screens show for it.
// A search that a worker makes can fail too, so any thread may use these.

#include <string>

enum CONTACT_ERROR : int
{
    CONTACT_ERR_NONE = 0,
    CONTACT_ERR_GROUP_EXISTS = -1,
    CONTACT_ERR_CONTACT_EXISTS = -2,
    CONTACT_ERR_INVALID_GROUP_ID = -3,
    CONTACT_ERR_NO_SUCH_GROUP = -4,
    CONTACT_ERR_NO_SUCH_CONTACT = -5,
    CONTACT_ERR_GROUP_READ_ONLY = -6, ///< has no text
    CONTACT_ERR_CONTACTS_FULL = -7,
    CONTACT_ERR_BLACKLIST_FULL = -8,
    CONTACT_ERR_GROUPS_FULL = -9,
    CONTACT_ERR_NOT_LOCAL = -10,
    CONTACT_ERR_NOT_BLACK = -12,
    CONTACT_ERR_SYNCING = -13,
    CONTACT_ERR_NO_NETWORK = -14,
    CONTACT_ERR_NO_MEMORY = -50,
    CONTACT_ERR_ARGUMENTS = -100,
};

/// Records an error and returns the one before it.
int CommonUnits_SetErrorId(int nError);
/// The text of the recorded error; empty if it has none.
std::string CommonUnits_GetErrorInfo();
/// "Undefined Error!" for a number without a text.
std::string CommonUnits_RGetStringByErrorId(int nError);
