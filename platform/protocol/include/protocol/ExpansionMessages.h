#pragma once

// Messages about what is plugged into the expansion port. A pair in parentheses gives (wParam, lParam).

/// The thread of phoneapp that draws on the expansion modules.
inline constexpr char EXP_DRAW_THREAD_NAME[] = "exp_draw_thead";
/// To that thread, from phoneapp's own threads only: (command, depends on the command) with the command's arguments.
inline constexpr unsigned EXP_MSG_DRAW = 0x6001;

/// (expansion index) of a wireless-headset adapter. To the GUI thread, from phoneapp's own threads only; the same ids
/// mean other things to a SIP client.
inline constexpr unsigned EHS_MSG_ADAPTER_IN = 0x40004;
inline constexpr unsigned EHS_MSG_ADAPTER_OUT = 0x40005;
