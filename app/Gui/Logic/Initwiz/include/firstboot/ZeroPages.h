#pragma once

// The names by which the first-boot setup and its screens speak of pages and of what the user chose.

inline constexpr char ZERO_PAGE_MAIN[] = "zero_main";
inline constexpr char ZERO_PAGE_STATUS[] = "OpenPage(zero_status_list.xml)";
inline constexpr char ZERO_PAGE_NETWORK[] = "OpenPage(zero_network_list.xml)";
/// The one page that is borrowed from the settings menu.
inline constexpr char ZERO_PAGE_AUTO_PROVISION[] = "OpenSubPage(auto_provision)";
inline constexpr char ZERO_PAGE_NETWORK_CHECK[] = "zero_network_check";
inline constexpr char ZERO_PAGE_NETWORK_FAIL[] = "zero_networkfail";
inline constexpr char ZERO_PAGE_REBOOTING[] = "zero_rebooting";
inline constexpr char ZERO_PAGE_UPDATING[] = "zero_updating";
inline constexpr char ZERO_PAGE_UPDATE_FAIL[] = "zero_updatefail";
inline constexpr char ZERO_PAGE_UPDATE_FINISH[] = "zero_updatefinish";
inline constexpr char ZERO_PAGE_REDIRECTOR_NOTE[] = "zero_redirector_note";
inline constexpr char ZERO_PAGE_REDIRECTOR_CONFIG[] = "zero_redirector_config";
inline constexpr char ZERO_PAGE_REDIRECTOR_FAILED[] = "zero_redirector_failed";
inline constexpr char ZERO_PAGE_REDIRECTOR_FINISH[] = "zero_redirector_finish";

inline constexpr char ZERO_ACTION_NEXT[] = "next";
inline constexpr char ZERO_ACTION_BACK[] = "back";
inline constexpr char ZERO_ACTION_STATUS[] = "status";
