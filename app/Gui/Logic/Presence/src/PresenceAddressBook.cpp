// The address book in the user's private storage on the server: contacts, favourites and groups.
#include <presence/PresenceModel.h>

#include "PresenceLog.h"

#include <misc/Text.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>
#include <presence/PresenceRequestAction.h>
#include <presence/PresenceUtils.h>

#include <algorithm>

namespace
{

Attribute AddressAttribute(const std::string& strType, const std::string& strAddress)
{
    if (strType == "sip")
        return {"Number", GetSubString(strAddress, ":", "@"), PRESENCE_ATTRIBUTE_PHONE};

    const bool bPhone = strType.find("phone") != std::string::npos;
    return {strType, strAddress, bPhone ? PRESENCE_ATTRIBUTE_PHONE : PRESENCE_ATTRIBUTE_PLAIN};
}

PresenceInfo ReadBookContact(const pugi::xml_node& contact)
{
    PresenceInfo info{.ePresenceType = PRESENCE_OFFLINE};
    std::list<Attribute> listAddress;
    for (const pugi::xml_node& field : contact.children())
    {
        if (field.type() != pugi::node_element)
            continue;

        const std::string strName = field.name();
        const std::string strType = AttributeText(field, "type");
        if (strName == "display_name")
            info.strDisplayName = field.child_value();
        else if (strName != "communication")
            info.listAttribute.push_back({strName, field.child_value()});
        else if (strType == "jid")
            info.strContactID = CommonAPI_StringConvert(field.child_value(), SCT_TO_LOWER);
        else if (!strType.empty())
            listAddress.push_back(AddressAttribute(strType, field.child_value()));
    }
    info.listAttribute.splice(info.listAttribute.begin(), listAddress);
    return info;
}

} // namespace

bool CPresenceModel::ReqAddressbookList()
{
    PRESENCE_DEBUG("CPresenceModel::GetFavoriteList()");
    if (!xmpp_is_open(&m_conn))
        return false;

    std::string strAnswer;
    const bool bAnswered = xmpp_request(&m_conn, XMPP_REQ_ADDRESS_BOOK, &strAnswer) == XMPP_RESULT_OK;
    if (bAnswered)
    {
        PRESENCE_DEBUG("Get Favorite success!");
        m_nLastGroupCount = static_cast<int>(m_listGroup.size());
        m_listGroup.clear();
        ParseAddressbookXml(strAnswer);
    }
    else
    {
        PRESENCE_INFO("Get Favorite error!");
    }
    NotifyScreens(PRESENCE_NOTIFY_FAVOURITES_CHANGED);
    return bAnswered;
}

void CPresenceModel::ParseAddressbookXml(const std::string& strAnswer)
{
    PRESENCE_DEBUG("Begin ParseFavoriteXml,strContactsXml[%s]", strAnswer.c_str());
    pugi::xml_document document;
    LoadXmlText(document, strAnswer);
    const pugi::xml_node query = RequiredChild(RequiredChild(document, "iq"), "query");
    const pugi::xml_node book = RequiredChild(RequiredChild(query, "contact_storage", "storage"), "addressbook");
    if (!book || (m_bIniting && !ReadContacts(RequiredChild(book, "contacts"))))
        return;

    if (const pugi::xml_node favourites = book.child("favourites"))
        ReadGroup(PRESENCE_GROUP_FAVOURITES, favourites, "favourite");
    for (const pugi::xml_node& group : book.child("groups").children("group"))
    {
        if (const std::string strName = AttributeText(group, "display_name"); !strName.empty())
            ReadGroup(strName, group, "member");
    }

    if (m_nLastGroupCount != -1 && m_nLastGroupCount != std::ssize(m_listGroup))
        NotifyScreens(PRESENCE_NOTIFY_GROUPS_CHANGED);
}

bool CPresenceModel::ReadContacts(const pugi::xml_node& contacts)
{
    if (!contacts)
        return false;

    NS_TA::CPresenceRequestAction* pCards = TaskAction_CreatePresenceRequestAction();
    pCards->SetReqType(NS_TA::CPresenceRequestAction::REQ_CARDS);
    for (pugi::xml_node contact = contacts.first_child(); contact && HasRoomForContact();
         contact = contact.next_sibling("contact"))
    {
        const PresenceInfo info = ReadBookContact(contact);
        if (info.strContactID.empty())
            continue;
        if (const std::string strId = AttributeText(contact, "id"); !strId.empty())
            m_mapIdToJID.emplace(strId, info.strContactID);

        if (IsUserJID(info.strContactID))
        {
            SetUserPresenceData(info);
            continue;
        }
        m_mapAllInfo.emplace(info.strContactID, info);
        pCards->PushPresenceInfo(info);
    }
    StartAction(*pCards);
    TaskAction_DestroyPresenceRequestAction(pCards);
    m_mapChangeInfo = m_mapAllInfo;
    return true;
}

void CPresenceModel::ReadGroup(const std::string& strName, const pugi::xml_node& group, const char* pszMember)
{
    GroupItem& item = m_listGroup.emplace_back(GroupItem{.strGroupName = strName});
    for (const pugi::xml_node& member : group.children(pszMember))
    {
        // A contact may be listed twice, but a group of more entries than there are contacts says nothing more.
        if (item.listContactID.size() == PRESENCE_MOST_CONTACTS)
            break;
        const auto itJid = m_mapIdToJID.find(AttributeText(member, "id"));
        InsertIdToGroupList(itJid != m_mapIdToJID.end() ? itJid->second : "", item.listContactID);
    }
}

bool CPresenceModel::InsertIdToGroupList(const std::string& strJid, std::list<std::string>& listJid) const
{
    if (!m_mapAllInfo.contains(strJid))
    {
        PRESENCE_ERROR("kszAttributeId empty!");
        return false;
    }
    listJid.push_back(strJid);
    return true;
}

bool CPresenceModel::IsFavoriteContact(const std::string& strJid) const
{
    return std::ranges::any_of(m_listGroup, [&](const GroupItem& group) {
        return group.strGroupName == PRESENCE_GROUP_FAVOURITES && std::ranges::count(group.listContactID, strJid) > 0;
    });
}

void CPresenceModel::GetMenuList(std::list<std::string>& listName) const
{
    listName = {PRESENCE_GROUP_ALL};
    for (const GroupItem& group : m_listGroup)
        listName.push_back(group.strGroupName);
}

bool CPresenceModel::GetListByGroupName(std::list<PresenceInfo>& listInfo, int& nTotal, const std::string& strGroup,
                                        int nStart, int nCount) const
{
    if (nStart < 0 || nCount < 0)
        return false;

    const bool bWhole = nStart == 0 && nCount == 0;
    bool bFound = false;
    for (const GroupItem& group : m_listGroup)
    {
        if (group.strGroupName != strGroup)
            continue;

        bFound = true;
        nTotal = static_cast<int>(group.listContactID.size());
        int nOffset = -nStart;
        for (const std::string& strJid : group.listContactID)
        {
            // One that has left the roster since keeps its place.
            const auto itInfo = m_mapAllInfo.find(strJid);
            if (nOffset >= 0 && (bWhole || nOffset < nCount) && itInfo != m_mapAllInfo.end())
                listInfo.push_back(itInfo->second);
            ++nOffset;
        }
    }
    return bFound;
}
