// Contacts and their states as the screens get them, and the notifications about them.
#pragma once

#include <list>
#include <map>
#include <string>

/// The user's own record has changed; the text is its JID.
inline constexpr unsigned PRESENCE_NOTIFY_LOCAL_CHANGED = 2666;
/// Everything was cleared, or the user's own card was read.
inline constexpr unsigned PRESENCE_NOTIFY_RELOAD = 2667;
/// The JID in the text has a new photo. The library fetches it by itself.
inline constexpr unsigned PRESENCE_NOTIFY_PHOTO_CHANGED = 2668;
inline constexpr unsigned PRESENCE_NOTIFY_FAVOURITES_CHANGED = 2669;
/// These two carry a stanza from the XMPP client's thread to the library's own handler.
inline constexpr unsigned PRESENCE_NOTIFY_IQ_PUSHED = 2671;
inline constexpr unsigned PRESENCE_NOTIFY_PRESENCE_PUSHED = 2672;
/// There are more groups now, or fewer.
inline constexpr unsigned PRESENCE_NOTIFY_GROUPS_CHANGED = 2673;

inline constexpr char PRESENCE_GROUP_ALL[] = "All Buddies";
inline constexpr char PRESENCE_GROUP_FAVOURITES[] = "Favourite";
inline constexpr char PRESENCE_AVATAR_FOLDER[] = "/tmp/";

enum _PRESENCE_TYPE : int
{
    PRESENCE_NONE = -1, ///< not known, not understood, or removed from the roster
    PRESENCE_ONLINE = 0,
    PRESENCE_CHAT = 1,
    PRESENCE_AWAY = 2,
    PRESENCE_EXTENDED_AWAY = 3,
    PRESENCE_BUSY = 4,
    PRESENCE_OFFLINE = 5,
    PRESENCE_UNDETERMINED = 6,
};

enum PresenceAttributeType : int
{
    PRESENCE_ATTRIBUTE_PLAIN = 0,
    PRESENCE_ATTRIBUTE_PHONE = 2,
};

/// A field of the address book.
struct Attribute
{
    std::string strName{};
    std::string strValue{};
    int nType = PRESENCE_ATTRIBUTE_PLAIN;

    bool operator==(const Attribute&) const = default;
};

/// A contact, or the user.
struct PresenceInfo
{
    std::string strContactID{}; ///< the JID without a resource, in lower case
    std::string strDisplayName{};
    std::string strAvatarFile{};      ///< its name in PRESENCE_AVATAR_FOLDER; empty when there is none
    std::string strAvatarSignature{}; ///< the photo's hash in the last presence
    _PRESENCE_TYPE ePresenceType = PRESENCE_NONE;
    std::string strStatus{};
    std::list<Attribute> listAttribute{};
    bool bNeedCard = true; ///< until the card has been asked for

    void Reset() { *this = {}; }
};

/// By JID.
using PresenceMap = std::map<std::string, PresenceInfo>;

struct GroupItem
{
    std::string strGroupName{};
    std::list<std::string> listContactID{};
};
