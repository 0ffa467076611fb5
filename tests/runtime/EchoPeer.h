#pragma once

inline constexpr char ECHO_THREAD_NAME[] = "echo";

/// Replies with the sum of the parameters and the number of extra bytes.
inline constexpr unsigned ECHO_SUM = 1;
/// Comes back to the GUI thread as it is.
inline constexpr unsigned ECHO_RETURN = 2;
/// The peer dies before it answers.
inline constexpr unsigned ECHO_DIE = 3;
/// The peer posts (wParam, 0) as the id in lParam to the GUI thread.
inline constexpr unsigned ECHO_FORGE = 4;
