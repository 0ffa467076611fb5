// The sources of the combined search, each brought to one form. For the search thread.
#pragma once

#include <list>
#include <string>
#include <string_view>

namespace NS_SS
{

/// One number of one entry.
struct ItemData
{
    std::string strName{};
    std::string strNumber{};
    std::string strOtherNumber1{}; ///< a key that is found in the entry's other numbers keeps this one listed too
    std::string strOtherNumber2{};
    std::string strKeyDigits{}; ///< the name as typed on the keypad

    bool IsValid() const { return !strName.empty() || !strNumber.empty(); }
    bool Matches(const std::string& strKey, bool bKeypad) const;
};

/// The one source that answers later.
inline constexpr char SOURCE_LDAP[] = "ldap_search";

/// Appends the hits of a key in lower case; false when the source could not be searched.
using SourceSearch = bool (*)(const std::string& strKey, std::list<ItemData>& hits);

/// Null for LDAP and for an id that names nothing.
SourceSearch FindSourceSearch(std::string_view id);

/// Makes the local contacts and the call log forget their own last searches.
void ResetSourceCaches();

} // namespace NS_SS
