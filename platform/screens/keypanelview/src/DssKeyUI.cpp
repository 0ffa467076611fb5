#include <keypanelview/DssKeyUI.h>

#include "KeyScreens.h"

#include <baseview/BaseUI.h>

namespace
{

CKeyScreens& Screens()
{
    return CKeyScreens::Instance();
}

} // namespace

void dsskeyUI_RegisterDlgClass()
{
    // The tiles belong to the main window, so there is no dialog class: only the store behind them.
    Screens();
}

void dsskeyUI_Open()
{
    Screens().Open();
}

void dsskeyUI_RefreshDsskey(DssKeyLogicData& data)
{
    Screens().SetRecord(data);
}

void dsskeyUI_RefreshEXP()
{
    Screens().ReloadExpansion();
}

void dsskeyUI_TurnOnLight(int iKeyIndex, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int, int iExpIndex)
{
    if (KeyFace* pFace = Screens().EditFace(iKeyIndex, iExpIndex))
        pFace->lamp = {eColor, eFlush};
}

void dsskeyUI_TurnOffLight(int iKeyIndex, int iExpIndex)
{
    if (KeyFace* pFace = Screens().EditFace(iKeyIndex, iExpIndex))
        pFace->lamp.reset();
}

void dsskeyUI_TurnOnPageBtnLight(int iKeyId, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int iPriority)
{
    if (KeyFace* pFace = Screens().EditFace(iKeyId, NO_EXP_INDEX))
    {
        pFace->pageMark = {eColor, eFlush};
        pFace->bMarkIsForCall = iPriority == DSS_PRIORITY_CALL;
    }
}

void dsskeyUI_TurnOffPageBtnLight(int iKeyId)
{
    if (KeyFace* pFace = Screens().EditFace(iKeyId, NO_EXP_INDEX))
        pFace->pageMark.reset();
}

void dsskeyUI_StopEXPPageFlash(int, int)
{
    // A module's page button flashes for as long as a key of that page does, so a fresh look is all it takes.
    Screens().RedrawSoon();
}

void dsskey_SwitchPageTip(int iEnable)
{
    Screens().SetPageTips(iEnable != 0);
}

void dsskeyUI_EnterDssKeyConfigPage(DSSKEY_MODULE_TYPE eModuleType, int iKeyIndex, int iExpIndex)
{
    const char* pszPage = DSSKEYINFO::IsEXPModule(eModuleType) ? "expand_key_item_"
                          : eModuleType == DMT_MEMKEY          ? "memory_key_item_"
                                                               : "line_key_item_";
    BaseUI_CreateSubPage(pszPage + std::to_string(iKeyIndex + 1), iExpIndex);
}

int dsskey_GetLinekeyIndex(int iKey)
{
    return Screens().GetLineKeyIndex(iKey);
}
