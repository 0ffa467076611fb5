#pragma once

// The message queues by which the processes of the phone reach one another.

/// The GUI thread of phoneapp.
inline constexpr char GUI_THREAD_NAME[] = "app_korvo";
/// The server thread of the SIP stack.
inline constexpr char SIP_SERVER_THREAD_NAME[] = "app_kelvane";
/// The SIP stack has one client thread for each account: this text, then the account id in decimal.
inline constexpr char SIP_CLIENT_THREAD_PREFIX[] = "app_brivo";
inline constexpr char PSTN_THREAD_NAME[] = "app_PSTN";
/// The voice-processing service.
inline constexpr char VOICE_THREAD_NAME[] = "sondrel";
/// The provisioning program.
inline constexpr char PROVISION_THREAD_NAME[] = "plemix";
