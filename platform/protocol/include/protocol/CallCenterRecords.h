#pragma once

#include <cstddef>

/// The login of an agent or a guest; goes with SIP_REQ_ACD_STATE and SIP_REQ_HOTELING.
struct acd_accout
{
    char user_id[100];
    char password[100];
};
static_assert(sizeof(acd_accout) == 200 && offsetof(acd_accout, password) == 100);
