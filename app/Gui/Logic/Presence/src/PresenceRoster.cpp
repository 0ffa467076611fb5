// What the server pushes: presences and changes of the roster.
#include <presence/PresenceModel.h>

#include "PresenceLog.h"

#include <kva/DeviceFiles.h>
#include <misc/Text.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>
#include <presence/PresenceUtils.h>

#include <utility>

namespace
{

constexpr std::pair<std::string_view, _PRESENCE_TYPE> kStatesByShow[] = {
    {"", PRESENCE_ONLINE},          {"chat", PRESENCE_CHAT}, {"away", PRESENCE_AWAY},
    {"xa", PRESENCE_EXTENDED_AWAY}, {"dnd", PRESENCE_BUSY},
};

std::string BareJid(std::string_view jid)
{
    return CommonAPI_StringConvert(jid.substr(0, jid.find('/')), SCT_TO_LOWER);
}

/// The "query" of a roster push; none, and a line in the log, for any other stanza.
pugi::xml_node RosterQueryOf(const pugi::xml_node& iq)
{
    if (const std::string strType = AttributeText(iq, "type"); iq && strType != "set")
    {
        PRESENCE_ERROR("type attribute(%s) error!", strType.c_str());
        return {};
    }
    const pugi::xml_node query = RequiredChild(iq, "query");
    if (const std::string strNamespace = AttributeText(query, "xmlns"); query && strNamespace != "jabber:iq:roster")
    {
        PRESENCE_ERROR("xmls attribute(%s) empty!", strNamespace.c_str());
        return {};
    }
    return query;
}

} // namespace

_PRESENCE_TYPE CPresenceModel::GetPrensenceTypeByString(const std::string& strShow)
{
    for (const auto& [show, eType] : kStatesByShow)
    {
        if (show == strShow)
            return eType;
    }
    return PRESENCE_NONE;
}

bool CPresenceModel::ProcessPresenceStream(const std::string& strStanza)
{
    PRESENCE_DEBUG("Begin ProcessXmlStream");
    pugi::xml_document document;
    LoadXmlText(document, strStanza);
    const pugi::xml_node presence = RequiredChild(document, "presence");
    if (!presence)
        return false;

    const std::string strType = AttributeText(presence, "type");
    const std::string strFrom = AttributeText(presence, "from");
    if (strType == "error")
    {
        PRESENCE_ERROR("type attribute(%s) error", strType.c_str());
        return false;
    }
    if (strFrom.empty())
    {
        PRESENCE_ERROR("from attribute empty!");
        return false;
    }
    const bool bGone = strType == "unavailable";
    if (!bGone && !presence.first_child())
        return false;

    PresenceInfo info{.strContactID = BareJid(strFrom),
                      .ePresenceType =
                          bGone ? PRESENCE_OFFLINE : GetPrensenceTypeByString(presence.child_value("show")),
                      .strStatus = presence.child_value("status")};
    PRESENCE_DEBUG("Change Contact Id(%s)", info.strContactID.c_str());
    PRESENCE_DEBUG("Change Status(%d)", info.ePresenceType);
    PRESENCE_DEBUG("Status: %s", info.strStatus.c_str());

    ReadPhotoSignature(presence, strStanza, info);
    if (IsFavoriteContact(info.strContactID))
        NotifyScreens(PRESENCE_NOTIFY_FAVOURITES_CHANGED);
    AddCommonData(false, info);
    return true;
}

void CPresenceModel::ReadPhotoSignature(const pugi::xml_node& presence, const std::string& strStanza,
                                        PresenceInfo& info) const
{
    const pugi::xml_node update = presence.find_child_by_attribute("x", "xmlns", "vcard-temp:x:update");
    const pugi::xml_node photo = update.child("photo");
    if (update && !photo)
        PRESENCE_INFO("Signature is lack strXmlStream(%s)", strStanza.c_str());

    const auto itStored = m_mapAllInfo.find(info.strContactID);
    if (!photo || itStored == m_mapAllInfo.end())
        return;

    const PresenceInfo& stored = itStored->second;
    info.strAvatarSignature = photo.child_value();
    PRESENCE_INFO("old strAvatarSignature = %s", stored.strAvatarSignature.c_str());
    PRESENCE_INFO("new strAvatarSignature = %s", info.strAvatarSignature.c_str());
    if (!stored.bNeedCard && stored.strAvatarSignature != info.strAvatarSignature)
        KvaMsgHandler_NotifyAppText(false, PRESENCE_NOTIFY_PHOTO_CHANGED, 0, 0, info.strContactID);
}

void CPresenceModel::AddCommonData(bool bKeepState, PresenceInfo& info)
{
    PRESENCE_DEBUG("CPresenceModel::AddCommonData");
    const auto itStored = m_mapAllInfo.find(info.strContactID);
    if (itStored == m_mapAllInfo.end())
    {
        PRESENCE_DEBUG("Nonexistence, Contact(%s)", info.strContactID.c_str());
        if (!IsUserJID(info.strContactID))
            return;
        if (!bKeepState)
        {
            info.strDisplayName = m_objLocalPresence.strDisplayName;
            info.listAttribute = m_objLocalPresence.listAttribute;
        }
        return SetUserPresenceData(info);
    }

    PRESENCE_DEBUG("Exist Contact");
    const PresenceInfo& stored = itStored->second;
    info.strDisplayName = stored.strDisplayName;
    if (bKeepState)
    {
        info.ePresenceType = stored.ePresenceType;
    }
    else
    {
        info.strAvatarFile = stored.strAvatarFile;
        info.listAttribute = stored.listAttribute;
        info.bNeedCard = stored.bNeedCard;
    }
    StoreContact(info);
}

void CPresenceModel::StoreContact(const PresenceInfo& info)
{
    m_mapAllInfo[info.strContactID] = info;
    m_mapChangeInfo[info.strContactID] = info;
}

bool CPresenceModel::HasRoomForContact()
{
    if (m_mapAllInfo.size() < PRESENCE_MOST_CONTACTS)
    {
        m_bContactsFull = false;
        return true;
    }
    if (!std::exchange(m_bContactsFull, true))
        PRESENCE_WARN("More than %zu contacts: the others are left out", PRESENCE_MOST_CONTACTS);
    return false;
}

void CPresenceModel::SetUserPresenceData(const PresenceInfo& info)
{
    PRESENCE_DEBUG("CPresenceModel::SetUserPresenceData");
    PresenceInfo local = info;
    local.strAvatarFile = m_objLocalPresence.strAvatarFile;
    local.bNeedCard = m_objLocalPresence.bNeedCard;
    m_objLocalPresence = std::move(local);
    NotifyLocalChanged();
}

bool CPresenceModel::RefreshRosterInfo(const std::string& strStanza)
{
    PRESENCE_DEBUG("Begin RefreshRosterInfo");
    pugi::xml_document document;
    LoadXmlText(document, strStanza);
    const pugi::xml_node iq = RequiredChild(document, "iq");

    // Anybody can address such a stanza to the phone; only the user's own account speaks for the roster.
    if (const pugi::xml_attribute from = iq.attribute("from"); from && !IsUserJID(BareJid(from.value())))
    {
        PRESENCE_WARN("Roster push from %s ignored", from.value());
        return false;
    }

    bool bChanged = false;
    for (auto item = RequiredChild(RosterQueryOf(iq), "item", "nameitem"); item; item = item.next_sibling("item"))
        bChanged |= ApplyRosterItem(item);
    return bChanged;
}

bool CPresenceModel::ApplyRosterItem(const pugi::xml_node& item)
{
    const std::string strJid = CommonAPI_StringConvert(AttributeText(item, "jid"), SCT_TO_LOWER);
    const bool bComplete = item.attribute("jid") && item.attribute("subscription");
    if (!bComplete || strJid.empty())
    {
        PRESENCE_ERROR("%s node empty!", bComplete ? "nameid" : "nameid or subscription");
        return false;
    }

    const std::string strSubscription = AttributeText(item, "subscription");
    std::string strName = AttributeText(item, "name");
    if (strName.empty())
        strName = GetSubString(strJid, "", "@");

    const auto itStored = m_mapAllInfo.find(strJid);
    if (itStored == m_mapAllInfo.end())
    {
        if ((strSubscription != "both" && strSubscription != "to") || IsUserJID(strJid) || !HasRoomForContact())
            return false;
        PresenceInfo info{.strContactID = strJid, .strDisplayName = strName, .ePresenceType = PRESENCE_ONLINE};
        ReqContactAvatar(info);
        StoreContact(info);
        return true;
    }
    if (strSubscription == "remove")
    {
        // A server that keeps adding and removing contacts would otherwise fill the folder, which lies in memory.
        if (!itStored->second.strAvatarFile.empty())
            DeviceFiles::Remove(PRESENCE_AVATAR_FOLDER + itStored->second.strAvatarFile);
        m_mapAllInfo.erase(itStored);
        m_mapChangeInfo[strJid] = {.strContactID = strJid};
        return true;
    }
    if (strSubscription != "both" || itStored->second.strDisplayName == strName)
        return false;

    itStored->second.strDisplayName = strName;
    m_mapChangeInfo[strJid] = itStored->second;
    return true;
}
