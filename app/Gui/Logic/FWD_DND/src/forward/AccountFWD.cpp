#include "AccountFWD.h"

#include "Accounts.h"

#include <diversion/AccountItems.h>
#include <navtree/MenuController.h>

namespace
{

ForwardChange LoadForwardElem(const ForwardItems& items, regSection* pSection)
{
    const auto text = [pSection](const char* pszItem) { return registryGetString(pSection, pszItem).str(); };
    return {registryGetInt(pSection, items.pszEnable) == 1, text(items.pszTarget),
            Code_Info_s{text(items.pszOnCode), text(items.pszOffCode)},
            registryGetInt(pSection, RING_COUNT_ITEM, DEFAULT_RING_COUNT)};
}

void SaveForwardElem(const ForwardItems& items, const FWDElem& element, regSection* pSection)
{
    registrySetInt(pSection, items.pszEnable, element.m_bOn);
    registrySetString(pSection, items.pszTarget, element.m_strTarget.c_str());
    registrySetString(pSection, items.pszOnCode, element.m_codes.GetOnCode());
    registrySetString(pSection, items.pszOffCode, element.m_codes.GetOffCode());
    if (items.eKind == FWD_NO_ANSWER)
        registrySetInt(pSection, RING_COUNT_ITEM, element.m_nRingCount);
}

} // namespace

CFWDData* CAccountFWD::GetFwdData(int nAccountId)
{
    return CheckAccountId(nAccountId) ? &m_data[nAccountId] : nullptr;
}

void CAccountFWD::ReloadConfig()
{
    for (int nId = 0; nId < USER_ACCOUNT_COUNT; ++nId)
    {
        regSection* pSection = OpenForwardSection(nId);
        m_data[nId].RemainFwdType();
        for (const ForwardItems& items : FORWARD_ITEMS)
            m_data[nId].SetForwardElem(items.eKind, LoadForwardElem(items, pSection));
    }
}

void CAccountFWD::SaveForwardData(int nAccountId)
{
    const AccountRange range(nAccountId);
    for (int nId = range.nFirst; nId <= range.nLast; ++nId)
    {
        regSection* pSection = OpenForwardSection(nId);
        for (const ForwardItems& items : FORWARD_ITEMS)
        {
            if (m_data[nId].GetChangedType() & items.eKind)
                SaveForwardElem(items, *m_data[nId].GetForwardElem(items.eKind), pSection);
        }
        registryFlush(pSection);
    }
}

void CAccountFWD::Off()
{
    for (CFWDData& data : m_data)
        data.TurnAllOff();
}

DIVERSION_KEY_RESULT CAccountFWD::ProcessFWDKeyPress()
{
    NS_MENU::CMenuController::GetInstance()->EnterPageByType(PAGE_CUSTOM_FORWARD, 0, true);
    return DIVERSION_KEY_PAGE_OPENED;
}
