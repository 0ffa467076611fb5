#include <prefs/DssKeyController.h>

#include "Page.h"

#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyManager.h>
#include <lines/AccountManager.h>
#include <misc/ClickAction.h>

namespace NS_SETTING
{
namespace
{

constexpr int KEYS_PER_PAGE = 9;
constexpr int OTHER_PAGE_OFFSETS[] = {KEYS_PER_PAGE, 2 * KEYS_PER_PAGE};

struct KeyPlace
{
    int nModule;
    int nKeyIndex; ///< -1 for none
};

KeyPlace FindKey(const std::string& strClickAction)
{
    if (const int nIndex = CommonAPI_ParseIdByClickAction(strClickAction, "memory_key_item_x"); nIndex >= 0)
        return {DMT_MEMKEY, nIndex};
    if (const int nIndex = CommonAPI_ParseIdByClickAction(strClickAction, "line_key_item_x"); nIndex >= 0)
        return {DMT_LINEKEY, nIndex};
    return {dsskey_GetEXPType(), CommonAPI_ParseIdByClickAction(strClickAction, "expand_key_item_x")};
}

bool IsLockedLine(const DssKeyData& data)
{
    return data.m_iType == KEY_POSITION_LINE && data.m_eLockType == DSSKEY_LOCK_LOCKED;
}

} // namespace

bool CDssKeyController::GetDssKeyDataByClickAction(DssKeyData* pData, const std::string& strClickAction,
                                                   int nExpIndex) const
{
    const KeyPlace key = FindKey(strClickAction);
    return key.nKeyIndex >= 0 && GetDssKeyDataById(pData, key.nKeyIndex, key.nModule, nExpIndex);
}

bool CDssKeyController::SetDssKeyDataByClickAction(const DssKeyData& data, const std::string& strClickAction,
                                                   int nExpIndex)
{
    const KeyPlace key = FindKey(strClickAction);
    app_log(LOG_MODULE, APP_LOG_INFO,
            "CDssKeyController::SetDssKeyDataByClickAction ClickAction:%s eType:%d, nId:%d, iExpIdx:%d\n",
            strClickAction.c_str(), key.nModule, key.nKeyIndex, nExpIndex);
    if (key.nKeyIndex < 0)
        return false;

    DssKeyData stored;
    GetDssKeyDataById(&stored, key.nKeyIndex, key.nModule, nExpIndex);
    if (BeSameDsskeyData(stored, data))
    {
        app_log(LOG_MODULE, APP_LOG_WARNING, "BeSameDsskeyData!!!\n");
        return true;
    }
    if (!SetDssKeyDataById(data, key.nKeyIndex, key.nModule, nExpIndex))
        return false;

    app_log(LOG_MODULE, APP_LOG_INFO, "currentItemData.m_iIndex = %d\n", data.m_iIndex);
    return key.nModule != DMT_LINEKEY || UpdateOtherPages(stored, data, key.nKeyIndex, nExpIndex);
}

bool CDssKeyController::UpdateOtherPages(const DssKeyData& before, const DssKeyData& after, int nKeyIndex,
                                         int nExpIndex)
{
    const bool bLocks = IsLockedLine(after) && after.m_iIndex < KEYS_PER_PAGE;
    const bool bUnlocks = IsLockedLine(before) && before.m_iIndex <= KEYS_PER_PAGE && !IsLockedLine(after);
    if (!bLocks && !bUnlocks)
        return true;

    DssKeyData twin = after;
    if (bUnlocks)
    {
        twin.m_iType = KEY_POSITION_NONE;
        twin.m_eLockType = DSSKEY_LOCK_NONE;
    }

    bool bStored = true;
    for (const int nOffset : OTHER_PAGE_OFFSETS)
    {
        twin.m_iIndex = bLocks ? nKeyIndex + nOffset : -1;
        bStored &= SetDssKeyDataById(twin, nKeyIndex + nOffset, DMT_LINEKEY, nExpIndex);
    }
    return bStored;
}

bool CDssKeyController::GetDssKeyDataById(DssKeyData* pData, int nKeyIndex, int nModule, int nExpIndex) const
{
    if (pData == nullptr)
        return false;

    app_log(LOG_MODULE, APP_LOG_INFO, "CDssKeyController::GetDssKeyDataById %d %d %d\n", nKeyIndex, nModule, nExpIndex);
    DssKeyLogicData key;
    const bool bFound = dsskey_GetDataForUI(static_cast<DSSKEY_MODULE_TYPE>(nModule), nKeyIndex, key, nExpIndex);
    app_log(LOG_MODULE, APP_LOG_INFO, "CDssKeyController::GetDssKeyDataById dsskey_GetDataForUI:%s\n",
            bFound ? "sucess" : "failed");

    int nPosition = -1;
    const bool bKeyEvent = MapDssKeyTypeToUI(key.eKeyType, nPosition);
    *pData = {
        .m_iType = bKeyEvent ? KEY_POSITION_EVENT : nPosition,
        .m_iLine = key.iLine,
        .m_iIndex = key.iLineInFile,
        .m_iKeyEvent = bKeyEvent ? nPosition : 0,
        .m_strValue = key.strValue,
        .m_strExtension = key.strExtension,
        .m_strLabel = key.strLabel,
        .m_eLockType = key.iLockType,
    };
    return true;
}

std::string CDssKeyController::GetStoredLabel(const std::string& strClickAction, int nExpIndex) const
{
    const KeyPlace key = FindKey(strClickAction);
    DssKeyLogicData stored;
    GetDsskeyManagerInstance()->GetDssKeyAttrib(static_cast<DSSKEY_MODULE_TYPE>(key.nModule), key.nKeyIndex, stored,
                                                nExpIndex);
    return stored.strLabel;
}

bool CDssKeyController::BeSameDsskeyData(const DssKeyData& first, const DssKeyData& second) const
{
    const auto fields = [](const DssKeyData& data) {
        return std::tie(data.m_iType, data.m_iKeyEvent, data.m_iIndex, data.m_iLine, data.m_strValue,
                        data.m_strExtension, data.m_strLabel);
    };
    const bool bSame = fields(first) == fields(second) &&
                       (first.m_iType != KEY_POSITION_LINE || first.m_eLockType == second.m_eLockType);
    app_log(LOG_MODULE, APP_LOG_INFO, "dsskey data need %s\n", bSame ? "not save" : "save");
    return bSame;
}

bool CDssKeyController::IsAutoBlfListEnable() const
{
    return IsSwitchOn(cfg::AutoBlfListEnable);
}

int CDssKeyController::GetUsableAccountId() const
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetUsableAccount(false);
    return pAccount != nullptr ? pAccount->GetAccountId() : INVALID_ACCOUNT_ID;
}

int CDssKeyController::GetAccountNum() const
{
    return CAccountManager::GetInstance()->GetAccountNum(true);
}

template class CPageController<CDssKeyController>;

} // namespace NS_SETTING
