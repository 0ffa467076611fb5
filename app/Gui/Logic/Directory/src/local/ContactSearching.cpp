// The model's searches, and the action that carries one to the search thread.
#include <contacts/ContactGeneralModel.h>
#include <contacts/LocalContactSearchAction.h>

#include "ContactsLog.h"
#include "local/ContactGeneralSearchHelper.h"
#include "local/ContactRecords.h"

#include <misc/ClickAction.h>

namespace NS_DIRECTORY
{

// The action shares ownership of the helper, so a search that is still running doesn't depend on
// the model to keep it alive.
CLocalContactSearchAction::CLocalContactSearchAction(std::shared_ptr<CContactGeneralSearchHelper> pSearchHelper)
    : CTaskAction(NS_TA::TA_REQUEST_CONTACT_SEARCH), m_pSearchHelper(std::move(pSearchHelper))
{
}

bool CLocalContactSearchAction::Read()
{
    // Cleared first, so a refused search or a second run of the same action doesn't leave older
    // hits in the result.
    m_result.m_listData.clear();
    if (!m_pSearchHelper->Search(&m_result, m_nGroupId, m_strKey, m_bMutlNumber))
        return Finish(SEARCH_REFUSED);
    return Finish(NS_TA::TA_NO_ERROR);
}

// Rebuilds what the searches see and the set of blacklisted numbers from m_listItemData, so it has
// to run after the contacts or their groups change. Conversion happens here because MyID2CGID()
// belongs to the GUI thread, and the search thread then finds it done.
void CContactGeneralModel::PublishContacts()
{
    // A new vector each time, since a search may still be reading the one that was handed out
    // before.
    const auto pContacts = std::make_shared<std::vector<SearchableContact>>();
    pContacts->reserve(m_listItemData.size());
    m_setBlackNumbers.clear();
    for (const ItemData& contact : m_listItemData)
    {
        // A contact whose group is gone is still added, with nothing as its converted half.
        pContacts->push_back({contact, MyID2CGID(contact, m_listGroupData)});
        for (const auto pNumber : CONTACT_NUMBER_FIELDS)
        {
            // Unused number fields are empty, and an empty string must not count as a blacklisted
            // number.
            if (contact.IsBlack() && !(contact.*pNumber).empty())
                m_setBlackNumbers.insert(contact.*pNumber);
        }
    }

    m_pSearchHelper->SetContacts(pContacts);
    m_pAsyncSearchHelper->SetContacts(pContacts);
}

bool CContactGeneralModel::Search(ContactGeneralSearchItemListData* pPage, const std::string& strAction,
                                  const std::string& strKey)
{
    return SearchNow(pPage, strAction, strKey, false);
}

bool CContactGeneralModel::SearchWithMutlNumber(ContactGeneralSearchItemListData* pPage, const std::string& strAction,
                                                const std::string& strKey)
{
    return SearchNow(pPage, strAction, strKey, true);
}

// Answers at once through the GUI thread's own helper. An id that couldn't be parsed isn't caught
// here, unlike in SearchAsync(), but goes on to the helper.
bool CContactGeneralModel::SearchNow(ContactGeneralSearchItemListData* pPage, const std::string& strAction,
                                     const std::string& strKey, bool bMutlNumber)
{
    const int nGroupId = CommonAPI_ParseIdByClickAction(strAction, LOCAL_CONTACT_ACTION_PATTERN);
    return !RefuseWhileReloading() && m_pSearchHelper->Search(pPage, nGroupId, strKey, bMutlNumber);
}

// True means only that the search was queued; the hits reach pReceiver with the finished action.
bool CContactGeneralModel::SearchAsync(const std::string& strAction, const std::string& strKey, int nIndexFrom,
                                       int nCount, NS_TA::CTaskActionCallbackBase* pReceiver)
{
    const int nGroupId = CommonAPI_ParseIdByClickAction(strAction, LOCAL_CONTACT_ACTION_PATTERN);
    if (RefuseWhileReloading() || nGroupId < 0)
        return false;

    CONTACTS_INFO("Local contact: search group id %d\n", nGroupId);
    return StartSearch(nGroupId, strKey, nIndexFrom, nCount, false, pReceiver);
}

// The page is read for its first index and its count and isn't filled; the hits are in the action
// that pReceiver gets.
bool CContactGeneralModel::SearchWithMutlNumberAsync(ContactGeneralSearchItemListData* pPage,
                                                     const std::string& strGroup, const std::string& strKey,
                                                     NS_TA::CTaskActionCallbackBase* pReceiver)
{
    const int nGroupId = MyGName2Id(strGroup);
    if (RefuseWhileReloading() || pPage == nullptr || nGroupId < 0)
        return false;
    return StartSearch(nGroupId, strKey, pPage->m_nIndexFrom, pPage->m_nCountToGet, true, pReceiver);
}

// Both asynchronous searches end here, after their own checks of reload state and group. They use
// m_pAsyncSearchHelper, so the search thread never works on the helper that SearchNow() uses.
bool CContactGeneralModel::StartSearch(int nGroupId, const std::string& strKey, int nIndexFrom, int nCount,
                                       bool bMutlNumber, NS_TA::CTaskActionCallbackBase* pReceiver)
{
    const auto action = NS_TA::chReferObjectT<CLocalContactSearchAction>::Adopt(
        NS_TA::CreateObject<CLocalContactSearchAction>(m_pAsyncSearchHelper));
    // Everything is set before the action is handed over, since the search thread may start on it
    // straight away.
    action->SetSync(false);
    action->SetCallback(pReceiver);
    action->SetSearchString(strKey);
    action->SetShowMutlNumber(bMutlNumber);
    action->SetSearchGroupId(nGroupId);
    action->SetSearchBeginIndex(nIndexFrom);
    action->SetSearchCount(nCount);
    return TaskAction_ExecAction(action.data());
}

} // namespace NS_DIRECTORY
