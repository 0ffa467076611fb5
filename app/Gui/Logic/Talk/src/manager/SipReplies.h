#pragma once

// What the SIP stack is told when it waits for an answer. Calls are refused with configured SIP status codes.

inline constexpr int INCOME_MALFORMED = -1;
inline constexpr int INCOME_FORWARDED = 0;
inline constexpr int INCOME_ADMITTED = 1;
inline constexpr int INCOME_NO_SUCH_ACCOUNT = 404;

inline constexpr int MAKE_CALL_RECEIVED = 1;
