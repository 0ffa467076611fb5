#include "PickupMenu.h"

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <audiopath/Voice.h>
#include <callview/TalkUI.h>
#include <dimmer/Backlight.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyManager.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/SipEvents.h>
#include <windowmgr/UIManager.h>

#include <algorithm>
#include <set>
#include <utility>

namespace
{

constexpr int ALERT_TONE_MS = 300;

bool IsNoneData(const key_status& status)
{
    return status.nKey == 0 && status.nLineId == 0 && status.szRemote[0] == '\0' && status.szLocal[0] == '\0';
}

bool IsRinging(const key_status& status)
{
    return (status.nStatus & ~REMOTE_PICKUP_MARK) == CN_BLF_STATUS_RINGING;
}

/// The same call, in whatever state.
bool BeKeyDataEqual(const key_status& first, const key_status& second)
{
    return first.nKey == second.nKey && first.nLineId == second.nLineId &&
           std::string_view(first.szLocal) == second.szLocal && std::string_view(first.szRemote) == second.szRemote;
}

bool IsExistInList(const key_status& status, const std::vector<key_status>& vecRecords)
{
    return std::any_of(vecRecords.begin(), vecRecords.end(),
                       [&](const key_status& other) { return BeKeyDataEqual(status, other); });
}

bool AddToKeyStatusList(const key_status& status, std::vector<key_status>& vecRecords)
{
    if (IsExistInList(status, vecRecords))
    {
        KEY_INFO("Is Exist In List ~!!\n");
        return false;
    }
    if (vecRecords.size() == MAX_PICKUP_RECORDS)
        return false;
    vecRecords.push_back(status);
    return true;
}

void PlayTone()
{
    if (IsSettingOn(cfg::PickupAllowBlfRing) && !talkLogic_SessionExist())
        voice_PlayTone(TONE_TEXT_MESSAGE, ALERT_TONE_MS);
}

std::string GetDisplayName(const std::string& strNumber)
{
    if (strNumber.empty())
        return "Unknown";

    const std::string strName = FindContactName(strNumber);
    return strName.empty() ? strNumber : strName;
}

std::string GetListenedNumber(const key_status& status)
{
    if (status.szLocal[0] != '\0')
        return status.szLocal;

    const CDssKey* pKey = GetDsskeyManagerInstance()->GetDsskeyInfoByKeyIndex(status.nKey);
    const bool bWatches = pKey != nullptr && (pKey->GetDsskeyType() == DT_BLF || pKey->GetDsskeyType() == DT_BLF_LIST);
    return bWatches ? pKey->GetValue() : std::string();
}

} // namespace

CPickupMenu* CPickupMenu::GetInstance()
{
    static CPickupMenu s_instance;
    return &s_instance;
}

void CPickupMenu::Init()
{
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_PICKUP_UPDATE, PHONE_MSG_PICKUP_UPDATE, [](msgObject& msg) {
        GetInstance()->OnPickupUpdateMsg(msg);
        return 0;
    });
}

void CPickupMenu::OnPickupUpdateMsg(const msgObject& msg)
{
    if (!ProcessMsgData(msg))
    {
        KEY_INFO("Nothing changed !!\n");
        return;
    }
    if (m_listKeyStatus.empty())
    {
        KEY_INFO("[PickupMenu] Exit Pickup Menu UI.\n");
        talkUI_ExitPickupMenu();
        return;
    }

    backlight_RegisterEvent(BACKLIGHT_RESET, true);
    if (LogicUIManager_IsTopWndIdle())
    {
        PopupPickupMenu();
    }
    else
    {
        KEY_INFO("[PickupMenu] Delay to popup MenuUI when not in idle.\n");
        talkUI_UpdatePickupMenu();
    }
}

bool CPickupMenu::ProcessMsgData(const msgObject& msg)
{
    KEY_INFO("CBLFinfoManager::ParseBLFNotify Process Now[%d][%d]!!!\n", msg.SignedWParam(), msg.SignedLParam());
    Records vecRecords;
    while (const std::optional<key_status> status = msg.ExtraRecord<key_status>(vecRecords.size() * sizeof(key_status)))
    {
        KEY_INFO("KeyStatusData: [key:%d; line_id:%d; status:%d; remote:%s; localn:%s]\n", status->nKey,
                 status->nLineId, status->nStatus, status->szRemote, status->szLocal);
        vecRecords.push_back(*status);
    }

    const bool bChanged = msg.lParam != PICKUP_COMPLETE_SET ? TakeChanges(vecRecords) : TakeCompleteSet(vecRecords);
    if (m_listKeyStatus.size() == MAX_PICKUP_RECORDS)
        KEY_WARN("the pickup menu is full; further calls are left out\n");
    return bChanged;
}

bool CPickupMenu::TakeCompleteSet(const Records& vecRecords)
{
    const Records vecBefore = std::exchange(m_listKeyStatus, {});
    bool bAnyNew = false;
    for (const key_status& status : vecRecords)
    {
        if (!IsNoneData(status) && IsRinging(status) && AddToKeyStatusList(status, m_listKeyStatus))
            bAnyNew = bAnyNew || !IsExistInList(status, vecBefore);
    }
    if (bAnyNew)
        PlayTone();
    return true;
}

/// A key with an ended call keeps only those entries that the same message still reports as ringing.
bool CPickupMenu::TakeChanges(const Records& vecRecords)
{
    Records vecRinging;
    Records vecEnded;
    for (auto it = vecRecords.begin(); it != vecRecords.end() && !IsNoneData(*it); ++it)
        (IsRinging(*it) ? vecRinging : vecEnded).push_back(*it);

    // A key is trimmed once, however many of its calls ended: a second pass would find nothing more to remove, and a
    // list of a thousand ended calls would weigh the menu against the ringing ones a thousand times.
    bool bRemoved = false;
    std::set<std::pair<int, int>> setTrimmed;
    for (const key_status& ended : vecEnded)
    {
        if (setTrimmed.emplace(ended.nKey, ended.nLineId).second)
            bRemoved |= RemoveLineStatusExceptKept(ended, vecRinging);
    }

    bool bAdded = false;
    for (const key_status& ringing : vecRinging)
        bAdded |= !IsExistInList(ringing, vecEnded) && AddToKeyStatusList(ringing, m_listKeyStatus);
    if (bAdded)
        PlayTone();
    return bRemoved || bAdded;
}

bool CPickupMenu::RemoveLineStatusExceptKept(const key_status& ended, const Records& vecKept)
{
    const auto isOver = [&](const key_status& status) {
        if (status.nKey != ended.nKey || status.nLineId != ended.nLineId || IsExistInList(status, vecKept))
            return false;
        KEY_INFO("Successed in removing [key-%d,line-%d,remote-%s]\n", status.nKey, status.nLineId, status.szRemote);
        return true;
    };
    return std::erase_if(m_listKeyStatus, isOver) != 0;
}

bool CPickupMenu::BeNeedShowPickupMenu() const
{
    return !m_listKeyStatus.empty() && IsSettingOn(cfg::IndicationBLFPickup);
}

void CPickupMenu::PopupPickupMenu() const
{
    if (!BeNeedShowPickupMenu())
    {
        KEY_INFO("[PickupMenu] Not need show pickup menu.\n");
        return;
    }
    KEY_INFO("Show Pickup Menu UI.\n");
    talkUI_EnterPickupMenu();
}

void CPickupMenu::CancelPickupMenuShow()
{
    KEY_INFO("[Pickup] Clear Status List On [Cancel] Press !\n");
    m_listKeyStatus.clear();
}

void CPickupMenu::GetMenuList(ZVList<std::string>& listLines) const
{
    listLines.clear();
    for (const key_status& status : m_listKeyStatus)
        listLines.push_back(GetDisplayName(GetListenedNumber(status)) + " <- " + GetDisplayName(status.szRemote));
}

bool CPickupMenu::GetKeyStatusByIndex(key_status& status, int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_listKeyStatus.size()))
        return false;

    status = m_listKeyStatus[nIndex];
    return true;
}
