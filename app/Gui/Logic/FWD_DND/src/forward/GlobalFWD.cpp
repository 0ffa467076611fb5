#include "GlobalFWD.h"

#include "DiversionLog.h"

#include <diversion/AccountItems.h>
#include <navtree/MenuController.h>
#include <paramdb/ConfigParser.h>

namespace
{

ForwardChange LoadForwardElem(const ForwardItems& keys)
{
    return {configParser_GetConfigInt(keys.pszEnable) == 1, configParser_GetConfigString(keys.pszTarget),
            Code_Info_s{configParser_GetConfigString(keys.pszOnCode), configParser_GetConfigString(keys.pszOffCode)},
            configParser_GetConfigInt(cfg::NoAnswerForwardDelayTime)};
}

void SaveForwardElem(const ForwardItems& keys, const FWDElem& element)
{
    configParser_SetConfigInt(keys.pszEnable, element.m_bOn);
    configParser_SetConfigString(keys.pszTarget, element.m_strTarget);
    if (keys.eKind == FWD_NO_ANSWER)
        configParser_SetConfigInt(cfg::NoAnswerForwardDelayTime, element.m_nRingCount);
    configParser_SetConfigString(keys.pszOnCode, element.m_codes.GetOnCode());
    configParser_SetConfigString(keys.pszOffCode, element.m_codes.GetOffCode());
}

void SaveKindsLastOn(int nKinds)
{
    if (nKinds != 0)
        configParser_SetConfigInt(cfg::ForwardTypeLastSaved, nKinds);
}

int LoadKindsLastOn()
{
    const int nKinds = configParser_GetConfigInt(cfg::ForwardTypeLastSaved);
    return nKinds >= FWD_ALWAYS && nKinds <= FWD_ALL ? nKinds : FWD_ALWAYS;
}

} // namespace

void CGlobalFWD::ReloadConfig()
{
    const int nBefore = m_data.GetForwardType();
    m_data.RemainFwdType();
    for (const ForwardItems& keys : PHONE_FORWARD_ITEMS)
        m_data.SetForwardElem(keys.eKind, LoadForwardElem(keys));

    const int nAfter = m_data.GetForwardType();
    SaveKindsLastOn(nAfter != 0 ? nAfter : nBefore);
}

void CGlobalFWD::SaveForwardData(int)
{
    for (const ForwardItems& keys : PHONE_FORWARD_ITEMS)
    {
        if (m_data.GetChangedType() & keys.eKind)
            SaveForwardElem(keys, *m_data.GetForwardElem(keys.eKind));
    }
    SaveKindsLastOn(m_data.GetForwardType());
}

void CGlobalFWD::Off()
{
    m_data.RemainFwdType();
    m_data.TurnAllOff();
}

void CGlobalFWD::On()
{
    const int nKinds = LoadKindsLastOn();
    std::optional<ForwardType> firstWithoutTarget;
    m_data.RemainFwdType();
    for (const ForwardType eKind : FORWARD_KINDS)
    {
        if ((nKinds & eKind) && !m_data.SetForwardElem(eKind, {.bOn = true}) && !firstWithoutTarget)
            firstWithoutTarget = eKind;
    }
    SaveForwardData(DIVERSION_ALL_ACCOUNTS);

    if (!firstWithoutTarget)
    {
        DIVERSION_LOG("FWD: Restore Success !\n");
        return;
    }

    DIVERSION_LOG("FWD: FWDType[%d] Need Set Target !\n", *firstWithoutTarget);
    const int nRow = static_cast<int>(*IndexOfForwardKind(*firstWithoutTarget));
    NS_MENU::CMenuController::GetInstance()->EnterPageByType(PAGE_FORWARD_LIST, nRow, true);
}

DIVERSION_KEY_RESULT CGlobalFWD::ProcessFWDKeyPress()
{
    if (m_data.GetForwardType() == 0)
    {
        On();
        return DIVERSION_KEY_HANDLED;
    }

    Off();
    SaveForwardData(DIVERSION_ALL_ACCOUNTS);
    return DIVERSION_KEY_HANDLED;
}
