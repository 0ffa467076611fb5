// The sources of the combined search, each brought to one form. For the search thread.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace NS_SS
{

inline constexpr size_t kNumbersPerEntry = 3;
using Numbers = std::array<std::string_view, kNumbersPerEntry>;

/// One entry of a source as the combined search keeps it, whatever the source's own record, whose texts it points
/// into. Only the numbers that were given are filled; the rest stay empty.
struct EntryData
{
    std::string_view name{};
    Numbers numbers{};
    /// The name as typed on the keypad, for a keypad key only: a key that extends one with letters holds letters
    /// too, so no later narrowing of such a search looks at the digits.
    std::string strKeyDigits{};
};

/// One number of one entry, which stays with the source's results as long as the hit.
struct ItemData
{
    const EntryData* pEntry = nullptr;
    size_t uNumber = 0;

    std::string_view Name() const { return pEntry->name; }
    std::string_view Number() const { return pEntry->numbers[uNumber]; }
    bool IsValid() const { return !Name().empty() || !Number().empty(); }
    /// A keypad key is looked for in every number of the entry, so that it keeps each of them listed, and in the
    /// name's keypad digits; a key with letters only in the name.
    bool Matches(std::string_view key, bool bKeypad) const;
};

/// What a source finds: the source's own records, which stay whole, the entries that point into them, and the hits.
/// The entries are kept in blocks that never grow beyond the room they were made with, so that they stay in place
/// and the hits of an entry copy none of its texts.
struct SourceHits
{
    std::vector<std::shared_ptr<const void>> records{};
    std::list<std::vector<EntryData>> entries{};
    std::vector<ItemData> hits{};

    /// Spells the name in keypad digits only when asked to.
    EntryData& AddEntry(std::string_view name, const Numbers& numbers, bool bKeypad);
    /// For a record that the source made for this search; the entries point into it.
    template <class Record>
    Record& Keep(std::shared_ptr<Record> pRecord)
    {
        Record& record = *pRecord;
        records.push_back(std::move(pRecord));
        return record;
    }
};

/// The one source that answers later.
inline constexpr char SOURCE_LDAP[] = "ldap_search";

/// Appends the hits of a key in lower case; false when the source could not be searched.
using SourceSearch = bool (*)(const std::string& strKey, SourceHits& found);

/// Null for LDAP and for an id that names nothing.
SourceSearch FindSourceSearch(std::string_view id);

/// Makes the local contacts and the call log forget their own last searches.
void ResetSourceCaches();

} // namespace NS_SS
