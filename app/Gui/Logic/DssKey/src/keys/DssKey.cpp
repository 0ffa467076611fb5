#include <keypanel/DssKey.h>

#include "../KeyLog.h"

#include <KVALib/_chTrace.h>
#include <keypanel/DssKeyModule.h>
#include <keypanelview/DssKeyUI.h>

CDssKey::~CDssKey()
{
    // A key that was replaced in the middle of a press outlives its place, and the lamp is then its successor's.
    if (m_pModule != nullptr && m_pModule->GetDSSKey(GetDsskeyID(), false) == nullptr)
        TurnOffLight();
}

void CDssKey::InitDssKey(int nKeyIndex, CDssKeyModule* pModule)
{
    if (!KVA_CHECK(pModule != nullptr))
        return;

    KEY_DEBUG("Dsskeybindmodule: dsskey:%p module:%p\n", static_cast<void*>(this), static_cast<void*>(pModule));
    m_dsskeyInfo = pModule->GetKeyInfo(nKeyIndex);
    m_pModule = pModule;

    DssKeyLogicData data;
    pModule->GetDssKeyAttrib(nKeyIndex, data);
    InitDssKeyImpl(data);
    LightCtrl(DL_OFF, false);
}

void CDssKey::InitDssKeyImpl(DssKeyLogicData& data)
{
    m_strLabel = data.strLabel;
    m_strValue = data.strValue;
}

void CDssKey::GetDataForUI(DssKeyLogicData* pData)
{
    if (pData == nullptr)
        return;

    pData->eKeyType = m_eType;
    pData->iDsskeyID = GetDsskeyID();
    FillDisplayData(*pData);
}

void CDssKey::FillDisplayData(DssKeyLogicData& data)
{
    data.strValue = m_strValue;
    if (m_strLabel.empty() && m_pszDefaultLabel != nullptr)
    {
        data.strLabel = m_pszDefaultLabel;
        return;
    }
    data.strLabel = m_strLabel.empty() ? m_strValue : m_strLabel;
    data.iLabelKind = LABEL_KIND_CONFIGURED;
}

DssKeyLogicData CDssKey::MakeDisplayRecord()
{
    DssKeyLogicData data;
    m_pModule->GetDssKeyAttrib(GetDsskeyID(), data);
    GetDataForUI(&data);
    data.dsskeyInfo = m_dsskeyInfo;
    return data;
}

void CDssKey::UpdateStatus(int nStatus)
{
    DssKeyLogicData data = MakeDisplayRecord();
    data.iStatus = nStatus;
    dsskeyUI_RefreshDsskey(data);
}

void CDssKey::LightCtrl(int nLight, bool)
{
    TurnOffLight();
    if (nLight < DL_GREEN || nLight > DL_ORANGE_SLOW)
        return;

    const DssKeyLamp& lamp = DSSKEY_LAMPS[nLight - DL_GREEN];
    dsskeyUI_TurnOnLight(GetDsskeyID(), lamp.eColor, lamp.eFlush, DSS_PRIORITY_PLAIN, GetEXPModuleIndex());
}

void CDssKey::TurnOffLight() const
{
    dsskeyUI_TurnOffLight(GetDsskeyID(), GetEXPModuleIndex());
}

void CDssKey::ShowFeatureLight(DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush) const
{
    TurnOffLight();
    dsskeyUI_TurnOnLight(GetDsskeyID(), eColor, eFlush, DSS_PRIORITY_FEATURE, GetEXPModuleIndex());
}

void CDssKey::MarkPageButton(DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int nPriority) const
{
    if (GetEXPModuleIndex() == NO_EXP_INDEX)
        dsskeyUI_TurnOnPageBtnLight(GetDsskeyID(), eColor, eFlush, nPriority);
}

void CDssKey::UnmarkPageButton() const
{
    if (GetEXPModuleIndex() == NO_EXP_INDEX)
        dsskeyUI_TurnOffPageBtnLight(GetDsskeyID());
}
