#pragma once

// The programmable keys of the phone and its expansion modules, as the other libraries use them. GUI thread only.

#include <keypanel/DssKeyTypes.h>

#include <string>

void dsskey_Init();

/// False if the key guard forbids it or the key did nothing.
bool dsskey_OnDssKeyClick(DSSKEYINFO keyInfo);
/// Shows a Dsskey_Status on the key.
void dsskey_UpdateStatus(DSSKEYINFO keyInfo, int nStatus);
/// The number that a CDssKey stands for as a transfer target. False, leaving strNumber alone, if it stands for none.
bool dsskey_GetDsskeyValue(void* pKey, std::string& strNumber);

void dsskey_UpdateFWDLight();
void dsskey_UpDataCustomFWDLight();
void dsskey_UpdateDNDLight();
/// Refreshes the line keys of an account, or all of them for -1.
bool dsskey_UpdateStatusByDNDOrFWDChanged(int nAccountId);

/// Whether an update of the automatic BLF list keys was put off because of a call.
bool dsskey_IsNeedUpdateBlfList();
/// Carries that update out.
int dsskey_QueryBlfList();

enum EHS_COMMAND : int
{
    EHS_OPEN = 0,
    EHS_CLOSE = 1,
    EHS_RING = 2,
};

/// Sends an EHS_COMMAND to the wireless-headset adapter on the expansion port. Negative on failure.
int dsskey_EHSCtrl(int nExpIndex, int nCommand);
int dsskey_GetEXPNum();
DSSKEY_MODULE_TYPE dsskey_GetEXPType();
