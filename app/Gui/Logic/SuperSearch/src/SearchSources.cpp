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

using Numbers = std::array<std::string, kNumbersPerEntry>;

/// One hit for each number that is not empty, in the order given.
void AppendEntry(std::string&& strName, Numbers&& numbers, bool bKeypad, std::vector<ItemData>& hits)
{
    auto pEntry = std::make_shared<EntryData>(EntryData{.strName = std::move(strName), .numbers = std::move(numbers)});
    if (bKeypad)
        pEntry->strKeyDigits = CommonUnits_ToKeyString(pEntry->strName);
    for (size_t i = 0; i < kNumbersPerEntry; ++i)
    {
        if (!pEntry->numbers[i].empty())
            hits.push_back({pEntry, i});
    }
}

bool SearchLocalContacts(const std::string& strKey, std::vector<ItemData>& hits)
{
    ContactGeneralSearchItemListData found;
    const bool bSearched =
        NS_DIRECTORY::CContactGeneralModel::GetInstance()->SearchWithMutlNumber(&found, ALL_CONTACTS_ACTION, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (ContactGeneralItemData& contact : found.m_listData)
    {
        if (!contact.m_strDisplayName.empty())
            AppendEntry(std::move(contact.m_strDisplayName),
                        {std::move(contact.m_strOfficeNumber), std::move(contact.m_strMobileNumber),
                         std::move(contact.m_strOtherNumber)},
                        bKeypad, hits);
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

bool SearchRemoteBooks(const std::string& strKey, std::vector<ItemData>& hits)
{
    RemoteSearchListData found;
    found.strKey = strKey;
    const bool bSearched =
        NS_DIRECTORY::CContactRemoteModel::GetInstance()->Search(&found, kEveryRemoteSource, true) != 0;
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (RemoteSearchItemData& entry : found.listResult)
        AppendEntry(std::move(entry.strName), FirstNumbers(entry.vecNumber), bKeypad, hits);
    return bSearched;
}

bool SearchHostedDirectory(const std::string& strKey, std::vector<ItemData>& hits)
{
    ContactBroadSoftListData found;
    const bool bSearched =
        NS_DIRECTORY::CContactBroadSoftModel::GetInstance()->Search(&found, kHostedAllContacts, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (ContactBroadSoftItemData& entry : found.listItem)
    {
        if (!entry.strName.empty())
            AppendEntry(std::move(entry.strName),
                        {std::move(entry.strNumber), std::move(entry.strMobile), std::move(entry.strExtension)},
                        bKeypad, hits);
    }
    return bSearched;
}

/// One hit for each call with a name, even one without a number.
bool SearchCallLog(const std::string& strKey, std::vector<ItemData>& hits)
{
    CallLogSearchListData found;
    const bool bSearched = CallLog_Search(&found, strKey);
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (CallLogSearchData& call : found.listItem)
    {
        if (call.strName.empty())
            continue;
        auto pEntry = std::make_shared<EntryData>(
            EntryData{.strName = std::move(call.strName), .numbers = {std::move(call.strNumber)}});
        if (bKeypad)
            pEntry->strKeyDigits = CommonUnits_ToKeyString(pEntry->strName);
        hits.push_back({std::move(pEntry)});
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
    std::vector<ItemData> none;
    SearchLocalContacts({}, none);
    SearchCallLog({}, none);
}

} // namespace NS_SS
