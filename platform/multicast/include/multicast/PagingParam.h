#pragma once

#include <protocol/WireRecord.h>

#include <cstddef>
#include <cstdint>

/// One page, or one group to listen to. It crosses threads as the bytes of a message.
struct PAGING_PARAM_T
{
    int32_t paging_in; ///< 1 for a page that is received and for a group to listen to, 0 for a page that is sent
    int32_t payload;   ///< the codec's RTP payload number
    char codecName[16];
    char local_ip_address[48];
    int32_t localPort; ///< the voice service's end of the page
    char remoteIp[48]; ///< the multicast group
    int32_t udpPort;
    char request_ip_address[48]; ///< who sends a received page
    int32_t secondPort;          ///< for a received page, the port that the voice service expects it from

    void Terminate() { TerminateFields(codecName, local_ip_address, remoteIp, request_ip_address); }
};

static_assert(sizeof(PAGING_PARAM_T) == 180);
static_assert(offsetof(PAGING_PARAM_T, local_ip_address) == 24 && offsetof(PAGING_PARAM_T, localPort) == 72);
static_assert(offsetof(PAGING_PARAM_T, remoteIp) == 76 && offsetof(PAGING_PARAM_T, udpPort) == 124);
static_assert(offsetof(PAGING_PARAM_T, request_ip_address) == 128 && offsetof(PAGING_PARAM_T, secondPort) == 176);

/// Why a page's audio stops.
enum STOPPAGE : int
{
    STOPPAGE_ENDED = 0, ///< the page is over
    STOPPAGE_HOLD = 1,  ///< the user holds it
    STOPPAGE_LEAVE = 2, ///< the user leaves a page that goes on
};
