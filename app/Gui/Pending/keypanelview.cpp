#include <keypanelview/DssKeyUI.h>

void dsskeyUI_RegisterDlgClass() {}
void dsskeyUI_Open() {}
void dsskeyUI_RefreshDsskey(DssKeyLogicData&) {}
void dsskeyUI_RefreshEXP() {}
void dsskeyUI_TurnOnLight(int, DSS_KEY_COLOR_TYPE, DSS_KEY_FLUSH_TYPE, int, int) {}
void dsskeyUI_TurnOffLight(int, int) {}
void dsskeyUI_TurnOnPageBtnLight(int, DSS_KEY_COLOR_TYPE, DSS_KEY_FLUSH_TYPE, int) {}
void dsskeyUI_TurnOffPageBtnLight(int) {}
void dsskeyUI_StopEXPPageFlash(int, int) {}
void dsskey_SwitchPageTip(int) {}
void dsskeyUI_EnterDssKeyConfigPage(DSSKEY_MODULE_TYPE, int, int) {}
int dsskey_GetLinekeyIndex(int)
{
    return -1;
}
