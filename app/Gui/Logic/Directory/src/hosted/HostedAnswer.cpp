#include "HostedAnswer.h"

#include "../ContactsLog.h"

#include <misc/Text.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <set>

namespace NS_DIRECTORY
{
namespace
{

/// An element, and the member that takes its text.
template <class Texts>
struct Field
{
    std::string_view element;
    std::string Texts::*pMember;
};

constexpr Field<BroadSoftListing> kListingFields[] = {
    {"name", &BroadSoftListing::strName},
    {"number", &BroadSoftListing::strNumber},
};

constexpr Field<BroadSoftColleague> kColleagueFields[] = {
    {"lastName", &BroadSoftColleague::strLastName}, {"firstName", &BroadSoftColleague::strFirstName},
    {"userId", &BroadSoftColleague::strUserId},     {"groupId", &BroadSoftColleague::strGroupId},
    {"number", &BroadSoftColleague::strNumber},     {"extension", &BroadSoftColleague::strExtension},
};

/// These may also stand inside "additionalDetails".
constexpr Field<BroadSoftColleague> kDetailFields[] = {
    {"mobile", &BroadSoftColleague::strMobile},
    {"yahooId", &BroadSoftColleague::strYahooId},
    {"paper", &BroadSoftColleague::strPaper},
    {"emailAddress", &BroadSoftColleague::strEmailAddress},
    {"title", &BroadSoftColleague::strTitle},
    {"location", &BroadSoftColleague::strLocation},
    {"addressLine1", &BroadSoftColleague::strAddressLine1},
    {"addressLine2", &BroadSoftColleague::strAddressLine2},
    {"city", &BroadSoftColleague::strCity},
    {"state", &BroadSoftColleague::strState},
    {"zip", &BroadSoftColleague::strZip},
    {"department", &BroadSoftColleague::strDepartment},
};

constexpr Field<BroadSoftCustomUser> kCustomFields[] = {
    {"lastName", &BroadSoftCustomUser::strLastName},
    {"firstName", &BroadSoftCustomUser::strFirstName},
    {"userId", &BroadSoftCustomUser::strUserId},
    {"number", &BroadSoftCustomUser::strNumber},
    {"extension", &BroadSoftCustomUser::strExtension},
    {"mobile", &BroadSoftCustomUser::strMobile},
    {"emailAddress", &BroadSoftCustomUser::strEmailAddress},
    {"name", &BroadSoftCustomUser::strName},
    {"impId", &BroadSoftCustomUser::strImpId},
};

struct Room
{
    size_t uEntries;
    bool bCut = false;
};

template <class Texts, size_t Count>
void ReadField(pugi::xml_node element, const Field<Texts> (&fields)[Count], Texts& texts)
{
    for (const Field<Texts>& field : fields)
    {
        if (field.element == element.name())
            texts.*field.pMember = element.child_value();
    }
}

void ReadEntryElement(pugi::xml_node element, BroadSoftListing& listing)
{
    if (*element.child_value() != '\0')
        ReadField(element, kListingFields, listing);
}

void ReadEntryElement(pugi::xml_node element, BroadSoftColleague& colleague)
{
    ReadField(element, kColleagueFields, colleague);
    ReadField(element, kDetailFields, colleague);
    if (std::string_view(element.name()) == "additionalDetails")
    {
        for (const pugi::xml_node detail : element.children())
            ReadField(detail, kDetailFields, colleague);
    }
}

void ReadEntryElement(pugi::xml_node element, BroadSoftCustomUser& user)
{
    ReadField(element, kCustomFields, user);
    user.strMobile = CommonAPI_TrimWhitespaceFromString(user.strMobile);
}

/// A page may hold more than the list has room for; those are left unread, and `bCut` tells of them.
template <class Entry>
EntryList ReadEntries(pugi::xml_node parent, const char* pszEntryElement, Room& room)
{
    EntryList entries;
    for (const pugi::xml_node entryElement : parent.children(pszEntryElement))
    {
        if (entries.size() == room.uEntries)
        {
            room.bCut = true;
            break;
        }
        auto pEntry = std::make_shared<Entry>();
        for (const pugi::xml_node element : entryElement.children())
            ReadEntryElement(element, *pEntry);
        entries.push_back(std::move(pEntry));
    }
    return entries;
}

/// Some servers list the people straight under the root.
template <class Entry>
EntryList ReadColleagues(pugi::xml_node root, const char* pszDirectoryElement, Room& room)
{
    return root.child("entry") ? ReadEntries<Entry>(root, "entry", room)
                               : ReadEntries<Entry>(root.child(pszDirectoryElement), "directoryDetails", room);
}

std::optional<EntryList> MyLoadGroupXml(pugi::xml_node root, Room& room)
{
    return ReadColleagues<ContactBroadSoftGroup>(root, "groupDirectory", room);
}

std::optional<EntryList> MyLoadEnterpriseXml(pugi::xml_node root, Room& room)
{
    return ReadColleagues<ContactBroadSoftEnterprise>(root, "enterpriseDirectory", room);
}

std::optional<EntryList> MyLoadPersonalXml(pugi::xml_node root, Room& room)
{
    return ReadEntries<ContactBroadSoftPersonal>(root, "entry", room);
}

std::optional<EntryList> MyLoadCommonXml(pugi::xml_node root, Room& room)
{
    return ReadEntries<ContactBroadSoftCommon>(root, "commonPhoneEntry", room);
}

std::optional<EntryList> MyLoadCustomXml(pugi::xml_node root, Room& room)
{
    const pugi::xml_node contacts = root.child("contacts");
    if (!contacts)
        return std::nullopt;
    return ReadEntries<ContactBroadSoftCustom>(contacts, "contact", room);
}

struct Reader
{
    std::string_view root;
    std::optional<EntryList> (*pRead)(pugi::xml_node root, Room& room);
};

constexpr Reader kReaders[] = {
    {"Group", MyLoadGroupXml},        {"Personal", MyLoadPersonalXml},       {"Enterprise", MyLoadEnterpriseXml},
    {"GroupCommon", MyLoadCommonXml}, {"EnterpriseCommon", MyLoadCommonXml}, {"Directory", MyLoadCustomXml},
};

std::optional<HostedAnswer> ReadPage(pugi::xml_node root, const Reader& reader, size_t uRoom)
{
    Room room{uRoom};
    std::optional<EntryList> entries = reader.pRead(root, room);
    if (!entries)
        return std::nullopt;
    return HostedAnswer{std::move(*entries), root.child_value("numberOfRecords"),
                        root.child_value("totalAvailableRecords"), room.bCut};
}

} // namespace

std::optional<HostedAnswer> ReadHostedAnswer(const std::string& strPath, size_t uRoom)
{
    // Servers answer in Latin-1 as often as in UTF-8; the loader goes by the declaration.
    pugi::xml_document document;
    LoadXmlFile(document, strPath);
    for (const pugi::xml_node root : document.children())
    {
        for (const Reader& reader : kReaders)
        {
            if (reader.root == root.name())
                return ReadPage(root, reader, uRoom);
        }
    }
    return std::nullopt;
}

std::optional<std::list<std::string>> ReadCustomDirectoryNames(const std::string& strPath)
{
    pugi::xml_document document;
    LoadXmlFile(document, strPath);
    const pugi::xml_node root = document.child("CustomContact");
    if (!root)
        return std::nullopt;

    std::list<std::string> names;
    std::set<std::string_view> seen;
    for (const pugi::xml_node directory : root.children("directory"))
    {
        if (names.size() == kMaxCustomDirectories)
        {
            CONTACTS_WARN("ReadCustomDirectoryNames more than %zu custom directories; the others are left out\n",
                          kMaxCustomDirectories);
            break;
        }
        const std::string_view name = directory.child_value("name");
        if (!name.empty() && seen.insert(name).second)
            names.emplace_back(name);
    }
    return names;
}

} // namespace NS_DIRECTORY
