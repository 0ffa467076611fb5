#include "status/StatusManager.h"

#include "SundryLog.h"

#include <idleview/IdleScreenUI.h>
#include <windowmgr/UIManager.h>

#include <algorithm>

namespace NS_CU
{
namespace
{

struct StatusConfigItem
{
    PHONE_STATUS_ID eId;
    PHONE_STATUS_ID eGroup; ///< Named after its first member.
    POPUP_STATUS eInitialPopup;
};

constexpr StatusConfigItem STATUS_TABLE[] = {
    {PS_DND, PS_DND, POPUP_NONE},
    {PS_AUTO_ANSWER, PS_AUTO_ANSWER, POPUP_NONE},
    {PS_FORWARD, PS_FORWARD, POPUP_NONE},
    {PS_KEYPAD_LOCKED, PS_KEYPAD_LOCKED, POPUP_NONE},
    {PS_SPARE, PS_SPARE, POPUP_NONE},
    {PS_RING_SILENT, PS_RING_SILENT, POPUP_NONE},
    {PS_VPN, PS_VPN, POPUP_NONE},
    {PS_NETWORK_UNAVAILABLE, PS_NETWORK_UNAVAILABLE, POPUP_PENDING},
    {PS_MISSED_CALLS, PS_MISSED_CALLS, POPUP_PENDING},
    {PS_VOICE_MAIL, PS_VOICE_MAIL, POPUP_PENDING},
    {PS_TEXT_MESSAGES, PS_TEXT_MESSAGES, POPUP_PENDING},
    {PS_FORWARDED_CALLS, PS_FORWARDED_CALLS, POPUP_PENDING},
    {PS_HEADSET, PS_HEADSET, POPUP_NONE},
    {PS_REMOTE_PHONEBOOK_FAILED, PS_REMOTE_PHONEBOOK_FAILED, POPUP_NONE},
    {PS_BLUETOOTH_ON, PS_BLUETOOTH_ON, POPUP_NONE},
    {PS_BLUETOOTH_CONNECTED, PS_BLUETOOTH_ON, POPUP_NONE},
};

const StatusConfigItem* FindConfig(int nId)
{
    const auto* pRow = std::ranges::find(STATUS_TABLE, nId, &StatusConfigItem::eId);
    return pRow != std::end(STATUS_TABLE) ? pRow : nullptr;
}

PHONE_STATUS_ID GroupOf(int nId)
{
    const StatusConfigItem* pConfig = FindConfig(nId);
    return pConfig != nullptr ? pConfig->eGroup : PS_NONE;
}

void OpenPopup(int nId)
{
    switch (nId)
    {
    case PS_NETWORK_UNAVAILABLE:
    case PS_NETWORK_MESSAGE:
        return IdleScreenUI_PopupNetWorkMessage();
    case PS_MISSED_CALLS:
        return IdleScreenUI_PopupMissCall();
    case PS_VOICE_MAIL:
        return IdleScreenUI_PopupVoiceMailMessageBox();
    case PS_TEXT_MESSAGES:
        return IdleScreenUI_PopupNewMessage();
    case PS_FORWARDED_CALLS:
        return IdleScreenUI_PopupCallForward();
    case PS_REMOTE_PHONEBOOK_FAILED:
        return IdleScreenUI_PopupRemoteFailedMissionMessage();
    default:
        return;
    }
}

} // namespace

CStatusManager* CStatusManager::m_pManager = nullptr;

CStatusManager* CStatusManager::GetInstance()
{
    if (m_pManager == nullptr)
    {
        m_pManager = new CStatusManager;
        m_pManager->MyInit();
    }
    return m_pManager;
}

void CStatusManager::ReleaseInstance()
{
    delete std::exchange(m_pManager, nullptr);
}

void CStatusManager::AddStatus(int nId, const std::string& strText)
{
    const StatusItem* pListed = FindItem(nId);
    const bool bRepeated = pListed != nullptr && pListed->strText == strText;
    if (bRepeated && nId == PS_NETWORK_UNAVAILABLE && strText == TEXT_IP_STILL_CONFLICTED)
    {
        CU_INFO("Status manager: skip duplicated ip-conflicated message!\n");
        return;
    }

    CU_INFO("CStatusManager: add %d, %s\n", nId, strText.c_str());
    const StatusConfigItem* pConfig = FindConfig(nId);
    if (pConfig == nullptr)
        return;

    // The screen already knows about a pop-up that is pending or showing with this very text.
    const bool bNews = !bRepeated || pListed->nPopupStatus == POPUP_NONE;
    EraseGroupOf(nId);
    m_listItem.push_front({nId, strText, pConfig->eInitialPopup});

    if (m_bTurnedOn && bNews)
    {
        CU_INFO("CStatusManager: post PHONESTATE_TOP_LIST_CHANGED\n");
        Announce();
    }
}

void CStatusManager::RemoveStatus(int nId)
{
    EraseGroupOf(nId);
    if (m_bTurnedOn)
        Announce();
}

void CStatusManager::RefreshStatus(int nId, const std::string& strText)
{
    CU_INFO("CStatusManager: Refresh %d, %s\n", nId, strText.c_str());
    if (StatusItem* pItem = FindItem(nId))
        pItem->strText = strText;
}

int CStatusManager::GetPopupStatus(int nId)
{
    const StatusItem* pItem = FindItem(nId);
    return pItem != nullptr ? pItem->nPopupStatus : POPUP_NOT_LISTED;
}

void CStatusManager::SetPopupStatus(int nId, int nPopupStatus)
{
    if (nPopupStatus < POPUP_PENDING || nPopupStatus > POPUP_NONE)
        return;

    CU_INFO("Status manager: SetPopupStatus(%d)->Status(%d)\n", nId, nPopupStatus);
    if (StatusItem* pItem = FindItem(nId))
        pItem->nPopupStatus = nPopupStatus;
}

void CStatusManager::ClearPopupFlag(int nId)
{
    SetPopupStatus(nId, POPUP_NONE);
}

void CStatusManager::PopupStatus(int nId)
{
    if (!LogicUIManager_IsTopWndIdle())
        return;

    SetPopupStatus(nId, POPUP_SHOWN);
    OpenPopup(nId);
}

bool CStatusManager::GetTopStateList(TopPhoneStateList* pList) const
{
    if (pList == nullptr)
        return false;

    const int nWanted = pList->nCountToGet < 1 ? TopPhoneStateList::DEFAULT_COUNT
                                               : std::min(pList->nCountToGet, TopPhoneStateList::MAX_COUNT);
    auto itItem = m_listItem.begin();
    for (int i = 0; i < nWanted && itItem != m_listItem.end(); ++i, ++itItem)
        pList->arrState[i] = {itItem->nId, {}, itItem->strText, itItem->nPopupStatus};
    return true;
}

void CStatusManager::TurnOn()
{
    if (!std::exchange(m_bTurnedOn, true))
        Announce();
}

CStatusManager::StatusItem* CStatusManager::FindItem(int nId)
{
    const auto itItem = std::ranges::find(m_listItem, nId, &StatusItem::nId);
    return itItem != m_listItem.end() ? &*itItem : nullptr;
}

void CStatusManager::EraseGroupOf(int nId)
{
    m_listItem.remove_if([eGroup = GroupOf(nId)](const StatusItem& item) { return GroupOf(item.nId) == eGroup; });
}

void CStatusManager::Announce() const
{
    KvaMsgHandler_NotifyApp(false, PHONESTATE_TOP_LIST_CHANGED, 0, 0);
}

} // namespace NS_CU
