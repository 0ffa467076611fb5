#pragma once

// The programmable keys of the phone and its expansion modules, as the other libraries use them. An expansion index
// of -1 names the phone's own keys. A key or panel that does not exist is never an error. GUI thread only.

#include <keypanel/DssKeyLogicData.h>

#include <list>
#include <string>

class CDssKey;
struct key_status;

/// Opens the expansion port, loads the key files and starts following the SIP stack.
void dsskey_Init();
/// Ends the threads of the expansion port and destroys the keys.
void dsskey_Final();

// Presses.

/// False if the key guard forbids it or the key did nothing.
bool dsskey_OnDssKeyClick(DSSKEYINFO keyInfo);
/// Shows the calls of a shared line or, when the phone has no call, opens the page that edits the key.
bool dsskey_OnDssKeyLongClick(DSSKEYINFO keyInfo);

// Single keys.

/// The key with this DSSKEYINFO, or null. Do not keep it: the next reload replaces it.
CDssKey* dsskey_GetDsskeyAction(int nPackedKey);
/// The number that a CDssKey stands for as a transfer target. False, leaving strNumber alone, if it stands for none.
bool dsskey_GetDsskeyValue(void* pKey, std::string& strNumber);
/// Shows a Dsskey_Status on the key.
void dsskey_UpdateStatus(DSSKEYINFO keyInfo, int nStatus);
/// Gives one of the phone's own keys a DSSKEY_LIGHT.
void dsskey_LightCtrl(int nKeyIndex, int nLight);

// What other features report.

void dsskey_UpdateFWDLight();
void dsskey_UpDataCustomFWDLight();
void dsskey_UpdateDNDLight();
/// Refreshes the line keys of an account, or all of them for -1.
bool dsskey_UpdateStatusByDNDOrFWDChanged(int nAccountId);
/// Turns the park light of the account's line keys on or off.
void dsskey_ProcessCallParkNotif(int nAccountId, bool bParked);

// Records for the screens. Asking also renews the key's lamp and an ACD key's timer, so do not poll.

bool dsskey_GetDataForUI(DSSKEY_MODULE_TYPE eType, int nKeyIndex, DssKeyLogicData& data, int nExpIndex);
/// Appends the records of a range, leaving out positions without a key.
bool dsskey_GetDataForUI(DSSKEY_MODULE_TYPE eType, int nFirst, int nCount, std::list<DssKeyLogicData>& listData,
                         int nExpIndex);

// The pages of the line keys. pLockType may be null.

/// The key's page, counted from 1, or -1.
int dsskey_QueryDsskeyLocalPage(int nKeyId, int* pLockType);
/// The same for a floating key; -1 for any other.
int dsskey_QueryIsFloatDssKey(int nPosition, int* pLockType);
/// The locked key that occupies this key's place on every page, or -1.
int dsskey_QueryLockDssKey(int nKeyId, int* pLockType);
/// The last key that has a function.
int dsskey_GetMaxVaildDsskeyIndex();
/// One less than was set while there is more than one page: the last button then turns the pages.
int dsskey_GetPerPageCount();
void dsskey_SetPerPageCount(DSSKEY_MODULE_TYPE eType, int nCount);
/// How many of the first line keys can be locked.
int GetLineKeyNum();
int GetMemKeyNum();

// Automatic BLF list keys.

/// Whether an update of these keys was put off because of a call.
bool dsskey_IsNeedUpdateBlfList();
/// Carries that update out.
int dsskey_QueryBlfList();

// The pickup menu.

/// The calls that the menu holds, and hears of from one BLF list: several for every key of a phone with all its
/// expansion modules. It keeps the message small and the contact look-ups few when a list puts one member with a great
/// many calls on every key, and the menu small when list after list brings new ones.
inline constexpr size_t MAX_PICKUP_RECORDS = 2000;

/// Replaces the list by one line for each watched party that rings.
bool dsskey_GetPickupMenuList(ZVList<std::string>& listLines);
bool dsskey_GetPickupMenuItem(key_status& status, int nIndex);
bool dsskey_BeNeedShowPickupMenu();
/// Empties the menu and keeps it away until the next change.
bool dsskey_CancelPickupMenuShow(int nUnused = 0);

// The expansion port.

enum EHS_COMMAND : int
{
    EHS_OPEN = 0,
    EHS_CLOSE = 1,
    EHS_RING = 2,
};

/// Sends an EHS_COMMAND to the wireless-headset adapter. Negative on failure.
int dsskey_EHSCtrl(int nExpIndex, int nCommand);
int dsskey_GetEXPNum();
DSSKEY_MODULE_TYPE dsskey_GetEXPType();
/// Whether a DSSKEYINFO has the module type that is attached.
bool dsskey_IsEXPKey(int nPackedKey);
/// A module's key acts when it is released; held for three seconds it opens the page that edits it instead.
void dsskey_OnEXPKeyPress(int nPackedKey);
void dsskey_OnEXPKeyRelease(DSSKEYINFO keyInfo);
/// Gives a module's key a DSSKEY_LIGHT.
void dsskey_EXPLightCtrl(int nExpIndex, int nKeyIndex, int nLight);
