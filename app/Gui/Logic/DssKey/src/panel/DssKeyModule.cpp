#include <keypanel/DssKeyModule.h>

#include "../KeyLog.h"
#include "../Neighbours.h"
#include "../keys/BLFKeys.h"
#include "../keys/KeyFactory.h"

#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyTypeNames.h>
#include <keypanelview/DssKeyUI.h>
#include <lines/Account.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int LONG_PRESS_MS = 3000;
constexpr int ALL_ACCOUNTS = -1;

void ShowAccountState(CDssKeyLine& key)
{
    if (const CAccount* pAccount = FindAccount(key.GetRealBindAccount()))
        key.UpdateLineStatus(pAccount->GetAccountState());
}

} // namespace

void CDssKeyModule::Clear()
{
    m_strConfigFile.clear();
    m_vecKeyData.clear();
    while (!m_mapDsskey.empty())
        DestoryDSSKey(m_mapDsskey.begin()->first);
}

bool CDssKeyModule::GetDssKeyAttrib(int nPosition, DssKeyLogicData& data) const
{
    if (!HasPosition(nPosition))
        return false;

    data = m_vecKeyData[nPosition];
    return true;
}

bool CDssKeyModule::GetDssKeyAttrib(int nFirst, int nCount, std::list<DssKeyLogicData>& listData) const
{
    if (!HasPosition(nFirst))
        return false;

    const auto itFirst = m_vecKeyData.begin() + nFirst;
    listData.assign(itFirst, itFirst + std::clamp(nCount, 0, GetAllDsskeyNum() - nFirst));
    return !listData.empty();
}

CDssKey* CDssKeyModule::ModifyDsskey(DSSKEYINFO keyInfo, const DssKeyLogicData& data)
{
    const int nKeyIndex = keyInfo.KeyIndex();
    if (!HasPosition(nKeyIndex))
    {
        KEY_WARN("ModifyDsskey dsskey EXP:[%d] Key:[%d]failed!\n", keyInfo.ExpIndex(), nKeyIndex);
        return nullptr;
    }

    DssKeyLogicData& stored = m_vecKeyData[nKeyIndex];
    stored = data;
    stored.iDsskeyID = nKeyIndex;
    stored.eModuleType = m_eModuleType;
    stored.iEXPIndex = m_iEXPIndex;
    CorrectActualPagePageCount();
    return createDsskey(keyInfo);
}

bool CDssKeyModule::IsValidDsskeyType(DssKey_Type eType)
{
    return std::any_of(std::begin(kDssKeyTypeNames), std::end(kDssKeyTypeNames),
                       [eType](const DssKeyTypeName& row) { return row.eType == eType; });
}

CDssKey* CDssKeyModule::createDsskey(DSSKEYINFO keyInfo)
{
    const int nKeyIndex = keyInfo.KeyIndex();
    KEY_DEBUG("createDsskey:currenttype:%d, module type: %d, keyindex:%d, expIndex:%d\n", m_eModuleType,
              keyInfo.ModuleType(), nKeyIndex, keyInfo.ExpIndex());
    DestoryDSSKey(nKeyIndex);

    const DssKey_Type eType = m_vecKeyData[nKeyIndex].eKeyType;
    const std::shared_ptr<CDssKey> pKey = CreateKeyOfType(eType);
    m_mapDsskey[nKeyIndex] = pKey;
    if (pKey != nullptr)
        pKey->InitDssKey(nKeyIndex, this);
    else
        KEY_WARN("[DSSKEY][***Warning:CreateDsskey()***] Invalid Dsskey Type [%d]\n", eType);
    return pKey.get();
}

std::shared_ptr<CDssKey> CDssKeyModule::HoldKey(int nKeyIndex) const
{
    const auto it = m_mapDsskey.find(nKeyIndex);
    return it != m_mapDsskey.end() ? it->second : nullptr;
}

CDssKey* CDssKeyModule::GetDSSKey(int nKeyIndex, bool bCreate)
{
    if (bCreate && HasPosition(nKeyIndex) && !m_mapDsskey.contains(nKeyIndex))
        return createDsskey(GetKeyInfo(nKeyIndex));
    return HoldKey(nKeyIndex).get();
}

void CDssKeyModule::DestoryDSSKey(int nKeyIndex)
{
    // The key's destructor looks at the map, so the entry goes first.
    const std::shared_ptr<CDssKey> pKey = HoldKey(nKeyIndex);
    m_mapDsskey.erase(nKeyIndex);
}

CDssKeyBindSession* CDssKeyModule::GetUnboundLineDsskey(const CAccount* pAccount)
{
    for (const auto& [nIndex, pKey] : m_mapDsskey)
    {
        auto* pLineKey = dynamic_cast<CDssKeyLine*>(pKey.get());
        if (pLineKey != nullptr && pAccount != nullptr && pLineKey->GetRealBindAccount() == pAccount->GetAccountId() &&
            pLineKey->GetBoundSession() == nullptr)
            return pLineKey;
    }
    return nullptr;
}

void CDssKeyModule::SetLightOfType(DssKey_Type eType, bool bOn)
{
    ForEachKey<CDssKey>([=](CDssKey& key) {
        if (eType == DT_UNSET || key.GetDsskeyType() == eType)
            key.LightCtrl(bOn ? DL_GREEN : DL_OFF, false);
    });
}

void CDssKeyModule::UpdateFWDLight()
{
    SetLightOfType(DT_FORWARD, fwd_IsForwardOn());
}

void CDssKeyModule::UpdateDNDLight()
{
    SetLightOfType(DT_DND, dnd_IsDNDOn());
}

void CDssKeyModule::TurnLightOff(DssKey_Type eType)
{
    SetLightOfType(eType, false);
}

void CDssKeyModule::UpdateLinekeyLable(int nAccountId)
{
    ForEachKey<CDssKeyLine>([=](CDssKeyLine& key) {
        if (nAccountId == ALL_ACCOUNTS || key.GetRealBindAccount() == nAccountId)
            ShowAccountState(key);
    });
}

void CDssKeyModule::UpdateLinekey(int nAccountId)
{
    ForEachKey<CDssKeyLine>([=](CDssKeyLine& key) {
        if (key.GetRealBindAccount() == nAccountId)
            key.UpdateLineInfo();
    });
}

void CDssKeyModule::OnLineStateChange(int nAccountId)
{
    ForEachKey<CDssKeyLine>([=](CDssKeyLine& key) {
        if (key.GetRealBindAccount() < 0)
            key.UpdateLineInfo();
        else if (key.GetRealBindAccount() == nAccountId)
            ShowAccountState(key);
    });
}

void CDssKeyModule::ResetBLFListDsskeyByLineId(int nLineId)
{
    ForEachKey<CDssKeyBLFList>([=](CDssKeyBLFList& key) {
        if (key.GetLineID() == nLineId)
            key.ResetDsskeyInfo();
    });
}

bool CDssKeyModule::OnKeyPress(int nKeyIndex)
{
    if (GetDSSKey(nKeyIndex, true) == nullptr)
        return false;

    // A press that ends the last call lets the automatic BLF list replace keys, this one among them.
    const std::shared_ptr<CDssKey> pKey = HoldKey(nKeyIndex);
    KEY_INFO("[Dsskey]CDssKeyModule::OnKeyPress Type[%d] ID[%d]\n", pKey->GetDsskeyType(), nKeyIndex);
    return pKey->OnKeyPress();
}

bool CDssKeyModule::OnTimer(uintptr_t uTimerId)
{
    if (uTimerId == m_timerLongPress.Id())
    {
        OnLongPress();
        return true;
    }

    bool bTaken = false;
    ForEachKey<CDssKey>([&](CDssKey& key) { bTaken = bTaken || key.OnTimer(uTimerId); });
    return bTaken;
}

void CDssKeyModule::BeginLongPress(DSSKEYINFO keyInfo)
{
    m_longPressKey = keyInfo;
    m_timerLongPress.Start(LONG_PRESS_MS);
}

bool CDssKeyModule::EndLongPress()
{
    m_longPressKey = DSSKEYINFO();
    return m_timerLongPress.Stop();
}

void CDssKeyModule::OnLongPress()
{
    const DSSKEYINFO keyInfo = m_longPressKey;
    EndLongPress();
    if (keyInfo.valid() && !talkLogic_SessionExist())
        dsskeyUI_EnterDssKeyConfigPage(keyInfo.ModuleType(), keyInfo.KeyIndex(), keyInfo.ExpIndex());
}
