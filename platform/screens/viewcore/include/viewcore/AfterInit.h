#pragma once

/// While false the phone is silent: nothing goes to the voice service and no action URL is requested. Start-up clears
/// it when it goes straight to the idle screen, and the idle screen sets it again on the key that follows.
extern bool g_bAfterInit;
