// What travels over the stream socket of a queue: requests towards it, replies back.
#pragma once

#include <cstdint>

namespace KVA_MsgQueueHelper
{

/// The sequence number of a request that wants no reply.
inline constexpr uint32_t WIRE_POSTED = 0;

/// Followed by the extra bytes.
struct WireRequest
{
    uint32_t message;
    uint32_t wParam;
    int32_t lParam;
    uint32_t sequence;
    uint32_t extraSize;
};
static_assert(sizeof(WireRequest) == 20);

struct WireReply
{
    uint32_t sequence;
    int32_t result;
};
static_assert(sizeof(WireReply) == 8);

} // namespace KVA_MsgQueueHelper
