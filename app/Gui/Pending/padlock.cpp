#include <padlock/KeyGuard.h>

bool keyGuard_IsEnable()
{
    return false;
}

bool keyGuard_IsLock()
{
    return false;
}

void keyGuard_Lock(bool) {}

KEY_GUARD_TYPE keyGuard_GetKeyGuardType()
{
    return KGT_UNSET;
}

bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE, void*)
{
    return true;
}

bool keyGuard_IsEmergencyNumber(const std::string&)
{
    return false;
}

bool keyGuard_ProcessMsg(msgObject&)
{
    return false;
}
