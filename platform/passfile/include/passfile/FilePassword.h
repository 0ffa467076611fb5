#pragma once

#include <string>
#include <vector>

/// The logins of the phone's web server and of its protected menus.
inline constexpr char WEB_PASSWORD_FILE[] = "/config/data/htpasswd";

/// A private copy of a password file: one "user:hash" line for each user, the hash being a salted one of crypt(3).
/// A user whose hash is "!" has no usable password.
class filePassword
{
public:
    /// Takes a device path. A file that cannot be read has no users.
    explicit filePassword(const char* pszPath);

    bool IsRightUserPassword(const char* pszUser, const char* pszPassword) const;

    /// Adds the user if need be. False, and no change, for a name that the file cannot hold or a password that cannot
    /// be hashed.
    bool SetUserPassword(const char* pszUser, const char* pszPassword);

    /// Only its owner may read the file.
    bool SaveToFile(const char* pszPath) const;

private:
    struct Entry
    {
        std::string strUser;
        std::string strHash;
    };

    std::vector<Entry> m_entries;
};
