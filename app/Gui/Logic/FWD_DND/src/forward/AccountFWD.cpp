#include "AccountFWD.h"

#include "Accounts.h"

#include <kva/Registry.h>
#include <navtree/MenuController.h>
#include <paramdb/ConfigFiles.h>

namespace
{

struct KindItems
{
    ForwardType eKind;
    const char* pszEnable;
    const char* pszTarget;
    const char* pszOnCode;
    const char* pszOffCode;
};

constexpr KindItems KIND_ITEMS[] = {
    {FWD_ALWAYS, "AF_Enable", "AF_Target", "AF_On_Code", "AF_Off_Code"},
    {FWD_BUSY, "BF_Enable", "BF_Target", "BF_On_Code", "BF_Off_Code"},
    {FWD_NO_ANSWER, "TF_Enable", "TF_Target", "TF_On_Code", "TF_Off_Code"},
};

/// Stored files have no prefix on this one, and it counts rings.
constexpr char RING_COUNT_ITEM[] = "Timeout";

regSection* OpenSection(int nAccountId)
{
    return registryOpen(cfg::kUserIni, ("Account" + std::to_string(nAccountId)).c_str());
}

ForwardChange LoadForwardElem(const KindItems& items, regSection* pSection)
{
    const auto text = [pSection](const char* pszItem) { return registryGetString(pSection, pszItem).str(); };
    return {registryGetInt(pSection, items.pszEnable) == 1, text(items.pszTarget),
            Code_Info_s{text(items.pszOnCode), text(items.pszOffCode)},
            registryGetInt(pSection, RING_COUNT_ITEM, DEFAULT_RING_COUNT)};
}

void SaveForwardElem(const KindItems& items, const FWDElem& element, regSection* pSection)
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
        regSection* pSection = OpenSection(nId);
        m_data[nId].RemainFwdType();
        for (const KindItems& items : KIND_ITEMS)
            m_data[nId].SetForwardElem(items.eKind, LoadForwardElem(items, pSection));
    }
}

void CAccountFWD::SaveForwardData(int nAccountId)
{
    const AccountRange range(nAccountId);
    for (int nId = range.nFirst; nId <= range.nLast; ++nId)
    {
        regSection* pSection = OpenSection(nId);
        for (const KindItems& items : KIND_ITEMS)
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
