#pragma once

#include <KVALib/_chString.h>
#include <keypanel/DssKeyTypes.h>

#include <vector>

class CAccount;

/// One appearance, as the server last described it.
struct SCA_Info
{
    int nIndex = 0;
    chString strDisplayName = "Unknown";
    chString strUri = "Unknown";
    BLF_STATUS_CODE eStatus = CN_SCA_STATUS_NONE;
};

/// Who is calling on an appearance. It takes precedence over the server's description.
struct SCA_CallIn_Info
{
    int nIndex = 0;
    chString strDisplayName;
    chString strNumber;
};

/// What the call screens get for the menu of a shared line's calls. The list changes with the next report.
struct ScaMenuData
{
    const std::vector<SCA_Info>* pCalls = nullptr;
    CAccount* pAccount = nullptr;
    int nShowTimeMs = 10000;
};
