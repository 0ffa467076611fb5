// What the presence server answers when the phone asks for a contact's card or for the user's address book.

#include "EntryPoint.h"

#include <presence/PresenceModel.h>

namespace
{

void FeedCard(FuzzPhone&, const std::string& strInput)
{
    PresenceInfo info;
    info.strContactID = "ann@x.test";
    CPresenceModel::ParseCardData(info, strInput);
}

/// The groups are read again, as when the user asks for them; each is then listed whole and by pages. Presence is
/// off, so that clearing what was read before logs nobody in.
void FeedAddressBook(FuzzPhone&, const std::string& strInput)
{
    CPresenceModel& model = *CPresenceModel::GetInstance();
    model.RefreshAllInfo();
    model.ParseAddressbookXml(strInput);
    std::list<std::string> listGroups;
    model.GetMenuList(listGroups);
    for (const std::string& strGroup : listGroups)
    {
        std::list<PresenceInfo> listInfo;
        int nTotal = 0;
        model.GetListByGroupName(listInfo, nTotal, strGroup, 0, 0);
        model.GetListByGroupName(listInfo, nTotal, strGroup, 1, 2);
    }
}

const EntryPoints PRESENCE_ENTRIES = {
    {"presence_card", FeedCard},
    {"presence_address_book", FeedAddressBook},
};

} // namespace
