#pragma once

// How programmable keys are named, and what they can be and show.

/// Where everything about keys logs, the settings' writing of key files included.
inline constexpr int KEY_LOG_MODULE = 27;

/// The kind of panel that a key sits on.
enum DSSKEY_MODULE_TYPE : int
{
    DMT_LINEKEY = 0,
    DMT_MEMKEY = 1,
    DMT_EXP38 = 38,
    DMT_EXP39 = 39,
    DMT_EXP40 = 40,
    DMT_EHS = 41, ///< A wireless-headset adapter on the expansion port; it has no keys.
    DMT_NONE = 255,
};

/// The function of a key, as numbered in the key files. Some exist only for the idle screen's fixed keys.
enum DssKey_Type : int
{
    DT_UNSET = -1,
    DT_NA = 0,
    DT_CONFERENCE = 1,
    DT_FORWARD = 2,
    DT_TRANSFER = 3,
    DT_HOLD = 4,
    DT_DND = 5,
    DT_REDIAL = 6,
    DT_CALL_RETURN = 7,
    DT_SMS = 8,
    DT_PICKUP = 9,
    DT_CALL_PARK = 10,
    DT_DTMF = 11,
    DT_VOICE_MAIL = 12,
    DT_SPEED_DIAL = 13,
    DT_INTERCOM = 14,
    DT_LINE = 15,
    DT_BLF = 16,
    DT_URL = 17,
    DT_GROUP_LISTEN = 18,
    DT_PUBLIC_HOLD = 19,
    DT_PRIVATE_HOLD = 20,
    DT_SHARE_LINE = 21,
    DT_XML_GROUP = 22,
    DT_GROUP_PICKUP = 23,
    DT_PAGING = 24,
    DT_RECORD = 25,
    DT_XML_BROWSER = 27,
    DT_HISTORY = 28,
    DT_DIRECTORY = 29,
    DT_MENU = 30,
    DT_SWITCH_ACCOUNT = 31,
    DT_NEW_SMS = 32,
    DT_STATUS = 33,
    DT_HOT_DESKING = 34,
    DT_URL_RECORD = 35,
    DT_LDAP = 38,
    DT_BLF_LIST = 39,
    DT_PREFIX = 40,
    DT_INITWIZ = 41,
    DT_ACD = 42,
    DT_LOCAL_MENU = 43,
    DT_BROADSOFT_MENU = 44,
    DT_LOCAL_GROUP = 45,
    DT_BROADSOFT_GROUP = 46,
    DT_XML_MENU = 47,
    DT_KEYPAD_LOCK = 50,
    DT_SWITCH_ACCOUNT_UP = 51,
    DT_SWITCH_ACCOUNT_DOWN = 52,
    DT_NETWORK_CALL_LOG = 53,
    DT_NETWORK_CALL_LOG_GROUP = 54,
    DT_MEET_ME = 55,
    DT_RETRIEVE_PARK = 56,
    DT_HOTELING = 57,
    DT_ACD_TRACE = 58,
    DT_DISPOSITION_CODE = 59,
    DT_EMERGENCY_ESCALATION = 60,
    DT_FAVORITES = 61,
    DT_COUNT = 66,
};

/// What the screens show on a key. Small values mean different things for each key type.
enum Dsskey_Status : int
{
    DS_NONE = -1,

    DS_FEATURE_IDLE = 0,
    DS_FEATURE_ACTIVE = 1,

    DS_LINE_FAILED = 0,
    DS_LINE_REGISTERING = 1,
    DS_LINE_REGISTERED = 2,
    DS_LINE_IN_USE = 3,
    DS_LINE_OFF = 4,
    DS_LINE_FORWARD = 5,
    DS_LINE_DND = 6,

    DS_BLF_IDLE = 0,
    DS_BLF_RINGING = 1,
    DS_BLF_TALKING = 2,
    DS_BLF_UNKNOWN = 3,
    DS_BLF_HOLDING = 4,
    DS_BLF_PARKED = 5,

    DS_PARK_UNKNOWN = 0,
    DS_PARK_KNOWN = 1,

    // A key that is bound to a call holds one status of this range at a time.
    DS_TALK_FIRST = 39,
    DS_TALK_IN_USE = 40,
    DS_TALK_HELD = 42,
    DS_TALK_RINGING = 43,
    DS_TALK_CONNECTING = 44,
    DS_TALK_TALKING = 45,
    DS_TALK_DIALING = 46,
    DS_TALK_LAST = 47,
};

/// The codes of CDssKey::LightCtrl.
enum DSSKEY_LIGHT : int
{
    DL_OFF = 0,
    DL_GREEN = 1,
    DL_RED = 2,
    DL_ORANGE = 3,
    DL_RED_PULSE = 4,
    DL_RED_FAST = 5,
    DL_RED_FLASH = 6,
    DL_RED_SLOW = 7,
    DL_GREEN_PULSE = 8,
    DL_GREEN_FAST = 9,
    DL_GREEN_FLASH = 10,
    DL_GREEN_SLOW = 11,
    DL_ORANGE_PULSE = 12,
    DL_ORANGE_FAST = 13,
    DL_ORANGE_FLASH = 14,
    DL_ORANGE_SLOW = 15,
};

/// The state of a watched party, or of one appearance of a shared line.
enum BLF_STATUS_CODE : int
{
    CN_BLF_STATUS_IDLE = 0,
    CN_BLF_STATUS_RINGING = 1,
    CN_BLF_STATUS_TALKING = 2,
    CN_BLF_STATUS_UNKOWN = 3,
    CN_SCA_STATUS_IDLE = 4,
    CN_SCA_STATUS_SEIZED = 5,
    CN_SCA_STATUS_PROGRESSING = 6,
    CN_SCA_STATUS_ALERTING = 7,
    CN_SCA_STATUS_ACTIVE = 8,
    CN_SCA_STATUS_HELD = 9,
    CN_SCA_STATUS_HELD_PRIVATE = 10,
    CN_SCA_STATUS_BRIDGE_ACTIVE = 11,
    CN_SCA_STATUS_BRIDGE_HELD = 12,
    CN_SCA_STATUS_NONE = 13,
    CN_SCA_STATUS_UNSUBSCRIBED = 14,
    CN_BLF_STATUS_HOLDING = 19,
    CN_BLF_STATUS_CALLING = 20, ///< The party's own call rings elsewhere.
    CN_BLF_STATUS_PARKED = 21,
};

// The fields of the byte in which the SIP stack reports a watched party.
inline constexpr int REMOTE_STATUS_CODE_MASK = 0x1F;
inline constexpr int REMOTE_STATUS_MODE_MASK = 0x60;
inline constexpr int REMOTE_MODE_QUIET = 0x20;  ///< Dark while idle.
inline constexpr int REMOTE_MODE_GREEN = 0x40;  ///< Dark while idle, and green instead of red.
inline constexpr int REMOTE_PICKUP_MARK = 0x80; ///< The party's dialog can be taken over.

/// The lParam of a change of ST_DSSKEY that has every panel loaded anew, in place of a module type.
inline constexpr int DSSKEY_ALL_PANELS = -1;

/// The expansion index of the phone's own keys.
inline constexpr int NO_EXP_INDEX = -1;

/// Names one key in an int: the panel kind in the top byte, the expansion module in bits 6-9, the key in bits 0-5.
class DSSKEYINFO
{
public:
    static constexpr int LINE_KEY_COUNT = 30;
    static constexpr int KEYS_PER_EXP_MODULE = 40;
    static constexpr int KEYS_PER_EXP_PAGE = 20;
    static constexpr int MAX_EXP_MODULES = 6;
    /// As many as the key field can tell apart.
    static constexpr int MAX_KEYS_PER_PANEL = 64;

    constexpr DSSKEYINFO() : DSSKEYINFO(DMT_NONE, 0, 0) {}
    constexpr DSSKEYINFO(int nPacked) : m_nPacked(nPacked) {}
    /// Line and memory keys pass -1 as the expansion index.
    constexpr DSSKEYINFO(DSSKEY_MODULE_TYPE eType, int nKeyIndex, int nExpIndex)
        : m_nPacked(static_cast<int>((static_cast<unsigned>(eType) << TYPE_SHIFT |
                                      (static_cast<unsigned>(nExpIndex) << EXP_SHIFT & BELOW_TYPE_MASK)) +
                                     static_cast<unsigned>(nKeyIndex)))
    {
    }

    constexpr operator int() const { return m_nPacked; }

    constexpr bool valid() const { return ModuleType() != DMT_NONE; }
    constexpr DSSKEY_MODULE_TYPE ModuleType() const
    {
        return static_cast<DSSKEY_MODULE_TYPE>(static_cast<unsigned>(m_nPacked) >> TYPE_SHIFT);
    }
    constexpr int KeyIndex() const { return m_nPacked & KEY_MASK; }
    constexpr int ExpIndex() const { return IsOnPhone() || !valid() ? -1 : m_nPacked >> EXP_SHIFT & EXP_MASK; }

    /// Counts through the line keys and then through each expansion module.
    constexpr int GetAbsoluteIndex() const
    {
        if (IsEXPModule(ModuleType()))
            return LINE_KEY_COUNT + KEYS_PER_EXP_MODULE * ExpIndex() + KeyIndex();
        return IsOnPhone() ? KeyIndex() : 0;
    }

    static constexpr bool IsEXPModule(DSSKEY_MODULE_TYPE eType) { return eType >= DMT_EXP38 && eType <= DMT_EXP40; }

private:
    static constexpr int TYPE_SHIFT = 24;
    static constexpr int EXP_SHIFT = 6;
    static constexpr unsigned BELOW_TYPE_MASK = 0xFFFFFF;
    static constexpr int EXP_MASK = 0xF;
    static constexpr int KEY_MASK = 0x3F;

    constexpr bool IsOnPhone() const { return ModuleType() == DMT_LINEKEY || ModuleType() == DMT_MEMKEY; }

    int m_nPacked;
};
