#pragma once

// Ways to work the phone without its keypad: the requests of <protocol/ScreenControlMessages.h>, TM_QUIT to end the
// event loop, and a PC keyboard. This header needs no Qt. GUI thread only.

/// Once, after the key filter is on and just before the event loop starts.
void ScreenControl_Init();
