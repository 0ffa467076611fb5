#include "XmlTranslation.h"

#include "MigrateLog.h"
#include "TinyXmlFile.h"

#include <kva/DeviceFiles.h>

namespace
{

constexpr int kAllGroupId = 0;
constexpr int kBlacklistGroupId = 1;
constexpr int kFirstUserGroupId = 2;
constexpr char kBlacklistName[] = "Black List";
constexpr size_t kMaxUserGroups = 50;
constexpr size_t kMaxContacts = 1001;

constexpr std::string_view kOldPhotoFolder = "/rundata/";
constexpr char kNewPhotoFolder[] = "/data/";

struct TransContactItem
{
    std::string strName;
    std::string strOfficeNumber;
    std::string strMobileNumber;
    std::string strOtherNumber;
    std::string strPhotoPath;
    int nGroupId;
};

struct TransGroupItem
{
    int nId;
    std::string strName;
    bool bReadOnly;
};

std::string MovedPhotoPath(std::string strPath)
{
    if (strPath.starts_with(kOldPhotoFolder))
        strPath.replace(0, kOldPhotoFolder.size(), kNewPhotoFolder);
    return strPath;
}

void ReadContacts(const TiXmlElement& group, int nGroupId, std::vector<TransContactItem>& contacts)
{
    for (const TiXmlElement* pContact : ChildElements(group, "contact"))
    {
        const auto text = [pContact](const char* pszName) { return TinyXml_GetStringAttr(*pContact, pszName); };
        const std::string strName = text("sLocalRename");
        if (!strName.empty() && contacts.size() < kMaxContacts)
            contacts.push_back({strName, text("sOfficeNumber"), text("sMobilNumber"), text("sPrivateNumber"),
                                MovedPhotoPath(text("sImagePath")), nGroupId});
    }
}

/// The id of a group that the phone has by itself, or else `nNextUserId`.
int GroupIdOf(const std::string& strName, int nNextUserId)
{
    if (strName.empty() || strName == "Anonymous")
        return kAllGroupId;
    return strName == kBlacklistName ? kBlacklistGroupId : nNextUserId;
}

bool GetKapixContactData(const char* pszPath, std::vector<TransContactItem>& contacts,
                         std::vector<TransGroupItem>& groups)
{
    if (!pathFileExist(pszPath))
        return false;

    TiXmlDocument document;
    if (!LoadTinyXml(document, pszPath))
    {
        MIGRATE_WARN("Fail to load file [%s]. Error Desc [%s]", pszPath, document.ErrorDesc());
        return false;
    }
    const TiXmlElement* pRoot = document.FirstChildElement("contactData");
    if (pRoot == nullptr)
        return false;

    groups = {{kAllGroupId, "All", true}};
    int nNextUserId = kFirstUserGroupId;
    for (const TiXmlElement* pGroup : ChildElements(*pRoot, "group"))
    {
        if (groups.size() > kMaxUserGroups)
            break;

        const std::string strName = TinyXml_GetStringAttr(*pGroup, "sGroupName");
        const int nId = GroupIdOf(strName, nNextUserId);
        ReadContacts(*pGroup, nId, contacts);
        if (nId == nNextUserId)
            groups.push_back({nNextUserId++, strName, false});
    }
    groups.push_back({kBlacklistGroupId, kBlacklistName, true});
    return true;
}

bool SaveContacts(const std::vector<TransContactItem>& contacts, const char* pszPath)
{
    TiXmlDocument document;
    TiXmlElement& root = AppendElement(document, "root_contact");
    for (const TransContactItem& contact : contacts)
    {
        TiXmlElement& element = AppendElement(root, "contact");
        element.SetAttribute("display_name", contact.strName);
        element.SetAttribute("office_number", contact.strOfficeNumber);
        element.SetAttribute("mobile_number", contact.strMobileNumber);
        element.SetAttribute("other_number", contact.strOtherNumber);
        element.SetAttribute("line", 0);
        element.SetAttribute("ring", "");
        element.SetAttribute("group_id_name", contact.nGroupId);
        element.SetAttribute("default_photo", contact.strPhotoPath);
    }
    return SaveTinyXml(document, pszPath);
}

bool SaveGroups(const std::vector<TransGroupItem>& groups, const char* pszPath)
{
    TiXmlDocument document;
    TiXmlElement& root = AppendElement(document, "root_group");
    for (const TransGroupItem& group : groups)
    {
        TiXmlElement& element = AppendElement(root, "group");
        element.SetAttribute("id_name", group.nId);
        element.SetAttribute("display_name", group.strName);
        element.SetAttribute("ring", "");
        element.SetAttribute("read_only", group.bReadOnly ? 1 : 0);
    }
    return SaveTinyXml(document, pszPath);
}

} // namespace

bool ContactKapixToSigma(const char* pszOldPath, const char* pszContactPath, const char* pszGroupPath)
{
    const KVA_TraceHelper::chTraceStack trace(__func__);
    std::vector<TransContactItem> contacts;
    std::vector<TransGroupItem> groups;
    if (!GetKapixContactData(pszOldPath, contacts, groups))
        return false;

    if (contacts.empty())
    {
        MIGRATE_WARN("Contact list is empty !!");
        return false;
    }
    return SaveContacts(contacts, pszContactPath) && SaveGroups(groups, pszGroupPath);
}
