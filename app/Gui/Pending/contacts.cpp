#include <contacts/DirectoryApi.h>

bool Directory_IsRemoteContactConfigured()
{
    return false;
}

std::string Directory_GetRemoteDisplayName()
{
    return {};
}

std::string Directory_GetRemoteGroupName(int)
{
    return {};
}

std::string Directory_GetRemoteContactNameByNumber(const std::string&)
{
    return {};
}

bool Directory_IsBroadSoftContactConfigured()
{
    return false;
}

std::string Directory_GetBroadSoftDisplayName()
{
    return {};
}

std::string Directory_GetBroadSoftConfiguredItemNameInConfigured(int)
{
    return {};
}

std::string Directory_GetBstContactNameByNumber(const std::string&)
{
    return {};
}
