#pragma once

// Labels and lamps of the programmable keys. An expansion index of -1 names the phone's own line keys.
// GUI thread only.

struct DssKeyLogicData;
enum DSSKEY_MODULE_TYPE : int;

enum DSS_KEY_COLOR_TYPE : int
{
    DSS_COLOR_RED = 0,
    DSS_COLOR_GREEN = 1,
    DSS_COLOR_ORANGE = 2,
};

enum DSS_KEY_FLUSH_TYPE : int
{
    DSS_FLUSH_STEADY = 0,
    DSS_FLUSH_SLOW = 1,
    DSS_FLUSH_MEDIUM = 2,
    DSS_FLUSH_FAST = 3,
    DSS_FLUSH_RAPID = 4,
};

struct DssKeyLamp
{
    bool operator==(const DssKeyLamp&) const = default;

    DSS_KEY_COLOR_TYPE eColor;
    DSS_KEY_FLUSH_TYPE eFlush;
};

/// The look of each DSSKEY_LIGHT, from DL_GREEN on.
inline constexpr DssKeyLamp DSSKEY_LAMPS[] = {
    {DSS_COLOR_GREEN, DSS_FLUSH_STEADY}, {DSS_COLOR_RED, DSS_FLUSH_STEADY},    {DSS_COLOR_ORANGE, DSS_FLUSH_STEADY},
    {DSS_COLOR_RED, DSS_FLUSH_RAPID},    {DSS_COLOR_RED, DSS_FLUSH_FAST},      {DSS_COLOR_RED, DSS_FLUSH_MEDIUM},
    {DSS_COLOR_RED, DSS_FLUSH_SLOW},     {DSS_COLOR_GREEN, DSS_FLUSH_RAPID},   {DSS_COLOR_GREEN, DSS_FLUSH_FAST},
    {DSS_COLOR_GREEN, DSS_FLUSH_MEDIUM}, {DSS_COLOR_GREEN, DSS_FLUSH_SLOW},    {DSS_COLOR_ORANGE, DSS_FLUSH_RAPID},
    {DSS_COLOR_ORANGE, DSS_FLUSH_FAST},  {DSS_COLOR_ORANGE, DSS_FLUSH_MEDIUM}, {DSS_COLOR_ORANGE, DSS_FLUSH_SLOW},
};

/// Why a lamp is lit. Of several marks on the page button, one for a call wins.
inline constexpr int DSS_PRIORITY_PLAIN = 0;
inline constexpr int DSS_PRIORITY_CALL = 1;
inline constexpr int DSS_PRIORITY_FEATURE = 2;

/// Readies the key screens for what the key library says while it starts.
void dsskeyUI_RegisterDlgClass();
/// Puts the line keys on the screen.
void dsskeyUI_Open();

/// Redraws one key from its record.
void dsskeyUI_RefreshDsskey(DssKeyLogicData& data);
/// Redraws every attached expansion module.
void dsskeyUI_RefreshEXP();

void dsskeyUI_TurnOnLight(int iKeyIndex, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int iPriority,
                          int iExpIndex);
void dsskeyUI_TurnOffLight(int iKeyIndex, int iExpIndex);

/// The lamp of the page button marks a key that wants attention on a page that is not shown.
void dsskeyUI_TurnOnPageBtnLight(int iKeyId, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int iPriority);
void dsskeyUI_TurnOffPageBtnLight(int iKeyId);
void dsskeyUI_StopEXPPageFlash(int iExpIndex, int iPage);
/// Allows (non-zero) or forbids those marks.
void dsskey_SwitchPageTip(int iEnable);

/// Opens the page that edits one key.
void dsskeyUI_EnterDssKeyConfigPage(DSSKEY_MODULE_TYPE eModuleType, int iKeyIndex, int iExpIndex);

/// The index of the line key with this phone key code; -1 for every other key.
int dsskey_GetLinekeyIndex(int iKey);
