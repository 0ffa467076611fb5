#include <prefs/CallForwardController.h>

#include "Page.h"

#include <diversion/AccountItems.h>
#include <kva/Messaging.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

namespace NS_SETTING
{
namespace
{

/// What the page offers an account that has none stored. The forward logic has a default of its own.
constexpr int PAGE_RING_COUNT = 20;

const ForwardItems* FindKind(std::span<const ForwardItems> table, ForwardType eKind)
{
    const auto itRow = std::ranges::find(table, eKind, &ForwardItems::eKind);
    return itRow != table.end() ? &*itRow : nullptr;
}

bool AnnounceIf(bool bChanged, int nSection)
{
    if (bChanged)
        msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, static_cast<uintptr_t>(nSection), 0);
    return bChanged;
}

bool StorePhoneDnd(const DndData& data)
{
    bool bChanged = configParser_SetConfigInt(cfg::DndStatus, data.m_bEnable);
    bChanged |= configParser_SetConfigString(cfg::DndOnCode, data.m_strOnCode);
    bChanged |= configParser_SetConfigString(cfg::DndOffCode, data.m_strOffCode);
    return bChanged;
}

bool StoreAccountDnd(const DndData& data, regSection* pSection)
{
    bool bChanged = registrySetInt(pSection, DND_SWITCH_ITEM, data.m_bEnable);
    bChanged |= registrySetString(pSection, DND_ON_CODE_ITEM, data.m_strOnCode.c_str());
    bChanged |= registrySetString(pSection, DND_OFF_CODE_ITEM, data.m_strOffCode.c_str());
    return registryFlush(pSection) && bChanged;
}

} // namespace

bool CCallForwardController::GetForwardDataByType(ForwardData* pData, ForwardType eType, int nAccount) const
{
    return nAccount == WHOLE_PHONE ? GetPhoneForwardDataByType(pData, eType)
                                   : GetCustomForwardDataByType(pData, eType, nAccount);
}

bool CCallForwardController::SetForwardDataByType(ForwardType eType, const ForwardData& data, int nAccount)
{
    return AnnounceIf(nAccount == WHOLE_PHONE ? SetPhoneForwardDataByType(eType, data)
                                              : SetCustomForwardDataByType(eType, data, nAccount),
                      ST_FORWARD);
}

bool CCallForwardController::GetPhoneForwardDataByType(ForwardData* pData, ForwardType eType) const
{
    const ForwardItems* pKeys = FindKind(PHONE_FORWARD_ITEMS, eType);
    if (pData == nullptr || pKeys == nullptr)
        return pData != nullptr;

    pData->m_bEnable = configParser_GetConfigInt(pKeys->pszEnable) != 0;
    pData->m_strTarget = configParser_GetConfigString(pKeys->pszTarget);
    pData->m_strOnCode = configParser_GetConfigString(pKeys->pszOnCode);
    pData->m_strOffCode = configParser_GetConfigString(pKeys->pszOffCode);
    if (eType == FWD_NO_ANSWER)
        pData->m_nRingTimes = configParser_GetConfigInt(cfg::NoAnswerForwardDelayTime);
    return true;
}

bool CCallForwardController::SetPhoneForwardDataByType(ForwardType eType, const ForwardData& data)
{
    const ForwardItems* pKeys = FindKind(PHONE_FORWARD_ITEMS, eType);
    if (pKeys == nullptr)
        return false;

    bool bChanged = configParser_SetConfigInt(pKeys->pszEnable, data.m_bEnable);
    bChanged |= configParser_SetConfigString(pKeys->pszTarget, data.m_strTarget);
    if (eType == FWD_NO_ANSWER)
        bChanged |= configParser_SetConfigInt(cfg::NoAnswerForwardDelayTime, data.m_nRingTimes);
    bChanged |= configParser_SetConfigString(pKeys->pszOnCode, data.m_strOnCode);
    bChanged |= configParser_SetConfigString(pKeys->pszOffCode, data.m_strOffCode);
    return bChanged;
}

bool CCallForwardController::GetCustomForwardDataByType(ForwardData* pData, ForwardType eType, int nAccount) const
{
    regSection* pSection = OpenForwardSection(nAccount);
    if (pData == nullptr || pSection == nullptr)
        return false;

    const ForwardItems* pItems = FindKind(FORWARD_ITEMS, eType);
    if (pItems == nullptr)
        return true;

    pData->m_bEnable = registryGetInt(pSection, pItems->pszEnable) == 1;
    pData->m_strTarget = registryGetString(pSection, pItems->pszTarget).str();
    pData->m_strOnCode = registryGetString(pSection, pItems->pszOnCode).str();
    pData->m_strOffCode = registryGetString(pSection, pItems->pszOffCode).str();
    if (eType == FWD_NO_ANSWER)
        pData->m_nRingTimes = registryGetInt(pSection, RING_COUNT_ITEM, PAGE_RING_COUNT);
    return true;
}

bool CCallForwardController::SetCustomForwardDataByType(ForwardType eType, const ForwardData& data, int nAccount)
{
    const ForwardItems* pItems = FindKind(FORWARD_ITEMS, eType);
    if (pItems == nullptr)
        return false;

    regSection* pSection = OpenForwardSection(nAccount);
    bool bChanged = registrySetInt(pSection, pItems->pszEnable, data.m_bEnable);
    bChanged |= registrySetString(pSection, pItems->pszTarget, data.m_strTarget.c_str());
    if (eType == FWD_NO_ANSWER)
        bChanged |= registrySetInt(pSection, RING_COUNT_ITEM, data.m_nRingTimes);
    bChanged |= registrySetString(pSection, pItems->pszOnCode, data.m_strOnCode.c_str());
    bChanged |= registrySetString(pSection, pItems->pszOffCode, data.m_strOffCode.c_str());
    return registryFlush(pSection) && bChanged;
}

bool CCallForwardController::IsForwardEnable(ForwardType eType, int nAccount) const
{
    if (eType == FWD_ALL)
        return IsAlwaysForwardEnable(nAccount) || IsBusyForwardEnable(nAccount) || IsNoAnswerForwardEnable(nAccount);

    ForwardData data;
    return GetForwardDataByType(&data, eType, nAccount) && data.m_bEnable;
}

bool CDndController::GetDndData(DndData* pData, int nAccount) const
{
    if (pData == nullptr)
        return false;

    if (nAccount == WHOLE_PHONE)
    {
        *pData = {configParser_GetConfigInt(cfg::DndStatus) != 0, configParser_GetConfigString(cfg::DndOnCode),
                  configParser_GetConfigString(cfg::DndOffCode)};
        return true;
    }

    regSection* pSection = OpenDndSection(nAccount);
    if (pSection == nullptr)
        return false;

    *pData = {registryGetInt(pSection, DND_SWITCH_ITEM) != 0, registryGetString(pSection, DND_ON_CODE_ITEM).str(),
              registryGetString(pSection, DND_OFF_CODE_ITEM).str()};
    return true;
}

bool CDndController::SetDndData(const DndData& data, int nAccount)
{
    return AnnounceIf(nAccount == WHOLE_PHONE ? StorePhoneDnd(data) : StoreAccountDnd(data, OpenDndSection(nAccount)),
                      ST_DND);
}

class CFWDInternationalModel
{
public:
    bool IsEnable() const { return configParser_GetConfigInt(cfg::ForwardInternationalEnable) != 0; }
    bool SetEnable(bool bOn) { return configParser_SetConfigInt(cfg::ForwardInternationalEnable, bOn); }
};

bool CFWDInternationalController::GetFWDInternationalData(FWDInternationalData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_bEnable = m_pModel->IsEnable();
    return true;
}

void CFWDInternationalController::SetFWDInternationalData(const FWDInternationalData& data)
{
    if (m_pModel && m_pModel->IsEnable() != data.m_bEnable)
        AnnounceIf(m_pModel->SetEnable(data.m_bEnable), ST_FORWARD);
}

template class CPageController<CCallForwardController>;
template class CPageController<CDndController>;
template class CPageController<CFWDInternationalController, CFWDInternationalModel>;

} // namespace NS_SETTING
