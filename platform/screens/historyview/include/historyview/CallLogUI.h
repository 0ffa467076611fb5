#pragma once

// The call log screens. GUI thread only.

void CallLogUI_RegisterDlgClass();

/// Open the local or the hosted call log: with `bEnterList` the list at `nIndex`, otherwise the choice of lists.
/// They answer whether a page came up.
bool CallLogUI_EnterLocal(int nIndex, bool bEnterList, bool bFromIdle);
bool CallLogUI_EnterBroadSoft(int nIndex, bool bEnterList, bool bFromIdle);
