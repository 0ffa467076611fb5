#pragma once

// Ways to work the phone without its keypad: TM_QUIT to end the event loop, a PC keyboard, and, only where the command
// line asks for it, the requests of <protocol/ScreenControlMessages.h>. This header needs no Qt. GUI thread only.

/// Once, after the key filter is on and just before the event loop starts.
void ScreenControl_Init();
/// Takes the requests from then on: keys that count as the user's, the screen described and captured. Once, beside
/// `ScreenControl_Init`, when phoneapp's command line holds CONTROL_CHANNEL_OPTION.
void ScreenControl_OpenChannel();
