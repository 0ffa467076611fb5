#include <misc/ContactFile.h>

#include <misc/Text.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <set>

namespace
{

constexpr std::string_view kAllContacts = "All Contacts";
constexpr std::string_view kBlacklist = "Blacklist";

/// What an import would put on the phone.
struct Census
{
    void AddGroup(std::string_view name)
    {
        if (!name.empty())
            groups.insert(CommonAPI_StringConvert(name, SCT_TO_LOWER));
    }

    void AddContact(std::string_view name, std::string_view group)
    {
        if (name.empty())
            return;
        AddGroup(group);
        ++(group == kBlacklist ? nBlacklisted : nContacts);
    }

    std::set<std::string> groups;
    int nContacts = 0;
    int nBlacklisted = 0;
};

pugi::xml_node SigmaList(const pugi::xml_document& document, const char* pszName)
{
    const pugi::xml_node list = document.child(pszName);
    return list ? list : document.child("qm_contact").child(pszName);
}

ContactFileType TypeOf(const pugi::xml_document& document)
{
    if (SigmaList(document, "root_group") || SigmaList(document, "root_contact"))
        return CFT_SIGMA;

    const pugi::xml_node root = document.child("contactData");
    if (!root)
        return CFT_UNKNOWN;
    const pugi::xml_node group = root.child("group");
    const bool bKappaMarks = group.attribute("sGroupName") || group.child("contact").attribute("sLocalRename");
    return bKappaMarks && !root.child("groupinfo") ? CFT_KAPPA : CFT_PEMRA;
}

void CountSigma(const pugi::xml_document& document, Census& census)
{
    for (const pugi::xml_node group : SigmaList(document, "root_group").children("group"))
        census.AddGroup(group.attribute("display_name").value());
    for (const pugi::xml_node contact : SigmaList(document, "root_contact").children("contact"))
        census.AddContact(contact.attribute("display_name").value(), contact.attribute("group_id_name").value());
}

void CountKappa(pugi::xml_node root, Census& census)
{
    for (const pugi::xml_node group : root.children("group"))
    {
        std::string_view name = group.attribute("sGroupName").value();
        if (name == "Black List")
            name = kBlacklist;
        else if (name == "Anonymous" || name == kBlacklist)
            name = kAllContacts;

        census.AddGroup(name);
        for (const pugi::xml_node contact : group.children("contact"))
            census.AddContact(contact.attribute("sLocalRename").value(), name);
    }
}

void CountPemra(pugi::xml_node root, Census& census)
{
    for (const pugi::xml_node group : root.child("groupinfo").children("group"))
        census.AddGroup(group.attribute("name").value());
    for (const pugi::xml_node contact : root.child("group").children("contact"))
        census.AddContact(contact.attribute("sDisplayName").value(), contact.attribute("group").value());
}

} // namespace

ContactFileType CommonAPI_ParseContactFileType(const char* pszPath)
{
    pugi::xml_document document;
    return LoadXmlFile(document, TextOrEmpty(pszPath)) ? TypeOf(document) : CFT_UNKNOWN;
}

ContactImportVerdict CommonAPI_CanContactFileImported(const char* pszPath, int nMaxGroups, int nMaxContacts,
                                                      int nMaxBlacklist)
{
    pugi::xml_document document;
    LoadXmlFile(document, TextOrEmpty(pszPath));

    Census census;
    census.AddGroup(kAllContacts);
    census.AddGroup(kBlacklist);
    switch (TypeOf(document))
    {
    case CFT_SIGMA:
        CountSigma(document, census);
        break;
    case CFT_KAPPA:
        CountKappa(document.child("contactData"), census);
        break;
    case CFT_PEMRA:
        CountPemra(document.child("contactData"), census);
        break;
    case CFT_UNKNOWN:
        return CIV_UNKNOWN_FORMAT;
    }

    if (static_cast<int>(census.groups.size()) > nMaxGroups)
        return CIV_TOO_MANY_GROUPS;
    if (census.nContacts > nMaxContacts)
        return CIV_TOO_MANY_CONTACTS;
    return census.nBlacklisted > nMaxBlacklist ? CIV_TOO_MANY_BLACKLISTED : CIV_ACCEPTED;
}
