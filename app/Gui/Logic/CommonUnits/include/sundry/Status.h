#pragma once

// The status list: the indications of the idle screen (DND, missed calls, network faults ...), newest first, and the
// state of the pop-ups that some of them carry. GUI thread only.

#include <string>

/// Notification without data: the list changed and should be read again.
inline constexpr unsigned PHONESTATE_TOP_LIST_CHANGED = 609;

/// The two Bluetooth ids exclude each other: adding one replaces the other, and removing either removes both.
enum PHONE_STATUS_ID : int
{
    PS_NONE = 0,
    PS_DND = 2,
    PS_AUTO_ANSWER = 3,
    PS_FORWARD = 4,
    PS_KEYPAD_LOCKED = 5,
    PS_SPARE = 6, ///< Can be listed, but has no meaning on this model.
    PS_RING_SILENT = 7,
    PS_VPN = 8,
    PS_NETWORK_UNAVAILABLE = 10, ///< The text names the fault.
    PS_NETWORK_MESSAGE = 11,     ///< Never listed; only opens the network pop-up.
    PS_MISSED_CALLS = 12,        ///< From here to PS_FORWARDED_CALLS the text is a count.
    PS_VOICE_MAIL = 13,
    PS_TEXT_MESSAGES = 14,
    PS_FORWARDED_CALLS = 15,
    PS_HEADSET = 17,
    PS_REMOTE_PHONEBOOK_FAILED = 18,
    PS_BLUETOOTH_ON = 23,
    PS_BLUETOOTH_CONNECTED = 24,
};

enum POPUP_STATUS : int
{
    POPUP_NOT_LISTED = 0,
    POPUP_PENDING = 1,
    POPUP_SHOWN = 2,
    POPUP_NONE = 3, ///< The item has no pop-up, or the user dismissed it.
};

struct PhoneStateData
{
    int nId = PS_NONE;
    std::string strIconPath; ///< Left empty; the screens choose the icon.
    std::string strText;
    int nPopupStatus = POPUP_NOT_LISTED;

    void Reset() { *this = {}; }
};

struct TopPhoneStateList
{
    static constexpr int MAX_COUNT = 20;
    static constexpr int DEFAULT_COUNT = 5;

    PhoneStateData arrState[MAX_COUNT];
    int nCountToGet = 0; ///< Set by the caller; below 1 asks for DEFAULT_COUNT.

    void Reset() { *this = {}; }
};

/// Puts the item at the front, in place of its earlier self. An id that is no status is ignored.
void CommonUnits_AddStatus(int nId, const std::string& strText);
/// Announces a change even when the item was not listed.
void CommonUnits_RemoveStatus(int nId);
/// Changes the text of a listed item without an announcement.
void CommonUnits_RefreshStatus(int nId, const std::string& strText);
/// Lights the network lamp if the network is faulty. Never turns it off.
void CommonUnits_RefreshNetStatus();

/// A POPUP_STATUS.
int CommonUnits_GetPopupStatus(int nId);
void CommonUnits_SetPopupStatus(int nId, int nPopupStatus);
void CommonUnits_ClearPopupFlag(int nId);
/// Opens the item's pop-up if the idle screen is on top; otherwise it stays pending.
void CommonUnits_PopupStatus(int nId);
/// A click on a status icon, which has no effect on this model.
void CommonUnits_ClickStatus(int nId);

/// Fills the first entries, newest first, and leaves the others untouched. False for null.
bool CommonUnits_GetTopStateList(TopPhoneStateList* pList);

/// Announcements are off until turned on, which announces once. The list itself changes regardless.
void CommonUnits_TurnOnStatusMgr();
void CommonUnits_TurnOffStatusMgr();
