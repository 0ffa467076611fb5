#include <eventhooks/ActionUR.h>

#include "ActionUri.h"
#include "ActionUrl.h"

using NS_AU::CActionUri;
using NS_AU::CActionUrl;

bool ActionUr_Init()
{
    return CActionUri::GetInstance() != nullptr && CActionUrl::GetInstance() != nullptr;
}

void ActionUr_Final()
{
    CActionUri::ReleaseInstance();
}

bool ActionUR_SendUrl(int nEvent)
{
    return CActionUrl::GetInstance()->Send(nEvent);
}

bool ActionUR_SendUrlAndData(int nEvent, const ActionUrlData& data)
{
    return CActionUrl::GetInstance()->Send(nEvent, data);
}

void ActionUR_SendPhoneInfo()
{
    CActionUrl::GetInstance()->SendPhoneInfo();
}
