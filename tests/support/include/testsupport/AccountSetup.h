#pragma once

#include <paramdb/ConfigParser.h>

#include <string_view>

/// Stores an enabled account. Accounts that are loaded already see it after a change broadcast.
inline void StoreAccount(int nAccountId, std::string_view user, std::string_view server = "pbx.example")
{
    configParser_SetAccountInt(cfg::AccountEnable, nAccountId, 1);
    configParser_SetAccountString(cfg::AccountUserName, nAccountId, user);
    configParser_SetAccountString(cfg::AccountSIPServerHost, nAccountId, server);
}
