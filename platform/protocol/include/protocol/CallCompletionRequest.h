#pragma once

#include <protocol/SipRecords.h>

/// Goes with SIP_REQ_CALL_COMPLETION.
struct CallCompletionRequest
{
    sipua_user_info_t party;
    uint8_t terminator = 0;
};
static_assert(sizeof(CallCompletionRequest) == 301);
