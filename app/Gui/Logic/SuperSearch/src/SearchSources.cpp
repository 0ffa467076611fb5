#include "SearchSources.h"

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactGeneralModel.h>
#include <contacts/ContactRemoteModel.h>
#include <history/CallLogApi.h>
#include <history/SearchData.h>
#include <misc/Text.h>
#include <sundry/CommonUnits.h>

#include <array>

namespace NS_SS
{
namespace
{

constexpr size_t kNumbersPerEntry = 3;
constexpr int kEveryRemoteSource = -1;

void AppendEntry(const std::string& strName, const std::array<std::string, kNumbersPerEntry>& numbers,
                 std::list<ItemData>& hits)
{
    const std::string strKeyDigits = CommonUnits_ToKeyString(strName);
    for (size_t i = 0; i < kNumbersPerEntry; ++i)
    {
        if (!numbers[i].empty())
            hits.push_back({strName, numbers[i], numbers[(i + 1) % kNumbersPerEntry],
                            numbers[(i + 2) % kNumbersPerEntry], strKeyDigits});
    }
}

bool SearchLocalContacts(const std::string& strKey, std::list<ItemData>& hits)
{
    ContactGeneralSearchItemListData found;
    const bool bSearched =
        NS_DIRECTORY::CContactGeneralModel::GetInstance()->SearchWithMutlNumber(&found, ALL_CONTACTS_ACTION, strKey);
    for (const ContactGeneralItemData& contact : found.m_listData)
    {
        if (!contact.m_strDisplayName.empty())
            AppendEntry(contact.m_strDisplayName,
                        {contact.m_strOfficeNumber, contact.m_strMobileNumber, contact.m_strOtherNumber}, hits);
    }
    return bSearched;
}

bool SearchRemoteBooks(const std::string& strKey, std::list<ItemData>& hits)
{
    RemoteSearchListData found;
    found.strKey = strKey;
    const bool bSearched =
        NS_DIRECTORY::CContactRemoteModel::GetInstance()->Search(&found, kEveryRemoteSource, true) != 0;
    for (RemoteSearchItemData& entry : found.listResult)
    {
        entry.vecNumber.resize(kNumbersPerEntry);
        AppendEntry(entry.strName, {entry.vecNumber[0], entry.vecNumber[1], entry.vecNumber[2]}, hits);
    }
    return bSearched;
}

bool SearchHostedDirectory(const std::string& strKey, std::list<ItemData>& hits)
{
    ContactBroadSoftListData found;
    const bool bSearched =
        NS_DIRECTORY::CContactBroadSoftModel::GetInstance()->Search(&found, kHostedAllContacts, strKey);
    for (const ContactBroadSoftItemData& entry : found.listItem)
    {
        if (!entry.strName.empty())
            AppendEntry(entry.strName, {entry.strNumber, entry.strMobile, entry.strExtension}, hits);
    }
    return bSearched;
}

bool SearchCallLog(const std::string& strKey, std::list<ItemData>& hits)
{
    CallLogSearchListData found;
    const bool bSearched = CallLog_Search(&found, strKey);
    for (const CallLogSearchData& call : found.listItem)
    {
        if (!call.strName.empty())
            hits.push_back({.strName = call.strName,
                            .strNumber = call.strNumber,
                            .strKeyDigits = CommonUnits_ToKeyString(call.strName)});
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

bool ItemData::Matches(const std::string& strKey, bool bKeypad) const
{
    if (!bKeypad)
        return CommonAPI_StringMatch(strName, strKey);

    const auto inNumber = [&](const std::string& strText) {
        return CommonAPI_StringMatch(CommonAPI_TrimString(strText, "+", STT_LEADING), strKey);
    };
    return inNumber(strNumber) || inNumber(strOtherNumber1) || inNumber(strOtherNumber2) ||
           CommonAPI_StringMatch(strKeyDigits, strKey);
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
    std::list<ItemData> none;
    SearchLocalContacts({}, none);
    SearchCallLog({}, none);
}

} // namespace NS_SS
