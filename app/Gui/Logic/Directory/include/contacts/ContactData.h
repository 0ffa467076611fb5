// The local contacts and groups as other libraries and the screens see them. All are plain values.
#pragma once

#include <misc/PagedList.h>

#include <string>

/// The two groups that always exist. A contact of no user group belongs to the first.
inline constexpr int GROUP_ID_ALL_CONTACTS = 0;
inline constexpr int GROUP_ID_BLACKLIST = 1;
inline constexpr char GROUP_NAME_ALL_CONTACTS[] = "All Contacts";
inline constexpr char GROUP_NAME_BLACKLIST[] = "Blacklist";

/// Click actions name a group by its id plus 1.
inline constexpr char LOCAL_CONTACT_ACTION_PATTERN[] = "local_contact_x";
inline constexpr char ALL_CONTACTS_ACTION[] = "OpenSubPage(local_contact_1)";

/// Notification: local contacts or groups have changed.
inline constexpr unsigned CONTACT_NOTIFY_CHANGED = 1720;
/// Notification: Directory_GetShortcutList() may answer differently now.
inline constexpr unsigned CONTACT_NOTIFY_SOURCES_CHANGED = 1721;
/// Notification: the files are being read again; `lParam` is a CONTACT_RELOAD_STAGE.
inline constexpr unsigned CONTACT_NOTIFY_RELOAD = 1722;

enum CONTACT_RELOAD_STAGE : int
{
    CONTACT_RELOAD_STARTED = 1,
    CONTACT_RELOAD_FINISHED = 2,
};

struct ContactGeneralItemData
{
    std::string m_strDisplayName{};
    std::string m_strGroupName{};
    std::string m_strOfficeNumber{};
    std::string m_strMobileNumber{};
    std::string m_strOtherNumber{};
    std::string m_strRing{}; ///< a real path, like the photo
    std::string m_strPhoto{};
    int m_nLine = 0;          ///< the account to call on; the model only stores it
    int m_nSelectedPhoto = 0; ///< position in the list of contact images

    void Reset() { *this = {}; }
};

struct ContactGroupData
{
    std::string m_strDisplayName{};
    std::string m_strRing{};

    void Reset() { *this = {}; }
};

struct ContactGroupSimpleData
{
    std::string m_strDisplayName{};
    int m_nGroupId = -1;

    void Reset() { *this = {}; }
};

/// One source of contacts on the directory's front page.
struct DirShortcutData
{
    std::string m_strIdName{};

    void Reset() { *this = {}; }
};

struct ContactGeneralItemListData : PagedList<ContactGeneralItemData>
{
};

struct ContactGroupListData : PagedList<ContactGroupData>
{
};

struct ContactGroupSimpleListData : PagedList<ContactGroupSimpleData>
{
};

struct DirShortcutListData : PagedList<DirShortcutData>
{
};

struct ContactGeneralSearchItemListData : PagedList<ContactGeneralItemData>
{
    std::string m_strKey; ///< the key that the page answers, as it was typed

    void Reset() { *this = {}; }
};
