#include "exchange/XPortReaders.h"

#include "ContactsLog.h"

#include <misc/FileList.h>
#include <misc/Text.h>
#include <misc/XmlElements.h>
#include <sundry/MediaLists.h>

namespace NS_DIRECTORY
{
namespace
{

constexpr char OLD_FORMATS_ROOT[] = "contactData";
constexpr size_t MAX_RING_NAME_LENGTH = 260;
constexpr int ANY_LINE = -1;

pugi::xml_node FindSigmaList(const pugi::xml_document& document, const char* pszName)
{
    const pugi::xml_node list = document.child(pszName);
    return list ? list : document.child("qm_contact").child(pszName);
}

/// Both older formats spell the numbers like this, "Mobil" included.
ContactGeneralItemData ReadOldContact(pugi::xml_node contact, const char* pszNameAttribute)
{
    return {.m_strDisplayName = AttributeText(contact, pszNameAttribute),
            .m_strOfficeNumber = AttributeText(contact, "sOfficeNumber"),
            .m_strMobileNumber = AttributeText(contact, "sMobilNumber"),
            .m_strOtherNumber = AttributeText(contact, "sOtherNumber")};
}

/// "Config:bell.wav" is a ring that the user uploaded; any other prefix means one of the phone's own.
std::string ResolvePemraRing(const std::string& strReference)
{
    const size_t uColon = strReference.find(':');
    std::string strFile;
    if (uColon != 0 && uColon != std::string::npos)
        strFile = CommonAPI_TrimWhitespaceFromString(strReference.substr(uColon + 1));
    if (strFile.empty())
        return CommonUnits_IsRingExist(strReference) ? strReference : std::string();

    strFile = strFile.substr(0, std::min(strFile.find_first_of(" \t\r\n"), MAX_RING_NAME_LENGTH));
    const bool bUploaded = strReference.starts_with("Config:");
    return JoinPath(bUploaded ? CommonUnits_GetUserUploadRingFolder() : CommonUnits_GetDefaultRingFolder(), strFile);
}

} // namespace

bool CXPortSigma::Accepts(const pugi::xml_document& document, const std::string& strPath) const
{
    if (FindSigmaList(document, "root_group") || FindSigmaList(document, "root_contact"))
        return true;

    CONTACTS_WARN("CXPortSigma::Import, [%s] invalid!\n", strPath.c_str());
    return false;
}

void CXPortSigma::Import(const pugi::xml_document& document)
{
    MyImportGroup(FindSigmaList(document, "root_group"));
    MyImportContact(FindSigmaList(document, "root_contact"));
}

void CXPortSigma::MyImportGroup(pugi::xml_node groups)
{
    for (const pugi::xml_node group : groups.children("group"))
        AddGroup(AttributeText(group, "display_name"), AttributeText(group, "ring"));
}

void CXPortSigma::MyImportContact(pugi::xml_node contacts)
{
    for (const pugi::xml_node contact : contacts.children("contact"))
    {
        const std::string strLine = AttributeText(contact, "line");
        ContactGeneralItemData data{.m_strDisplayName = AttributeText(contact, "display_name"),
                                    .m_strOfficeNumber = AttributeText(contact, "office_number"),
                                    .m_strMobileNumber = AttributeText(contact, "mobile_number"),
                                    .m_strOtherNumber = AttributeText(contact, "other_number"),
                                    .m_strRing = RealPath(AttributeText(contact, "ring"), PH_RING),
                                    .m_strPhoto = RealPath(AttributeText(contact, "default_photo"), PH_CONTACT_IMAGE),
                                    .m_nLine = strLine.empty() ? ANY_LINE : LeadingNumber(strLine)};
        if (data.m_strPhoto.empty())
            data.m_strPhoto = CommonUnits_GetImagePathByIndex(AttributeNumber(contact, "selected_photo"));

        // Here the attribute holds the group's name, unlike in the contact file.
        if (!data.m_strDisplayName.empty())
            AddContact(GroupIdFor(AttributeText(contact, "group_id_name")), data);
    }
}

bool CXPortKappa::Accepts(const pugi::xml_document& document, const std::string& strPath) const
{
    if (document.child(OLD_FORMATS_ROOT))
        return true;

    CONTACTS_WARN("CXPortKappa::Import [%s] invalid!\n", strPath.c_str());
    return false;
}

void CXPortKappa::Import(const pugi::xml_document& document)
{
    for (const pugi::xml_node group : document.child(OLD_FORMATS_ROOT).children("group"))
    {
        const std::string strName = AttributeText(group, "sGroupName");
        if (strName == "Anonymous")
            MyImportContacct(group, GROUP_ID_ALL_CONTACTS);
        else if (strName == "Black List")
            MyImportContacct(group, GROUP_ID_BLACKLIST);
        else
            MyImportContacct(group, AddGroup(strName, AttributeText(group, "sGroupRing")));
    }
}

void CXPortKappa::MyImportContacct(pugi::xml_node group, int nGroupId)
{
    for (const pugi::xml_node contact : group.children("contact"))
    {
        ContactGeneralItemData data = ReadOldContact(contact, "sLocalRename");
        data.m_strRing = RealPath(AttributeText(contact, "sRingFile"), PH_RING);
        data.m_strPhoto = RealPath(AttributeText(contact, "sImagePath"), PH_CONTACT_IMAGE);
        if (!data.m_strDisplayName.empty())
            AddContact(nGroupId, data);
    }
}

bool CXPortPemra::Accepts(const pugi::xml_document& document, const std::string& strPath) const
{
    if (document.child(OLD_FORMATS_ROOT))
        return true;

    CONTACTS_WARN("CXPortPemra::Import, invalid file (%s)\n", strPath.c_str());
    return false;
}

void CXPortPemra::Import(const pugi::xml_document& document)
{
    MyImportGroup(document.child(OLD_FORMATS_ROOT));
    MyImportContact(document.child(OLD_FORMATS_ROOT));
}

void CXPortPemra::MyImportGroup(pugi::xml_node root)
{
    for (const pugi::xml_node group : root.child("groupinfo").children("group"))
        AddGroup(AttributeText(group, "name"), AttributeText(group, "Ring"));
}

void CXPortPemra::MyImportContact(pugi::xml_node root)
{
    for (const pugi::xml_node contact : root.child("group").children("contact"))
    {
        ContactGeneralItemData data = ReadOldContact(contact, "sDisplayName");
        data.m_strRing = RealPath(ResolvePemraRing(AttributeText(contact, "sRing")), PH_RING);
        data.m_strPhoto = CommonUnits_GetImagePathByIndex(AttributeNumber(contact, "photoSelect"));
        if (data.m_strPhoto.empty())
            data.m_strPhoto = CommonUnits_GetDefaultContactImage();
        if (!data.m_strDisplayName.empty())
            AddContact(GroupIdFor(AttributeText(contact, "group")), data);
    }
}

} // namespace NS_DIRECTORY
