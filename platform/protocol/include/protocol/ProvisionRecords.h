#pragma once

#include <protocol/WireRecord.h>

/// The server that a provisioning dial code selects; goes with AUTOP_MSG_START.
struct autop_info
{
    char user[100];
    char password[100];
    char server_address[256];
    char Name[100];
    char AES[32];
    char MAC_AES[32];

    void Terminate() { TerminateFields(user, password, server_address, Name, AES, MAC_AES); }
};
static_assert(sizeof(autop_info) == 620);
static_assert(offsetof(autop_info, server_address) == 200 && offsetof(autop_info, AES) == 556);
