// Multicast paging: the listening groups that the settings file names, and the page records that the transport hands
// over when someone pages one of them.

#include "EntryPoint.h"

#include <misc/CharField.h>
#include <multicast/PagingSimulator.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr char PAGING_SETTINGS_FILE[] = "/config/user/MulticastPage.cfg";
constexpr int PAGE_LENGTH_MS = 500;

/// The groups are read again, and a page to a group that the settings usually name comes and goes.
void FeedPagingFile(FuzzPhone& phone, const std::string& strInput)
{
    phone.Root().Write(PAGING_SETTINGS_FILE, strInput);
    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_MULTICAST_PAGING);

    PAGING_PARAM_T page{};
    page.paging_in = 1;
    page.payload = 8;
    page.udpPort = 5002;
    CopyToField(page.remoteIp, "239.1.1.1");
    CopyToField(page.request_ip_address, "192.0.2.99");
    PagingSimulator::BeginPage(page);
    phone.Advance(PAGE_LENGTH_MS);
    PagingSimulator::EndPage(page);
    phone.Pump();
}

void ListenToTwoGroups(FuzzPhone& phone)
{
    phone.Root().Write(PAGING_SETTINGS_FILE, "[ListenAddress1]\nIPAddress = 239.1.1.1:5002\n"
                                             "[ListenAddress2]\nIPAddress = 239.1.1.2:5004\nLabel = Hall\n");
}

/// The first byte says whether the page rings alone or beside a call; the rest is the record, sent once as the page
/// begins and once as it ends.
void FeedPageRecord(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    if (input.Byte() % 2 != 0)
        phone.Talk();
    const std::string strRecord = input.Rest();
    phone.Post(PHONE_MSG_LISTEN_MULTICAST, 1, 0, strRecord);
    phone.Advance(PAGE_LENGTH_MS);
    phone.Post(PHONE_MSG_LISTEN_MULTICAST, 0, 0, strRecord);
}

const EntryPoints PAGING_ENTRIES = {
    {"paging_file", FeedPagingFile},
    {"paging_record", FeedPageRecord, ListenToTwoGroups},
};

} // namespace
