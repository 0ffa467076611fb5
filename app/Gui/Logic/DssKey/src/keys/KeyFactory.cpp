#include "KeyFactory.h"

#include "BLFKeys.h"
#include "CallCenterKeys.h"
#include "CallFeatureKeys.h"
#include "DialingKeys.h"
#include "DssKeyCustom.h"
#include "DssKeyURL.h"
#include "ServiceKeys.h"

#include <keypanel/DssKeyCallPark.h>
#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyMeetMeConference.h>
#include <keypanel/DssKeyRecord.h>

namespace
{

template <class Key>
CDssKey* Create()
{
    return new Key;
}

struct KeyClass
{
    DssKey_Type eType;
    CDssKey* (*pfnCreate)();
};

constexpr KeyClass KEY_CLASSES[] = {
    {DT_NA, Create<CDssKeyNA>},
    {DT_CONFERENCE, Create<CDssKeyConf>},
    {DT_FORWARD, Create<CDssKeyForward>},
    {DT_TRANSFER, Create<CDssKeyTransfer>},
    {DT_HOLD, Create<CDssKeyHold>},
    {DT_DND, Create<CDssKeyDND>},
    {DT_CALL_RETURN, Create<CDssKeyCallReturn>},
    {DT_SMS, Create<CDssKeySMS>},
    {DT_PICKUP, Create<CDssKeyPickUp>},
    {DT_CALL_PARK, Create<CDssKeyCallPark>},
    {DT_DTMF, Create<CDssKeyCustom>},
    {DT_VOICE_MAIL, Create<CDssKeyVoiceMail>},
    {DT_SPEED_DIAL, Create<CDssKeySpeedDial>},
    {DT_INTERCOM, Create<CDssKeyIntercom>},
    {DT_LINE, Create<CDssKeyLine>},
    {DT_BLF, Create<CDssKeyBLF>},
    {DT_URL, Create<CDssKeyURL>},
    {DT_GROUP_LISTEN, Create<CDssKeyGroupListen>},
    {DT_PUBLIC_HOLD, Create<CDssKeyNA>},
    {DT_PRIVATE_HOLD, Create<CDssKeyPrivateHold>},
    {DT_XML_GROUP, Create<CDssKeyXMLGroup>},
    {DT_GROUP_PICKUP, Create<CDssKeyGroupPickUp>},
    {DT_PAGING, Create<CDssKeyPaging>},
    {DT_RECORD, Create<CDssKeyRecord>},
    {DT_XML_BROWSER, Create<CDssKeyXMLBrowser>},
    {DT_HOT_DESKING, Create<CDssKeyHotDesking>},
    {DT_URL_RECORD, Create<CDssKeyURLRecord>},
    {DT_LDAP, Create<CDssKeyLDAP>},
    {DT_BLF_LIST, Create<CDssKeyBLFList>},
    {DT_PREFIX, Create<CDssKeyPrefix>},
    {DT_INITWIZ, Create<CDssKeyZero>},
    {DT_ACD, Create<CDssKeyACD>},
    {DT_LOCAL_GROUP, Create<CDssKeyLocalGroup>},
    {DT_BROADSOFT_GROUP, Create<CDssKeyBSGroup>},
    {DT_KEYPAD_LOCK, Create<CDssKeyKeyGuard>},
    {DT_MEET_ME, Create<CDssKeyMeetMeConference>},
    {DT_RETRIEVE_PARK, Create<CDssKeyRetrievePark>},
    {DT_HOTELING, Create<CDssKeyHoteling>},
    {DT_ACD_TRACE, Create<CDsskeyACDTrace>},
    {DT_DISPOSITION_CODE, Create<CDsskeyDispositionCode>},
    {DT_EMERGENCY_ESCALATION, Create<CDsskeyEmergencyEscalation>},
    {DT_FAVORITES, Create<CDssKeyFavorites>},
};

} // namespace

std::shared_ptr<CDssKey> CreateKeyOfType(DssKey_Type eType)
{
    for (const KeyClass& keyClass : KEY_CLASSES)
    {
        if (keyClass.eType == eType)
            return std::shared_ptr<CDssKey>(keyClass.pfnCreate());
    }
    return nullptr;
}
