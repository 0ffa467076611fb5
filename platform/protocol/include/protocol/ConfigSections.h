#pragma once

// The wParam of BROAD_MSG_CONFIG_CHANGE: which settings have changed.

inline constexpr int ST_FORWARD = 1;
/// Line or memory keys; lParam is the module type, or -1 for all.
inline constexpr int ST_DSSKEY = 2;
/// lParam is the account id.
inline constexpr int ST_ACCOUNT = 3;
inline constexpr int ST_DIAL_PLAN = 4;
inline constexpr int ST_DIAL_NOW = 6;
inline constexpr int ST_CONTACT_FILES = 8;
inline constexpr int ST_NETWORK = 9;
/// lParam is the number of the key.
inline constexpr int ST_DSSKEY_EDITED = 10;
/// The call-waiting codes and other general features.
inline constexpr int ST_CALL_WAITING = 11;
inline constexpr int ST_AUTO_ANSWER = 13;
inline constexpr int ST_LANGUAGE = 16;
inline constexpr int ST_AREA_CODE = 18;
inline constexpr int ST_BLOCK_OUT = 19;
inline constexpr int ST_KEY_LOCK = 20;
inline constexpr int ST_SMS = 24;
/// lParam is the expansion module's index.
inline constexpr int ST_EXP_KEY = 25;
/// Whether forward and DND may be used.
inline constexpr int ST_FORBID = 28;
inline constexpr int ST_DND = 30;
inline constexpr int ST_CALL_COMPLETION = 32;
inline constexpr int ST_LDAP = 35;
inline constexpr int ST_FEATURE_SYNC = 37;
inline constexpr int ST_ACD_AUTO_AVAILABLE = 39;
inline constexpr int ST_MULTICAST_PAGING = 42;
inline constexpr int ST_MULTI_FORWARD = 43;
/// Import or export of the local contacts, as lParam says.
inline constexpr int ST_CONTACT_EXCHANGE = 46;
inline constexpr int ST_REMOTE_PHONEBOOK = 47;
inline constexpr int ST_NETWORK_CALLLOG = 48;
inline constexpr int ST_BS_DIRECTORY = 49;
inline constexpr int ST_BLACKLIST_VISIBLE = 50;
inline constexpr int ST_CLEAR_CALLLOG = 51;
inline constexpr int ST_SUPERSEARCH = 52;
inline constexpr int ST_RING_FILES = 53;
/// The hosted server's settings; the hosted directories reload too.
inline constexpr int ST_BS_CALLLOG = 54;
inline constexpr int ST_BS_DIRECTORY_LIST = 55;
inline constexpr int ST_FAVORITE_CONFIG = 56;
inline constexpr int ST_DISTINCTIVE_RING = 57;
inline constexpr int ST_DOOR_PHONE = 83;
inline constexpr int ST_BACKLIGHT = 85;
inline constexpr int ST_WALLPAPER = 86;
inline constexpr int ST_CONTACT_IMAGES = 88;
inline constexpr int ST_PAGE_TIPS = 91;
inline constexpr int ST_AUTO_BLF_LIST = 92;
/// Either of these two restarts presence.
inline constexpr int ST_PRESENCE_SWITCH = 93;
inline constexpr int ST_PRESENCE_ACCOUNT = 94;
