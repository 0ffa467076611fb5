#pragma once

#include <diversion/Diversion.h>

// Do-not-disturb. This library keeps the state; the call logic refuses the calls.

bool dnd_IsDNDActive();
/// Reads the setting, which may be ahead of the mode last loaded.
bool dnd_IsCustomMode();
/// Takes DEFAULT_ACCOUNT_ID. False while DND is not active.
bool dnd_IsDNDOn(int nAccountId = DEFAULT_ACCOUNT_ID);

/// These save the new state and answer whether it changed. Turning on needs DND to be active.
bool dnd_On(int nAccountId);
bool dnd_Off(int nAccountId);
bool dnd_OnAll();
bool dnd_OffAll();

/// The DND key toggles the phone's state, or opens the page of the accounts in custom mode.
void dnd_OnProgrammableKeyPress();
DIVERSION_KEY_RESULT dnd_OnDssKeyPress(int nKeyId);

/// Takes the state that the server reports; true when that changed ours.
bool dnd_SyncDNDData(int nAccountId, int nOn);
/// True while the server, which last reported DND on, refuses the account's calls itself.
bool dnd_IsDNDSync(int nAccountId);
bool dnd_ResetSyncStatus(int nAccountId);

/// Disabling turns DND off without saving; enabling brings the stored state back.
void dnd_EnabledDND();
void dnd_DisabledDND();
