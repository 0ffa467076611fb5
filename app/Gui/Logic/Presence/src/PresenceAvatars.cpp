// Cards, of which only the photo is used.
#include <presence/PresenceModel.h>

#include "PresenceLog.h"

#include <kva/DeviceFiles.h>
#include <misc/XmlFile.h>
#include <presence/PresenceController.h>
#include <presence/PresenceRequestAction.h>
#include <presence/PresenceUtils.h>

#include <utility>
#include <vector>

namespace
{

constexpr size_t kMaxAvatarText = 32768;
constexpr std::string_view kImageType = "image/";

} // namespace

bool CPresenceModel::ReqContactAvatar(_XMPP_CONN& conn, PresenceInfo& info)
{
    if (info.strContactID.empty())
        return false;

    info.bNeedCard = false;
    std::string strAnswer;
    if (xmpp_request(&conn, XMPP_REQ_VCARD, &strAnswer, {.strJid = info.strContactID}) == XMPP_RESULT_OK)
        return ParseCardData(info, strAnswer);

    PRESENCE_INFO("refresh card error!");
    // So that the next presence with a hash asks again.
    info.strAvatarSignature.clear();
    return false;
}

void CPresenceModel::ReqMyAvatar()
{
    PRESENCE_DEBUG("CPresenceModel::GetMyAvatar");
    std::string strAnswer;
    if (xmpp_request(&m_conn, XMPP_REQ_VCARD, &strAnswer, {.strJid = m_strJID}) != XMPP_RESULT_OK)
    {
        PRESENCE_INFO("Get MyAvatar error!");
        m_objLocalPresence.strAvatarFile.clear();
        return;
    }

    PRESENCE_DEBUG("Get MyAvatar success!");
    m_objLocalPresence.strContactID = m_strJID;
    if (ParseCardData(m_objLocalPresence, strAnswer))
        NotifyScreens(PRESENCE_NOTIFY_RELOAD);
}

bool CPresenceModel::RefreshAvatar(const std::string& strJid)
{
    PRESENCE_INFO("CPresenceModel::RefreshAvatar,m_objData.strContactID = %s", strJid.c_str());
    const bool bUser = IsUserJID(strJid);
    if (strJid.empty() || (!bUser && !m_mapAllInfo.contains(strJid)))
        return false;

    PresenceInfo& info = bUser ? m_objLocalPresence : m_mapAllInfo[strJid];
    const bool bRefreshed = ReqContactAvatar(info);
    if (IsFavoriteContact(strJid))
        NotifyScreens(PRESENCE_NOTIFY_FAVOURITES_CHANGED);
    if (bRefreshed && bUser)
        NotifyLocalChanged();
    else if (bRefreshed)
        m_mapChangeInfo[strJid] = info;
    return bRefreshed;
}

void CPresenceModel::OnCardsOver(const NS_TA::CPresenceRequestAction& action)
{
    for (const PresenceInfo& fetched : action.GetPresenceList())
    {
        const auto itStored = m_mapAllInfo.find(fetched.strContactID);
        if (itStored == m_mapAllInfo.end())
            continue;

        itStored->second.strAvatarFile = fetched.strAvatarFile;
        itStored->second.bNeedCard = fetched.bNeedCard;
        m_mapChangeInfo[fetched.strContactID] = itStored->second;
    }
    CPresenceController::GetInstance()->RefreshViewerPresence();
    NotifyScreens(PRESENCE_NOTIFY_FAVOURITES_CHANGED);
    PRESENCE_INFO("Card Init over");
}

bool CPresenceModel::ParseCardData(PresenceInfo& info, const std::string& strAnswer)
{
    PRESENCE_DEBUG("Begin ParseCardData,strCardXmlInfo[%s]", strAnswer.c_str());
    pugi::xml_document document;
    LoadXmlText(document, strAnswer);
    const pugi::xml_node card = RequiredChild(RequiredChild(document, "iq", "nameiq"), "vCard");
    if (!card)
        return false;

    const pugi::xml_node type = card.child("PHOTO").child("TYPE");
    const pugi::xml_node data = type.next_sibling("BINVAL");
    const std::string strType = type.child_value();
    if (!data || !strType.starts_with(kImageType) || strType == kImageType)
        return true;

    const std::string strBase64 = data.child_value();
    if (strBase64.empty())
    {
        PRESENCE_INFO("BINVAL empty!");
        return true;
    }
    // A picture of another type gets another name, and the old file would stay for as long as the phone runs.
    const std::string strOldFile =
        std::exchange(info.strAvatarFile, GetAvatar(strBase64, info.strContactID, strType.substr(kImageType.size())));
    if (!strOldFile.empty() && strOldFile != info.strAvatarFile)
        DeviceFiles::Remove(PRESENCE_AVATAR_FOLDER + strOldFile);
    PRESENCE_DEBUG("phote:%s", info.strAvatarFile.c_str());
    return true;
}

std::string CPresenceModel::GetAvatar(const std::string& strBase64, const std::string& strJid,
                                      const std::string& strSubtype)
{
    // Both halves of the name are the peer's, and must not lead out of the folder; a dot in the type would let one
    // contact's picture take the name of another's, whose address goes on where this one's ends.
    std::string strName = strJid + '.' + strSubtype;
    if (strJid.empty() || strSubtype.empty() || strName.find('/') != std::string::npos ||
        strSubtype.find('.') != std::string::npos)
        return {};
    if (strBase64.size() > kMaxAvatarText)
    {
        PRESENCE_WARN("Avatar data is too large!");
        return {};
    }

    std::string strText = strBase64;
    const int nLength = remove_newline(strText.data(), static_cast<unsigned>(strText.size()));
    std::vector<unsigned char> vecPicture(nLength + 1);
    const int nSize = base64_decode(strText.data(), nLength, vecPicture.data());
    const std::string strPath = PRESENCE_AVATAR_FOLDER + strName;
    if (nSize <= 0 || file_write(strPath.c_str(), reinterpret_cast<const char*>(vecPicture.data()), nSize) != nSize)
        return {};
    return strName;
}
