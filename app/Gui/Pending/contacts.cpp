#include <contacts/DirectoryApi.h>

bool Directory_PreLoadConfigureFile()
{
    return false;
}

bool Directory_RegisterMessage()
{
    return false;
}

bool Directory_UnInit()
{
    return false;
}

void Directory_SetDefaultIcon(EDirectoryDefaultIconType, const std::string&) {}

std::string Directory_GetContactNameByNumber(const char*)
{
    return {};
}

std::string Directory_GetRemoteContactNameByNumber(const std::string&)
{
    return {};
}

std::string Directory_GetBstContactNameByNumber(const std::string&)
{
    return {};
}

std::string Directory_GetContactRingByNumber(const char*, const char*)
{
    return {};
}

std::string Directory_GetContactImageByNumber(const char*, const char*)
{
    return {};
}

bool Directory_IsBlackContact(const char*)
{
    return false;
}

bool Directory_IsLdapContactConfigured()
{
    return false;
}

int Directory_GetLocalGroupCount()
{
    return -1;
}

std::string Directory_GetGroupNameByIndex(int)
{
    return {};
}

std::string Directory_GetRemoteGroupName(int)
{
    return {};
}

std::string Directory_GetBroadSoftConfiguredItemNameInConfigured(int)
{
    return {};
}
