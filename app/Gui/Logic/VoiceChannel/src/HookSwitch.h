#pragma once

/// Asks the keypad driver where the handset is. Without a keypad, it is on hook.
bool IsHandsetOffHook();
