#include "DNDScopes.h"

#include "Accounts.h"

#include <diversion/AccountItems.h>
#include <navtree/MenuController.h>
#include <paramdb/ConfigParser.h>

void CGlobalDND::ReloadConfig()
{
    m_data.SetDNDData(configParser_GetConfigInt(cfg::DndStatus) != 0,
                      configParser_GetConfigString(cfg::DndOnCode).c_str(),
                      configParser_GetConfigString(cfg::DndOffCode).c_str());
}

void CGlobalDND::SaveDNDData() const
{
    configParser_SetConfigInt(cfg::DndStatus, m_data.IsOn());
    configParser_SetConfigString(cfg::DndOnCode, m_data.GetCodes().GetOnCode());
    configParser_SetConfigString(cfg::DndOffCode, m_data.GetCodes().GetOffCode());
}

bool CGlobalDND::Switch(int, bool bOn, bool bSave)
{
    const bool bChanged = m_data.SetDNDData(bOn);
    if (bChanged && bSave)
        SaveDNDData();
    return bChanged;
}

DIVERSION_KEY_RESULT CGlobalDND::ProcessDNDKeyPress()
{
    Switch(DIVERSION_ALL_ACCOUNTS, !m_data.IsOn(), true);
    return DIVERSION_KEY_HANDLED;
}

CDNDData* CAccountDND::GetDNDData(int nAccountId)
{
    return CheckAccountId(nAccountId) ? &m_data[nAccountId] : nullptr;
}

void CAccountDND::ReloadConfig()
{
    for (int nId = 0; nId < USER_ACCOUNT_COUNT; ++nId)
    {
        regSection* pSection = OpenDndSection(nId);
        m_data[nId].SetDNDData(registryGetInt(pSection, DND_SWITCH_ITEM) != 0,
                               registryGetString(pSection, DND_ON_CODE_ITEM).c_str(),
                               registryGetString(pSection, DND_OFF_CODE_ITEM).c_str());
    }
}

void CAccountDND::SaveDNDData(int nAccountId) const
{
    const CDNDData& data = m_data[nAccountId];
    regSection* pSection = OpenDndSection(nAccountId);
    registrySetInt(pSection, DND_SWITCH_ITEM, data.IsOn());
    registrySetString(pSection, DND_ON_CODE_ITEM, data.GetCodes().GetOnCode());
    registrySetString(pSection, DND_OFF_CODE_ITEM, data.GetCodes().GetOffCode());
    registryFlush(pSection);
}

bool CAccountDND::Switch(int nAccountId, bool bOn, bool bSave)
{
    const AccountRange range(nAccountId);
    bool bChanged = false;
    for (int nId = range.nFirst; nId <= range.nLast; ++nId)
        bChanged |= m_data[nId].SetDNDData(bOn);

    if (bChanged && bSave)
    {
        for (int nId = range.nFirst; nId <= range.nLast; ++nId)
            SaveDNDData(nId);
    }
    return bChanged;
}

DIVERSION_KEY_RESULT CAccountDND::ProcessDNDKeyPress()
{
    NS_MENU::CMenuController::GetInstance()->EnterPageByType(PAGE_CUSTOM_DND, 0, true);
    return DIVERSION_KEY_PAGE_OPENED;
}
