// Pages that a server pushes, and the contact file that provisioning replaces.

#include "EntryPoint.h"

#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <pushpages/XmlBrowserApi.h>

namespace
{

constexpr int PAGE_KEYS[] = {'1',
                             '#',
                             PHONE_KEY_OK,
                             PHONE_KEY_CANCEL,
                             PHONE_KEY_UP,
                             PHONE_KEY_DOWN,
                             PHONE_KEY_LEFT,
                             PHONE_KEY_RIGHT,
                             PHONE_KEY_SOFT1,
                             PHONE_KEY_SOFT2,
                             PHONE_KEY_SOFT3,
                             PHONE_KEY_SOFT4,
                             PHONE_KEY_DELETE};

/// The first line picks the keys pressed on the page, the rest is the page. Its links stay unanswered.
void FeedPushedPageAndKeys(FuzzPhone& phone, const std::string& strInput)
{
    constexpr size_t MAX_KEYS = 16;
    InputReader input(strInput);
    const std::string strKeys = input.Line().substr(0, MAX_KEYS);
    phone.Post(PHONE_MSG_XML_SIP_NOTIFY, 0, 0, input.Rest());
    EXPECT_TRUE(phone.WaitForWorkers());
    for (const char chKey : strKeys)
        phone.Press(PAGE_KEYS[static_cast<uint8_t>(chKey) % std::size(PAGE_KEYS)]);
    xmlbrowser_CancelDownload();
    xmlbrowser_Exit();
}

void AcceptPushedPages(FuzzPhone&)
{
    configParser_SetConfigInt(cfg::EnableSIPNotifyPushXML, 1);
}

const EntryPoints PAGE_ENTRIES = {
    {"pushed_page_keys", FeedPushedPageAndKeys, AcceptPushedPages},
    {"contact_file", AsFile("/config/data/contact_list.xml", ST_CONTACT_FILES)},
};

} // namespace
