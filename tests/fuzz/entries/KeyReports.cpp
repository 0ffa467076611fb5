// What the SIP stack reports about the parties that the programmable keys watch, and the lists of keys that the
// settings say were edited.

#include "EntryPoint.h"

#include <keypanel/DssKeyTypes.h>
#include <protocol/ConfigSections.h>
#include <protocol/KeyStatus.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr char WATCHING_KEYS_FILE[] = "/config/data/linekey.xml";

/// Two keys watch parties; the last line key is left out, so that a status byte can point past the keys.
void WatchTwoParties(FuzzPhone& phone)
{
    phone.Root().Write(WATCHING_KEYS_FILE,
                       "<dsskey><item type='16'><itemdata value='1001' line='0' label='Ann'/></item>"
                       "<item type='16'><itemdata value='1002' line='0' label='Bob'/></item>"
                       "<item type='13'><itemdata value='1003' line='0' label='Cy'/></item></dsskey>");
}

/// The block is applied once the stack has been quiet for a while, and the keys then light.
void FeedStatusBlock(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int LONGER_THAN_A_BURST_MS = 1000;
    phone.Post(PHONE_MSG_BLF_STATUS_UPDATE, 0, 0, strInput);
    phone.Advance(LONGER_THAN_A_BURST_MS);
}

/// The first byte is the kind of update; the rest are the calls of the watched parties, back to back.
void FeedPickupRecords(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const int nKind = input.Byte() % 2 == 0 ? PICKUP_COMPLETE_SET : PICKUP_CHANGES;
    phone.Post(PHONE_MSG_PICKUP_UPDATE, 0, nKind, input.Rest());
    phone.Screen();
}

/// The first byte chooses the kind of keys and the panel; the rest are the edited keys, each index plus 1.
void FeedEditedKeys(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int PANELS[] = {DMT_LINEKEY, DMT_MEMKEY, DSSKEY_ALL_PANELS, 0, 5, 6, 99};
    InputReader input(strInput);
    const uint8_t uChoice = input.Byte();
    const int nSection = uChoice % 2 == 0 ? ST_DSSKEY : ST_EXP_KEY;
    phone.Post(BROAD_MSG_CONFIG_CHANGE, nSection, PANELS[uChoice / 2 % std::size(PANELS)], input.Rest());
}

const EntryPoints KEY_REPORT_ENTRIES = {
    {"blf_status_block", FeedStatusBlock, WatchTwoParties},
    {"pickup_records", FeedPickupRecords, WatchTwoParties},
    {"edited_keys", FeedEditedKeys, WatchTwoParties},
};

} // namespace
