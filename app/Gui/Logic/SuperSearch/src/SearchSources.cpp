/*
 * Asks the local contacts, the remote phone books, the hosted directory and the call log for a key
 * and brings their differing records to one form. FindSourceSearch picks one of four functions by
 * id; each lets a model fill a record list held by SourceHits, then adds entries whose views point
 * into that list. Hits point at entries and entries at records, so the three have to travel
 * together. ItemData::Matches later repeats the test on kept hits when a key is extended.
 */
#include "SearchSources.h"

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactGeneralModel.h>
#include <contacts/ContactRemoteModel.h>
#include <history/CallLogApi.h>
#include <history/SearchData.h>
#include <misc/Text.h>
#include <sundry/CommonUnits.h>

#include <algorithm>

namespace NS_SS
{
namespace
{

constexpr int kEveryRemoteSource = -1;
constexpr size_t kEntriesPerBlock = 256;

/// One hit for each number that is not empty, in the order given.
void AppendEntry(std::string_view name, const Numbers& numbers, bool bKeypad, SourceHits& found)
{
    const EntryData& entry = found.AddEntry(name, numbers, bKeypad);
    for (size_t i = 0; i < kNumbersPerEntry; ++i)
    {
        // The hit remembers the slot, not a running count: numbers {"201", "", "555"} give two
        // hits, with uNumber 0 and 2.
        if (!entry.numbers[i].empty())
            found.hits.push_back({&entry, i});
    }
}

bool SearchLocalContacts(const std::string& strKey, SourceHits& found)
{
    // Held before it is filled and left alone afterwards, since the entries keep views of its
    // strings. Changing or freeing the list would leave them dangling.
    auto& contacts = found.Keep(std::make_shared<ContactGeneralSearchItemListData>());
    const bool bSearched =
        NS_DIRECTORY::CContactGeneralModel::GetInstance()->SearchWithMutlNumber(&contacts, ALL_CONTACTS_ACTION, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(contacts.m_listData.size());
    for (const ContactGeneralItemData& contact : contacts.m_listData)
    {
        if (!contact.m_strDisplayName.empty())
            AppendEntry(contact.m_strDisplayName,
                        {contact.m_strOfficeNumber, contact.m_strMobileNumber, contact.m_strOtherNumber}, bKeypad,
                        found);
    }
    return bSearched;
}

/// The first three numbers of an entry; any missing one is empty.
Numbers FirstNumbers(const std::vector<std::string>& vecNumber)
{
    // Five numbers give the first three, a single one leaves two empty views. The views refer to
    // the strings of the vector passed in, so that vector must outlive the entry.
    Numbers numbers;
    std::copy_n(vecNumber.begin(), std::min(vecNumber.size(), kNumbersPerEntry), numbers.begin());
    return numbers;
}

bool SearchRemoteBooks(const std::string& strKey, SourceHits& found)
{
    auto& entries = found.Keep(std::make_shared<RemoteSearchListData>());
    entries.strKey = strKey;
    const bool bSearched =
        NS_DIRECTORY::CContactRemoteModel::GetInstance()->Search(&entries, kEveryRemoteSource, true) != 0;
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(entries.listResult.size());
    // Unlike the other sources, an entry without a name is kept here, and its numbers are still
    // listed.
    for (const RemoteSearchItemData& entry : entries.listResult)
        AppendEntry(entry.strName, FirstNumbers(entry.vecNumber), bKeypad, found);
    return bSearched;
}

bool SearchHostedDirectory(const std::string& strKey, SourceHits& found)
{
    auto& entries = found.Keep(std::make_shared<ContactBroadSoftListData>());
    const bool bSearched =
        NS_DIRECTORY::CContactBroadSoftModel::GetInstance()->Search(&entries, kHostedAllContacts, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(entries.listItem.size());
    for (const ContactBroadSoftItemData& entry : entries.listItem)
    {
        if (!entry.strName.empty())
            AppendEntry(entry.strName, {entry.strNumber, entry.strMobile, entry.strExtension}, bKeypad, found);
    }
    return bSearched;
}

/// One hit for each call with a name, even one without a number.
bool SearchCallLog(const std::string& strKey, SourceHits& found)
{
    auto& calls = found.Keep(std::make_shared<CallLogSearchListData>());
    const bool bSearched = CallLog_Search(&calls, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(calls.listItem.size());
    for (const CallLogSearchData& call : calls.listItem)
    {
        // The hit's uNumber keeps its default of 0, the one slot filled here. AppendEntry would
        // drop a call whose number is empty.
        if (!call.strName.empty())
            found.hits.push_back({&found.AddEntry(call.strName, {call.strNumber}, bKeypad)});
    }
    return bSearched;
}

constexpr std::pair<std::string_view, SourceSearch> kSourceSearches[] = {
    {"local_directory_search", SearchLocalContacts},
    {"remote_directory_search", SearchRemoteBooks},
    {"BroadSoft_directory_search", SearchHostedDirectory},
    {"calllog_search", SearchCallLog},
};

} // namespace

EntryData& SourceHits::AddEntry(std::string_view name, const Numbers& numbers, bool bKeypad)
{
    // A full block is never extended, because growing it would move its entries and break the
    // pointers in the hits. Each block has room for at least 256 entries; the next one after that
    // opens a new block.
    if (entries.empty() || entries.back().size() == entries.back().capacity())
        entries.emplace_back().reserve(kEntriesPerBlock);
    EntryData& entry = entries.back().emplace_back(EntryData{.name = name, .numbers = numbers});
    if (bKeypad)
        entry.strKeyDigits = CommonUnits_ToKeyString(std::string(name));
    return entry;
}

bool ItemData::Matches(std::string_view key, bool bKeypad) const
{
    if (!bKeypad)
        return CommonAPI_StringMatch(Name(), key);

    // Leading plus signs are skipped, so "+4930" is compared as "4930". For an empty number, or
    // one of plus signs alone, find_first_not_of gives npos; the minimum turns that into the size,
    // and substr yields an empty view instead of throwing.
    const auto inNumber = [&](std::string_view number) {
        return CommonAPI_StringMatch(number.substr(std::min(number.find_first_not_of('+'), number.size())), key);
    };
    return std::ranges::any_of(pEntry->numbers, inNumber) || CommonAPI_StringMatch(pEntry->strKeyDigits, key);
}

SourceSearch FindSourceSearch(std::string_view id)
{
    for (const auto& [knownId, pfnSearch] : kSourceSearches)
    {
        if (knownId == id)
            return pfnSearch;
    }
    return nullptr;
}

void ResetSourceCaches()
{
    // Both searches run with an empty key for their side effect only; what they find is thrown
    // away with this object.
    SourceHits none;
    SearchLocalContacts({}, none);
    SearchCallLog({}, none);
}

} // namespace NS_SS
