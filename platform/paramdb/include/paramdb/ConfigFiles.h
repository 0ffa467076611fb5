#pragma once

#include <string>

/// The ini files that hold the settings, and the items in them that several libraries reach without a key.
namespace cfg
{

inline constexpr char kUserIni[] = "/config/user/user.ini";
inline constexpr char kSystemIni[] = "/config/system/system.ini";
inline constexpr char kFactoryUserIni[] = "/phone/factory/user/user.ini";
inline constexpr char kFactorySystemIni[] = "/phone/factory/system/system.ini";

/// A SIP account exists by having a file here.
inline constexpr char kAccountFolder[] = "/config/user/voip/";
inline constexpr char kAccountFilePattern[] = "sipAccount*.cfg";
inline constexpr int kAccountFileCount = 7;

/// "/config/user/voip/sipAccount<id>.cfg".
std::string AccountFile(int nAccountId);

/// In an account's file, each of these sections has the item kServerItem.
inline constexpr char kSipServer1Section[] = "sipserver1";
inline constexpr char kSipServer2Section[] = "sipserver2";
inline constexpr char kOutboundProxySection[] = "outboundProxy1";
inline constexpr char kServerItem[] = "server";

/// In user.ini: not 0 when secrets are stored encrypted.
inline constexpr char kEncryptionSection[] = "PhoneSetting";
inline constexpr char kEncryptionItem[] = "EnLock";

} // namespace cfg
