// The model's searches and its caller-name look-up.
#include <contacts/ContactRemoteModel.h>

#include "../ContactsLog.h"
#include "RemoteSearchHelper.h"

#include <contacts/ContactRemoteActions.h>
#include <misc/Text.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

using SearchActionRef = NS_TA::chReferObjectT<CContactRemoteSearchAction>;

/// Stands in for the number of hits, which is not known before the walk.
constexpr size_t kAnyNumberOfHits = 0xffffff;

/// The number that matched, or "" for an entry that matches by its name.
std::optional<std::string> MatchEntry(const ContactRemoteUnit& unit, const std::string& strKey)
{
    if (!CommonAPI_IsSearchByT9(strKey.substr(0, 1)))
    {
        if (strKey.empty() || CommonAPI_StringMatch(unit.m_strName, strKey))
            return "";
        return std::nullopt;
    }
    for (const std::string& strNumber : unit.m_listNumber)
    {
        if (CommonAPI_StringMatch(strNumber, strKey))
            return strNumber;
    }
    return std::nullopt;
}

} // namespace

bool CContactRemoteModel::SearchWithOneNumber(RemoteSearchListData* pData) const
{
    return pData != nullptr && MySearchEntries(pData, false);
}

bool CContactRemoteModel::SearchWithMultNumber(RemoteSearchListData* pData) const
{
    if (pData == nullptr)
        return false;
    CONTACTS_INFO("SearchWithMultNumber search [%s] begin\n", pData->strKey.c_str());
    return MySearchEntries(pData, true);
}

bool CContactRemoteModel::MySearchEntries(RemoteSearchListData* pData, bool bAllNumbers) const
{
    const auto window = PageWindow::Of(pData->nFromIndex, pData->nCountToGet, kAnyNumberOfHits);
    if (!window)
        return false;

    const chAutoLock lock(m_treeLock);
    int nMatches = 0;
    for (const ItemData& data : m_tree)
    {
        const ContactRemoteUnit* pUnit = Base2Unit(data.pItem.get());
        const std::optional<std::string> number = pUnit != nullptr ? MatchEntry(*pUnit, pData->strKey) : std::nullopt;
        if (!number || !window->Contains(nMatches++))
            continue;

        RemoteSearchItemData& hit = pData->listResult.emplace_back();
        hit.strName = pUnit->m_strName;
        if (bAllNumbers)
            hit.vecNumber.assign(pUnit->m_listNumber.begin(), pUnit->m_listNumber.end());
        else
            hit.vecNumber.push_back(*number);
    }
    pData->nTotalCount = nMatches;
    return true;
}

int CContactRemoteModel::Search(RemoteSearchListData* pData, int nSourceIndex, bool bAll)
{
    if (bAll)
        return m_pSearchHelper->SearchLocal(pData, kRemoteRootUrl);
    const RemoteConfigItem* pSlot = MyGetRemoteConfigDataByIndex(nSourceIndex);
    return m_pSearchHelper->SearchLocal(pData, pSlot != nullptr ? pSlot->strUrl : m_strCurUrl);
}

bool CContactRemoteModel::SearchAsync(const std::string& strKey, int nFromIndex, int nCount,
                                      NS_TA::CTaskActionCallbackBase* pReceiver, const std::string& strClickAction,
                                      bool bAll)
{
    const RemoteConfigItem* pSlot = MyFindSource(strClickAction);
    const std::string& strScope = pSlot != nullptr ? pSlot->strUrl : m_strCurUrl;
    return MySearchLocal(strKey, nFromIndex, nCount, pReceiver, bAll ? kRemoteRootUrl : strScope);
}

bool CContactRemoteModel::MySearchLocal(const std::string& strKey, int nFromIndex, int nCount,
                                        NS_TA::CTaskActionCallbackBase* pReceiver, const std::string& strUrl)
{
    const auto search = SearchActionRef::Adopt(TaskAction_CreateRemoteContactSearchAction());
    search->SetKey(strKey);
    search->SetFromIndex(nFromIndex);
    search->SetCountToGet(nCount);
    search->SetUrl(strUrl);
    search->SetSearchLocal(true);
    search->SetSync(false);
    search->SetCallback(this);
    if (!TaskAction_ExecAction(search.data()))
        return false;

    // An action, unlike a plain pointer, learns when its receiver is destroyed.
    const auto answer = SearchActionRef::Adopt(TaskAction_CreateRemoteContactSearchAction());
    answer->SetSync(false);
    answer->SetCallback(pReceiver);
    m_mapCallBack.emplace(search.data(), answer);
    return true;
}

void CContactRemoteModel::MySearchCallBack(CContactRemoteSearchAction& finished)
{
    const auto registration = m_mapCallBack.extract(&finished);
    if (registration.empty())
        return;

    const SearchActionRef& answer = registration.mapped();
    answer->SetKey(finished.GetKey());
    answer->SetFromIndex(finished.GetFromIndex());
    answer->SetCountToGet(finished.GetCountToGet());
    answer->SetTotalCount(finished.GetTotalCount());
    answer->SetResultList(finished.GetResultList());
    answer->SetTaskActionErrorType(finished.GetTaskActionErrorType());
    CONTACTS_INFO("CContactRemoteModel::MySearchCallBack begin to callback UI\n");
    answer->SendToCallback(answer.data());
}

/// Not under the tree's lock, which a search takes inside its helper's.
void CContactRemoteModel::MyForgetSearches()
{
    m_pSearchHelper->ResetKey();
    CContactRemoteSearchAction::staSearchHelper.ResetKey();
}

bool CContactRemoteModel::IsSearchOn() const
{
    return configParser_GetConfigInt(cfg::SearchNameFromRemoteSwitch) == 1;
}

std::string CContactRemoteModel::GetContactNameByNumber(const std::string& strNumber) const
{
    if (strNumber.empty() || !IsSearchOn())
        return {};

    const chAutoLock lock(m_treeLock);
    for (const ItemData& data : m_tree)
    {
        const ContactRemoteUnit* pUnit = Base2Unit(data.pItem.get());
        if (pUnit != nullptr && std::count(pUnit->m_listNumber.begin(), pUnit->m_listNumber.end(), strNumber) != 0)
            return pUnit->m_strName;
    }
    return {};
}

} // namespace NS_DIRECTORY
