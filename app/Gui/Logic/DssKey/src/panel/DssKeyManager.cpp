#include <keypanel/DssKeyManager.h>

#include "../KeyLog.h"

#include <diversion/Forward.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyLine.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>

namespace
{

constexpr int PRIMARY_KEY_TYPE_SHIFT = 16;
constexpr int NO_KEY_INDEX = -1;

void RememberKey(int& nCurrentIndex, std::string_view setting, DSSKEYINFO keyInfo)
{
    nCurrentIndex = keyInfo.valid() ? keyInfo.GetAbsoluteIndex() : NO_KEY_INDEX;
    configParser_SetConfigInt(setting, nCurrentIndex);
}

} // namespace

CDssKeyManager* GetDsskeyManagerInstance()
{
    // Never destroyed: keys call into other libraries as they go, which dsskey_Final lets them do in good time.
    static auto* const s_pManager = new CDssKeyManager;
    return s_pManager;
}

CDssKeyManager::CDssKeyManager()
    : m_iCurFWDKeyIndex(configParser_GetConfigInt(cfg::MemoryLightFWD)),
      m_iCurDNDKeyIndex(configParser_GetConfigInt(cfg::MemoryLightDND))
{
}

void CDssKeyManager::Final()
{
    m_timerShortStatus.Stop();
    m_timerLongStatus.Stop();
    // Emptied first, so that whoever a dying key calls finds no half-destroyed panel.
    const auto mapModule = std::exchange(m_mapModule, {});
}

int CDssKeyManager::GetPrimaryKey(DSSKEY_MODULE_TYPE eType, int nExpIndex)
{
    if (nExpIndex >= 0)
        return eType << PRIMARY_KEY_TYPE_SHIFT | nExpIndex;
    return DSSKEYINFO::IsEXPModule(eType) ? -1 : eType << PRIMARY_KEY_TYPE_SHIFT;
}

CDssKeyModule* CDssKeyManager::GetDssKeyModule(DSSKEY_MODULE_TYPE eType, int nExpIndex) const
{
    const auto it = m_mapModule.find(GetPrimaryKey(eType, nExpIndex));
    return it != m_mapModule.end() ? it->second.get() : nullptr;
}

CDssKeyModule* CDssKeyManager::GetExpansionModule(int nExpIndex) const
{
    const bool bPossible = nExpIndex >= 0 && nExpIndex < DSSKEYINFO::MAX_EXP_MODULES;
    return bPossible ? GetDssKeyModule(dsskey_GetEXPType(), nExpIndex) : nullptr;
}

std::vector<CDssKeyModule*> CDssKeyManager::GetAttachedModules() const
{
    std::vector<CDssKeyModule*> vecModules{GetDssKeyModule(DMT_LINEKEY)};
    for (int nExpIndex = 0; nExpIndex < dsskey_GetEXPNum(); ++nExpIndex)
        vecModules.push_back(GetExpansionModule(nExpIndex));
    std::erase(vecModules, nullptr);
    return vecModules;
}

void CDssKeyManager::RefeshDssKeyCache(DSSKEY_MODULE_TYPE eType, int nExpIndex)
{
    const std::string strPath = GetConfigFilePath(eType, nExpIndex);
    if (strPath.empty())
        return;

    const int nPrimaryKey = GetPrimaryKey(eType, nExpIndex);
    KEY_INFO("CDssKeyManager::RefeshDssKeyCache eType[%d] iEXPIndex[%d] iPrimaryKey[%d]\n", eType, nExpIndex,
             nPrimaryKey);
    if (!m_mapModule.contains(nPrimaryKey))
        m_mapModule.emplace(nPrimaryKey, std::make_unique<CDssKeyModule>(eType, nExpIndex));
    m_mapModule[nPrimaryKey]->LoadFromFile(strPath.c_str());
}

void CDssKeyManager::InitModuleKeys()
{
    RefeshDssKeyCache(DMT_LINEKEY, NO_EXP_INDEX);
    SetPerPageCount(DMT_LINEKEY, PHONE_LINE_KEY_COUNT);
    for (int nExpIndex = 0; nExpIndex < dsskey_GetEXPNum(); ++nExpIndex)
        RefeshDssKeyCache(dsskey_GetEXPType(), nExpIndex);
}

void CDssKeyManager::SetPerPageCount(DSSKEY_MODULE_TYPE eType, int nCount)
{
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
    {
        if (pModule->GetModuleType() == eType)
            pModule->SetPerPageCount(nCount);
    }
}

CDssKey* CDssKeyManager::GetDsskeyAction(DSSKEYINFO keyInfo) const
{
    CDssKeyModule* pModule = GetDssKeyModule(keyInfo.ModuleType(), keyInfo.ExpIndex());
    return pModule != nullptr ? pModule->GetDSSKey(keyInfo.KeyIndex(), false) : nullptr;
}

CDssKey* CDssKeyManager::GetDsskeyInfoByKeyIndex(int nAbsoluteIndex) const
{
    CDssKeyModule* pModule = GetDssKeyModule(DMT_LINEKEY);
    int nKeyIndex = nAbsoluteIndex;
    if (nAbsoluteIndex >= DSSKEYINFO::LINE_KEY_COUNT)
    {
        const int nOffset = nAbsoluteIndex - DSSKEYINFO::LINE_KEY_COUNT;
        pModule = GetExpansionModule(nOffset / DSSKEYINFO::KEYS_PER_EXP_MODULE);
        nKeyIndex = nOffset % DSSKEYINFO::KEYS_PER_EXP_MODULE;
    }
    return pModule != nullptr ? pModule->GetDSSKey(nKeyIndex, false) : nullptr;
}

CDssKeyBindSession* CDssKeyManager::GetUnboundLineDsskey(CAccount* pAccount) const
{
    for (CDssKeyModule* pModule : GetAttachedModules())
    {
        if (CDssKeyBindSession* pKey = pModule->GetUnboundLineDsskey(pAccount))
            return pKey;
    }
    return nullptr;
}

int CDssKeyManager::GetAllDsskeyNum() const
{
    return DSSKEYINFO::LINE_KEY_COUNT + DSSKEYINFO::KEYS_PER_EXP_MODULE * dsskey_GetEXPNum();
}

int CDssKeyManager::GetAllDsskeyNum(DSSKEY_MODULE_TYPE eType, int nExpIndex) const
{
    const CDssKeyModule* pModule = GetDssKeyModule(eType, nExpIndex);
    return pModule != nullptr ? pModule->GetAllDsskeyNum() : 0;
}

bool CDssKeyManager::OnDsskeyClick(DSSKEYINFO keyInfo)
{
    CDssKeyModule* pModule = GetDssKeyModule(keyInfo.ModuleType(), keyInfo.ExpIndex());
    return pModule != nullptr && pModule->OnKeyPress(keyInfo.KeyIndex());
}

bool CDssKeyManager::GetDssKeyAttrib(DSSKEY_MODULE_TYPE eType, int nPosition, DssKeyLogicData& data,
                                     int nExpIndex) const
{
    const CDssKeyModule* pModule = GetDssKeyModule(eType, nExpIndex);
    return pModule != nullptr && pModule->GetDssKeyAttrib(nPosition, data);
}

bool CDssKeyManager::GetDataForUI(DSSKEY_MODULE_TYPE eType, int nKeyIndex, DssKeyLogicData& data, int nExpIndex) const
{
    if (!GetDssKeyAttrib(eType, nKeyIndex, data, nExpIndex))
        return false;

    CDssKey* pKey = GetDssKeyModule(eType, nExpIndex)->GetDSSKey(nKeyIndex, false);
    if (pKey == nullptr)
        return false;

    pKey->GetDataForUI(&data);
    data.dsskeyInfo = pKey->GetKeyInfo();
    return true;
}

bool CDssKeyManager::GetDataForUI(DSSKEY_MODULE_TYPE eType, int nFirst, int nCount,
                                  std::list<DssKeyLogicData>& listData, int nExpIndex) const
{
    const int nKeyCount = GetAllDsskeyNum(eType, nExpIndex);
    for (int nKeyIndex = nFirst; nKeyIndex < nKeyCount && nKeyIndex - nFirst < nCount; ++nKeyIndex)
    {
        DssKeyLogicData data;
        if (GetDataForUI(eType, nKeyIndex, data, nExpIndex))
            listData.push_back(data);
    }
    return GetDssKeyModule(eType, nExpIndex) != nullptr;
}

void CDssKeyManager::SetCurrentFWDKeyIndex(DSSKEYINFO keyInfo)
{
    RememberKey(m_iCurFWDKeyIndex, cfg::MemoryLightFWD, keyInfo);
}

void CDssKeyManager::SetCurrentDNDKeyIndex(DSSKEYINFO keyInfo)
{
    RememberKey(m_iCurDNDKeyIndex, cfg::MemoryLightDND, keyInfo);
    KEY_INFO("SetCurrentDNDKeyIndex->%d\n", m_iCurDNDKeyIndex);
}

void CDssKeyManager::UpdateFWDLight()
{
    const CDssKey* pCurrent = GetDsskeyInfoByKeyIndex(m_iCurFWDKeyIndex);
    if (pCurrent != nullptr && (pCurrent->GetDsskeyType() != DT_FORWARD || !fwd_IsForwardOn()))
        SetCurrentFWDKeyIndex(DSSKEYINFO());

    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->UpdateFWDLight();
}

void CDssKeyManager::UpdateDNDLight()
{
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->UpdateDNDLight();
}

void CDssKeyManager::TurnLightOff(DssKey_Type eType)
{
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->TurnLightOff(eType);
}

void CDssKeyManager::UpdateLinekeyLable(int nAccountId)
{
    if (CDssKeyModule* pModule = GetDssKeyModule(DMT_LINEKEY))
        pModule->UpdateLinekeyLable(nAccountId);
}

void CDssKeyManager::UpdateLinekey(int nAccountId)
{
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
        pModule->UpdateLinekey(nAccountId);
}

void CDssKeyManager::ProcessCallParkNotif(int nAccountId, bool bParked)
{
    for (const auto& [nPrimaryKey, pModule] : m_mapModule)
    {
        pModule->ForEachKey<CDssKeyLine>([=](CDssKeyLine& key) {
            if (key.GetRealAccount() != nAccountId)
                return;
            key.SetLightStatus(CN_BLF_STATUS_PARKED, bParked);
            key.ProcessSCALight();
        });
    }
}
