#include <misc/Phone.h>

#include <board/Device.h>
#include <kva/Messaging.h>
#include <protocol/SystemMessages.h>

void CommonAPI_ResetToFatory(ResetOptionType eOption)
{
    msgBroadpostThreadMsg(BROAD_MSG_FACTORY_RESET, static_cast<unsigned>(eOption), 0);
}

int CommonAPI_GetPhoneType()
{
    return dev_phone_type();
}
