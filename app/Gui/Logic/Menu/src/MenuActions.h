#pragma once

// The click actions that the library itself knows. Menu files and other libraries spell them alike, "ldpa" included.

namespace NS_MENU
{

inline constexpr char ACTION_ANY_DIRECTORY[] = "OpenDynamic(directory)";
inline constexpr char ACTION_DIRECTORY_MENU[] = "OpenMenu(directory_list.xml)";
inline constexpr char ACTION_LOCAL_CONTACTS[] = "OpenDirectoryPage(local_contact_list.xml)";
inline constexpr char ACTION_BLACKLIST[] = "OpenDirectoryPage(blacklist_list.xml)";
inline constexpr char ACTION_REMOTE_CONTACTS[] = "OpenDirectoryPage(remote_contact_list.xml)";
inline constexpr char ACTION_HOSTED_CONTACTS[] = "OpenDirectoryPage(broadsoft_contact_list.xml)";
inline constexpr char ACTION_LDAP_CONTACTS[] = "OpenDirectoryPage(ldpa_contact_list.xml)";

inline constexpr char ACTION_CALL_LOG_MENU[] = "OpenMenu(calllog_list.xml)";
inline constexpr char ACTION_LOCAL_CALL_LOG[] = "OpenCallLogPage(local_call_log_list.xml)";
inline constexpr char ACTION_HOSTED_CALL_LOG[] = "OpenCallLogPage(broadsoft_calllog_list.xml)";

inline constexpr char ACTION_FEATURE_MENU[] = "OpenMenu(call_feature_list.xml)";
inline constexpr char ACTION_FORWARD_LIST[] = "OpenPage(call_forward_list.xml)";
inline constexpr char ACTION_CUSTOM_FORWARD[] = "OpenSubPage(call_forward_for_custom)";
inline constexpr char ACTION_CUSTOM_DND[] = "OpenSubPage(dnd_custom)";
inline constexpr char ACTION_NEW_TEXT_MESSAGE[] = "OpenSubPage(text_message_new_message)";

inline constexpr char TITLE_LDAP[] = "LDAP";

} // namespace NS_MENU
