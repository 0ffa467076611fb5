#pragma once

// Ways to work the phone without its keypad: TM_QUIT to end the event loop, a PC keyboard, and, only where the command
// line asks for it, the requests of <protocol/ScreenControlMessages.h>. This header needs no Qt. GUI thread only.

/// Once, after the key filter is on and just before the event loop starts. With `bOpenChannel`, which phoneapp's
/// CONTROL_CHANNEL_OPTION asks for, the requests are taken from then on: keys that count as the user's, the screen
/// described and captured.
void ScreenControl_Init(bool bOpenChannel);
