#pragma once

// What all requests to the hosted server have in common.

#include <workers/TaskAction.h>

enum EActionMethod : int
{
    XSI_METHOD_NONE = 0,
    XSI_METHOD_POST = 1,
    XSI_METHOD_GET = 2,
    XSI_METHOD_PUT = 3,
    XSI_METHOD_DELETE = 4,
};

enum XSI_ACTION_RESULT : int
{
    XSI_ACTION_ACCEPTED = 1, ///< under way; the outcome follows
    XSI_ACTION_REFUSED = 2,  ///< no command, or no such method
    XSI_ACTION_FAILED = 3,   ///< could not be started
};

/// The error of a request that found the network down, or lost it. All others are the worker library's.
inline constexpr auto XSI_ERROR_NO_NETWORK = static_cast<NS_TA::TaskActionErrorType>(41);

inline constexpr char XSI_CHARSET_UTF8[] = "UTF-8";
inline constexpr char XSI_CHARSET_LATIN1[] = "ISO-8859-1";
