/*
 * Converts the lists of groups and contacts to XML and back, one element for each record with its
 * fields as attributes. Both readers run through ReadRecordFile, which takes a function that turns
 * one element into a record. The user's own files hold ring and photo paths as aliases, translated
 * on the way in and out, while the export holds them as they are in memory. No state is kept
 * between calls.
 */
#include "local/ContactFiles.h"

#include "local/ContactRecords.h"

#include <misc/Numbers.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>
#include <sundry/CommonUnits.h>
#include <sundry/PathHider.h>

namespace NS_DIRECTORY
{
namespace
{

// Readers and writers share these names. A changed root name would make existing files count as
// unreadable.
constexpr char GROUP_ROOT[] = "root_group";
constexpr char CONTACT_ROOT[] = "root_contact";

// The counterpart of PathIn. An attribute must be written and read with the same file type, or its
// path will not survive a save and a load.
std::string AliasOf(std::string strPath, PHFileType eType)
{
    return CommonUnits_Real2Hide(strPath, eType);
}

std::string PathIn(pugi::xml_node node, const char* pszAttribute, PHFileType eType)
{
    std::string strAlias = AttributeText(node, pszAttribute);
    return CommonUnits_Hide2Real(strAlias, eType);
}

StoredGroup ReadGroupElement(pugi::xml_node node)
{
    // A missing id becomes -1, and nothing is rejected here; checking the records is left to the
    // caller. Only the exact text "1" sets the read-only flag, which matches the 1 or 0 that
    // WriteGroupFile stores.
    return {.m_nId = AttributeNumber(node, "id_name", -1),
            .m_strDisplayName = AttributeText(node, "display_name"),
            .m_strRing = PathIn(node, "ring", PH_RING),
            .m_bReadOnly = AttributeText(node, "read_only") == "1"};
}

StoredContact ReadContactElement(pugi::xml_node node)
{
    const std::string strName = AttributeText(node, "display_name");
    // The name index is worked out from the name again, not taken from the "name_index" attribute,
    // so the two agree even when the file was changed by other means. A contact without a group
    // gets -1, and the model moves contacts of groups it does not know to "All Contacts".
    return {.m_strDisplayName = strName,
            .m_strOfficeNumber = AttributeText(node, "office_number"),
            .m_strMobileNumber = AttributeText(node, "mobile_number"),
            .m_strOtherNumber = AttributeText(node, "other_number"),
            .m_strRing = PathIn(node, "ring", PH_RING),
            .m_strPhoto = PathIn(node, "default_photo", PH_CONTACT_IMAGE),
            .m_strNameIndex = CommonUnits_ToKeyString(strName),
            .m_nLine = AttributeNumber(node, "line", 0),
            .m_nSelectedPhoto = AttributeNumber(node, "selected_photo", 0),
            .m_nGroupId = AttributeNumber(node, "group_id_name", -1),
            .m_bFavorate = AttributeText(node, "is_favorate") == "1"};
}

// The root element decides whether the file counts as read. Without it the result is nullopt,
// while a root with no records gives an empty list. Callers must keep the two apart, since an
// empty list is a valid file.
template <class Record>
std::optional<std::vector<Record>> ReadRecordFile(const std::string& strPath, const char* pszRoot,
                                                  const char* pszElement, Record (*pfnRead)(pugi::xml_node))
{
    pugi::xml_document document;
    LoadXmlFile(document, strPath);
    const pugi::xml_node root = document.child(pszRoot);
    if (!root)
        return std::nullopt;

    std::vector<Record> records;
    // Only elements of the given name are visited, so others under the root are passed over and
    // will be gone after the next save.
    for (const pugi::xml_node node : root.children(pszElement))
        records.push_back(pfnRead(node));
    return records;
}

/// With the attributes that the contact file and the export have in common.
pugi::xml_node AppendContactElement(pugi::xml_node root, const StoredContact& contact)
{
    // The node is a handle into the document, so attributes that the caller adds to the returned
    // copy end up in this same element.
    const pugi::xml_node node = root.append_child("contact");
    AppendAttribute(node, "display_name", contact.m_strDisplayName);
    AppendAttribute(node, "office_number", contact.m_strOfficeNumber);
    AppendAttribute(node, "mobile_number", contact.m_strMobileNumber);
    AppendAttribute(node, "other_number", contact.m_strOtherNumber);
    AppendAttribute(node, "line", contact.m_nLine);
    return node;
}

} // namespace

std::optional<StoredGroups> ReadGroupFile(const std::string& strPath)
{
    return ReadRecordFile(strPath, GROUP_ROOT, "group", ReadGroupElement);
}

std::optional<StoredContacts> ReadContactFile(const std::string& strPath)
{
    return ReadRecordFile(strPath, CONTACT_ROOT, "contact", ReadContactElement);
}

// Builds the whole document in memory before anything is saved. The order of the groups in the
// list becomes their order in the file, and so the order in which they are loaded again.
bool WriteGroupFile(const std::string& strPath, const StoredGroups& groups)
{
    pugi::xml_document document;
    pugi::xml_node root = StartXmlDocument(document, GROUP_ROOT);
    for (const StoredGroup& group : groups)
    {
        const pugi::xml_node node = root.append_child("group");
        AppendAttribute(node, "id_name", group.m_nId);
        AppendAttribute(node, "display_name", group.m_strDisplayName);
        AppendAttribute(node, "ring", AliasOf(group.m_strRing, PH_RING));
        AppendAttribute(node, "read_only", group.m_bReadOnly ? 1 : 0);
    }
    return SaveUserXmlFile(document, strPath);
}

bool WriteContactFile(const std::string& strPath, const StoredContacts& contacts)
{
    pugi::xml_document document;
    const pugi::xml_node root = StartXmlDocument(document, CONTACT_ROOT);
    for (const StoredContact& contact : contacts)
    {
        const pugi::xml_node node = AppendContactElement(root, contact);
        AppendAttribute(node, "ring", AliasOf(contact.m_strRing, PH_RING));
        // The id is stored, not the name, so renaming a group leaves the contact file valid. The
        // export puts the group's name under this same attribute.
        AppendAttribute(node, "group_id_name", contact.m_nGroupId);
        AppendAttribute(node, "default_photo", AliasOf(contact.m_strPhoto, PH_CONTACT_IMAGE));
        AppendAttribute(node, "selected_photo", contact.m_nSelectedPhoto);
        AppendAttribute(node, "is_favorate", contact.m_bFavorate ? 1 : 0);
        AppendAttribute(node, "name_index", contact.m_strNameIndex);
    }
    return SaveUserXmlFile(document, strPath);
}

// Group ids, the read-only flag, the selected photo and the name index are left out of the export,
// so it cannot restore the lists completely.
bool WriteExportFile(const std::string& strPath, const StoredGroups& groups, const StoredContacts& contacts)
{
    pugi::xml_document document;
    pugi::xml_node groupRoot = StartXmlDocument(document, GROUP_ROOT);
    for (const StoredGroup& group : groups)
    {
        const pugi::xml_node node = groupRoot.append_child("group");
        AppendAttribute(node, "display_name", group.m_strDisplayName);
        AppendAttribute(node, "ring", group.m_strRing);
    }

    // A second top-level element is not well-formed XML, but it is what the readers of this file expect.
    const pugi::xml_node contactRoot = document.append_child(CONTACT_ROOT);
    for (const StoredContact& contact : contacts)
    {
        // Contacts refer to groups by id, but the export has no ids, so each one is looked up. A
        // contact in group 3, "Family", is written with "Family"; one whose group is not in the
        // list gets an empty text.
        const StoredGroup* pGroup = FindGroup(groups, contact.m_nGroupId);
        const pugi::xml_node node = AppendContactElement(contactRoot, contact);
        AppendAttribute(node, "ring", contact.m_strRing);
        AppendAttribute(node, "group_id_name", pGroup != nullptr ? pGroup->m_strDisplayName : std::string());
        AppendAttribute(node, "default_photo", contact.m_strPhoto);
        AppendAttribute(node, "is_favorate", contact.m_bFavorate ? 1 : 0);
    }
    return SaveXmlFile(document, strPath);
}

} // namespace NS_DIRECTORY
