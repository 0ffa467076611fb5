// The local contacts and groups as the model keeps them.
#pragma once

#include <contacts/ContactData.h>

#include <vector>

namespace NS_DIRECTORY
{

struct StoredContact
{
    std::string m_strDisplayName{}; ///< the key: unique without regard to case
    std::string m_strOfficeNumber{};
    std::string m_strMobileNumber{};
    std::string m_strOtherNumber{};
    std::string m_strRing{}; ///< a real path, like the photo; the files hold aliases
    std::string m_strPhoto{};
    std::string m_strNameIndex{}; ///< the name in keypad digits
    int m_nLine = 0;
    int m_nSelectedPhoto = 0;
    int m_nGroupId = -1;
    bool m_bFavorate = false;

    bool IsBlack() const { return m_nGroupId == GROUP_ID_BLACKLIST; }
    /// "All Contacts" shows everybody who is not blacklisted.
    bool IsListedIn(int nGroupId) const
    {
        return nGroupId == GROUP_ID_ALL_CONTACTS ? !IsBlack() : m_nGroupId == nGroupId;
    }
    /// Byte for byte. Nobody has the empty number.
    bool HasNumber(const std::string& strNumber) const
    {
        return !strNumber.empty() &&
               (strNumber == m_strMobileNumber || strNumber == m_strOfficeNumber || strNumber == m_strOtherNumber);
    }

    bool operator==(const StoredContact&) const = default;
    void Reset() { *this = {}; }
};

/// The fields that hold a contact's numbers.
inline constexpr std::string StoredContact::*CONTACT_NUMBER_FIELDS[] = {
    &StoredContact::m_strOfficeNumber, &StoredContact::m_strMobileNumber, &StoredContact::m_strOtherNumber};

struct StoredGroup
{
    int m_nId = -1;
    std::string m_strDisplayName{};
    std::string m_strRing{};
    bool m_bReadOnly = false; ///< only kept for the file; the id decides what may be removed

    void Reset() { *this = {}; }
};

/// In the order of their names, without regard to case.
using StoredContacts = std::vector<StoredContact>;
/// "All Contacts", the user's groups in the order of their names, "Blacklist".
using StoredGroups = std::vector<StoredGroup>;

} // namespace NS_DIRECTORY
