#pragma once

// Tells the server, by feature code, whether call waiting is on. The codes are unknown, and nothing is sent, until
// the call-waiting settings have been announced once.

/// After a change of the settings: sends what is now due on the default account.
void ProcessCallWaitingConfig();

/// After a change of an account's line state: an account that has become usable hears the current choice again.
void ProcessCallWaitingAccount(int nAccountId, int nPreviousState);
