#pragma once

// System events, broadcasts, and what other programs may ask of the GUI thread and of provisioning.
// A pair in parentheses gives the meaning of (wParam, lParam).

inline constexpr unsigned SYS_MSG_NETWORK_STATUS = 0x2001;
inline constexpr unsigned SYS_MSG_NEW_IP = 0x2002;
inline constexpr unsigned SYS_MSG_CABLE_IN = 0x2003;
inline constexpr unsigned SYS_MSG_CABLE_OUT = 0x2004;
/// (0 once the conflict is over)
inline constexpr unsigned SYS_MSG_IP_CONFLICT = 0x2005;
inline constexpr unsigned SYS_MSG_TIME_ZONES_CHANGED = 0x2011;

/// (account, line state), optionally with the text of a registration failure.
inline constexpr unsigned BROAD_MSG_LINE_STATE = 0x10006;
/// (section of ConfigSections.h, depends on the section)
inline constexpr unsigned BROAD_MSG_CONFIG_CHANGE = 0x10007;
inline constexpr unsigned BROAD_MSG_GOING_TO_REBOOT = 0x1000a;
/// Passed on to provisioning as AUTOP_MSG_START, parameters unchanged.
inline constexpr unsigned BROAD_MSG_PROVISION_UPDATE = 0x1000b;
/// (0 when the network is lost)
inline constexpr unsigned BROAD_MSG_NETWORK_EXCEPTION = 0x1000c;
/// (expansion module type, number attached)
inline constexpr unsigned BROAD_MSG_EXP_MODULES = 0x10012;
/// (kind of reboot)
inline constexpr unsigned BROAD_MSG_REBOOT = 0x10101;
inline constexpr unsigned BROAD_MSG_OPENVPN_STATUS = 0x10102;
inline constexpr unsigned BROAD_MSG_FACTORY_RESET = 0x10103;
/// Provisioning has finished what AUTOP_MSG_START_REDIRECT began.
inline constexpr unsigned BROAD_MSG_REDIRECT_FINISHED = 0x10201;

/// To the watchdog thread: stop feeding and close the device.
inline constexpr unsigned WATCHDOG_MSG_CLOSE = 0x2001a;

inline constexpr unsigned PHONE_REQUEST_FIRST = 0x30000;
inline constexpr unsigned PHONE_MSG_WRITE_ACCOUNT_STATES = 0x30005;
/// (account); the reply is its line state, or -1.
inline constexpr unsigned PHONE_MSG_GET_LINE_STATE = 0x30006;
/// The reply is 1 while no call shows, else 0.
inline constexpr unsigned PHONE_MSG_GET_WORK_STATUS = 0x30007;
/// The reply packs the number and type of the expansion modules.
inline constexpr unsigned PHONE_MSG_ENUM_EXTENSION = 0x3000e;
/// Leaves a held call alone, unlike PHONE_MSG_EXIT_FOCUSED_SESSION.
inline constexpr unsigned PHONE_MSG_END_FOCUSED_CALL = 0x30011;
/// (which value)
inline constexpr unsigned PHONE_MSG_PUBLIC_VALUE_CHANGE = 0x30016;
/// With the request text.
inline constexpr unsigned PHONE_MSG_ACTION_URI = 0x30017;
/// The sender has left a page in PUSHED_PAGE_FILE.
inline constexpr unsigned PHONE_MSG_PUSH_XML = 0x3001a;
inline constexpr char PUSHED_PAGE_FILE[] = "/tmp/XmlBrowserFile.xml";
/// (panel kind, expansion module number)
inline constexpr unsigned PHONE_MSG_QUERY_BLF_LIST = 0x3001e;
/// Two requests that no library carries out, but that the remote-control gate holds back.
inline constexpr unsigned PHONE_MSG_REMOTE_CONTROL_A = 0x30020;
inline constexpr unsigned PHONE_MSG_REMOTE_CONTROL_B = 0x30021;
/// (1 when a page starts, 0 when it ends), with the paging record. From the paging transport of phoneapp, which takes
/// it from its own threads only.
inline constexpr unsigned PHONE_MSG_LISTEN_MULTICAST = 0x30023;
inline constexpr unsigned PHONE_MSG_WEB_BLFLISTCONFIG_CHANGE = 0x30029;
/// A Bluetooth headset's buttons; the idle screen's redial key sends the first too. phoneapp takes these two from its
/// own threads only.
inline constexpr unsigned PHONE_MSG_REDIAL = 0x3002a;
inline constexpr unsigned PHONE_MSG_EXIT_FOCUSED_SESSION = 0x3002b;
inline constexpr unsigned PHONE_REQUEST_LAST = 0x3002c;

/// (module index, module type). These two go to the GUI thread, from phoneapp's own threads only; the same ids mean
/// other things to a SIP client.
inline constexpr unsigned EXP_MSG_MODULE_IN = 0x40002;
inline constexpr unsigned EXP_MSG_MODULE_OUT = 0x40003;
/// (key code, 0 for a press): a key of an expansion module or a headset, to inject. phoneapp takes it from its own
/// threads only.
inline constexpr unsigned PHONE_MSG_EXP_KEY = 0xa8006;

/// To provisioning, with the path of a configuration file to apply.
inline constexpr unsigned AUTOP_MSG_APPLY_FILE = 0xa0002;
/// (0), or (AUTOP_START_BY_CODE) with an autop_info.
inline constexpr unsigned AUTOP_MSG_START = 0xb0001;
/// (1) with the URL that the redirect service named.
inline constexpr unsigned AUTOP_MSG_START_REDIRECT = 0xb000a;
inline constexpr unsigned AUTOP_START_BY_CODE = 2;
