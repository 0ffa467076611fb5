// Text messages: as the SIP stack hands them over, and as the phone keeps them.

#include "EntryPoint.h"

#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr char MESSAGE_STORE[] = "/config/data/text_message_list.xml";

/// The first byte is the length that the stack claims for the text; the rest is text and sender, as they come.
void FeedIncomingMessage(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const int nClaimed = input.Byte();
    phone.Post(PHONE_MSG_INSTANCE_MESSAGE, 0, nClaimed, input.Rest());
}

const EntryPoints MESSAGE_ENTRIES = {
    {"incoming_text_message", FeedIncomingMessage},
    {"text_message_file", AsFile(MESSAGE_STORE, ST_SMS, 1)},
};

} // namespace
