#pragma once

// Shared lines: the appearances of an account that several phones use, numbered from 1. GUI thread only.

#include <KVALib/_chString.h>

class CAccount;
enum BLF_STATUS_CODE : int;
struct SCA_CallIn_Info;

void bsSCA_Init();

/// 0 if the account has no appearances, or their states are not known yet.
int bsSCA_GetFirstFreeIndex(int nAccountId);
/// Who is on that appearance. False if nobody is.
bool bsSCA_GetLineIndexCallInfo(int nAccountId, int nIndex, chString& strName, chString& strNumber);
/// False while the appearance carries a call, which is joined or taken over instead.
bool bsSCA_BeNeedToSeizeLine(int nAccountId, int nIndex);
/// Seizes or releases the appearance of a CCallInfo. The SIP stack reports the outcome of a seizure.
void bsSCA_SeizeLine(void* pCallInfo, bool bSeize);

/// The first appearance in that state, or 0.
int bsSCA_GetFirstIndexByStatus(BLF_STATUS_CODE eStatus, int nAccountId);
/// Lights the account's line keys anew.
void bsSCA_UpdateLightInfo(int nAccountId);
/// Opens the menu of the account's calls. False if it is no shared line or has none.
bool bsSCA_ShowSCAStatus(int nAccountId);

/// What was noted of the call that rings on an appearance, or null. The record stays the library's.
SCA_CallIn_Info* bsSCA_GetCallInData(int nAccountId, int nIndex);
/// A new call needs no preparation: gives the account back.
CAccount* bsSCA_NewBSSCACall(CAccount* pAccount);
