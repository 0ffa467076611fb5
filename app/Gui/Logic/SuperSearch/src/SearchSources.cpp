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

using Numbers = std::array<std::string, kNumbersPerEntry>;

/// One hit for each number that is not empty, in the order given.
void AppendEntry(std::string&& strName, Numbers&& numbers, bool bKeypad, SourceHits& found)
{
    const EntryData& entry = found.AddEntry(std::move(strName), std::move(numbers), bKeypad);
    for (size_t i = 0; i < kNumbersPerEntry; ++i)
    {
        if (!entry.numbers[i].empty())
            found.hits.push_back({&entry, i});
    }
}

bool SearchLocalContacts(const std::string& strKey, SourceHits& found)
{
    ContactGeneralSearchItemListData contacts;
    const bool bSearched =
        NS_DIRECTORY::CContactGeneralModel::GetInstance()->SearchWithMutlNumber(&contacts, ALL_CONTACTS_ACTION, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(contacts.m_listData.size());
    for (ContactGeneralItemData& contact : contacts.m_listData)
    {
        if (!contact.m_strDisplayName.empty())
            AppendEntry(std::move(contact.m_strDisplayName),
                        {std::move(contact.m_strOfficeNumber), std::move(contact.m_strMobileNumber),
                         std::move(contact.m_strOtherNumber)},
                        bKeypad, found);
    }
    return bSearched;
}

/// The first three numbers of an entry; any missing one is empty.
Numbers FirstNumbers(std::vector<std::string>& vecNumber)
{
    Numbers numbers;
    std::move(vecNumber.begin(), vecNumber.begin() + std::min(vecNumber.size(), kNumbersPerEntry), numbers.begin());
    return numbers;
}

bool SearchRemoteBooks(const std::string& strKey, SourceHits& found)
{
    RemoteSearchListData entries;
    entries.strKey = strKey;
    const bool bSearched =
        NS_DIRECTORY::CContactRemoteModel::GetInstance()->Search(&entries, kEveryRemoteSource, true) != 0;
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(entries.listResult.size());
    for (RemoteSearchItemData& entry : entries.listResult)
        AppendEntry(std::move(entry.strName), FirstNumbers(entry.vecNumber), bKeypad, found);
    return bSearched;
}

bool SearchHostedDirectory(const std::string& strKey, SourceHits& found)
{
    ContactBroadSoftListData entries;
    const bool bSearched =
        NS_DIRECTORY::CContactBroadSoftModel::GetInstance()->Search(&entries, kHostedAllContacts, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (ContactBroadSoftItemData& entry : entries.listItem)
    {
        if (!entry.strName.empty())
            AppendEntry(std::move(entry.strName),
                        {std::move(entry.strNumber), std::move(entry.strMobile), std::move(entry.strExtension)},
                        bKeypad, found);
    }
    return bSearched;
}

/// One hit for each call with a name, even one without a number.
bool SearchCallLog(const std::string& strKey, SourceHits& found)
{
    CallLogSearchListData calls;
    const bool bSearched = CallLog_Search(&calls, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    found.hits.reserve(calls.listItem.size());
    for (CallLogSearchData& call : calls.listItem)
    {
        if (!call.strName.empty())
            found.hits.push_back({&found.AddEntry(std::move(call.strName), {std::move(call.strNumber)}, bKeypad)});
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

EntryData& SourceHits::AddEntry(std::string&& strName, std::array<std::string, kNumbersPerEntry>&& numbers,
                                bool bKeypad)
{
    if (entries.empty() || entries.back().size() == entries.back().capacity())
        entries.emplace_back().reserve(kEntriesPerBlock);
    EntryData& entry =
        entries.back().emplace_back(EntryData{.strName = std::move(strName), .numbers = std::move(numbers)});
    if (bKeypad)
        entry.strKeyDigits = CommonUnits_ToKeyString(entry.strName);
    return entry;
}

bool ItemData::Matches(std::string_view key, bool bKeypad) const
{
    if (!bKeypad)
        return CommonAPI_StringMatch(Name(), key);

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
    SourceHits none;
    SearchLocalContacts({}, none);
    SearchCallLog({}, none);
}

} // namespace NS_SS
