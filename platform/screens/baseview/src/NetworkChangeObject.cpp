#include <baseview/NetworkChangeObject.h>

CNetworkChangeObject* GetNetworkChangeObjectInstance()
{
    static CNetworkChangeObject s_object;
    return &s_object;
}
