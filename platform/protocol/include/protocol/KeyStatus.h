// What the SIP stack reports about the parties that the programmable keys watch.
#pragma once

#include <protocol/WireRecord.h>

#include <cstddef>
#include <cstdint>

/// The extra bytes of PHONE_MSG_BLF_STATUS_UPDATE: one status byte for each absolute key index.
struct RemoteStatusBlock
{
    uint8_t status[270];
};

/// The lParam of PHONE_MSG_BLF_LIST_UPDATE. With any other value the extra bytes name a file that is kept.
enum BLF_LIST_SOURCE : int
{
    BLF_LIST_INLINE = 0,         ///< The extra bytes are the NOTIFY body.
    BLF_LIST_TEMPORARY_FILE = 1, ///< They name a file with the body, which the reader deletes.
    BLF_LIST_ENDED = 2,          ///< The account has no list any more.
};

/// One call of a watched party. PHONE_MSG_PICKUP_UPDATE carries these back to back.
struct key_status
{
    void Terminate() { TerminateFields(szRemote, szLocal); }

    int32_t nKey; ///< absolute index of the key that watches the party
    int32_t nLineId;
    int32_t nStatus;
    char szRemote[100]; ///< the caller
    char szLocal[100];  ///< the watched party; may be empty
};
static_assert(sizeof(key_status) == 212 && offsetof(key_status, szRemote) == 12 &&
              offsetof(key_status, szLocal) == 112);

/// The lParam of PHONE_MSG_PICKUP_UPDATE. Any value but the first means changes.
enum PICKUP_UPDATE_KIND : int
{
    PICKUP_COMPLETE_SET = 0,
    PICKUP_CHANGES = 1,
};
