#pragma once

#include <string>

/// The data of a phone in full use, made up on the spot: six accounts, a thousand contacts, four hundred call log
/// entries and 270 programmed keys. Names and numbers repeat in a fixed pattern, so every run sees the same phone.
namespace FullPhone
{

inline constexpr int ACCOUNTS = 6;
inline constexpr int CONTACTS = 1000;
inline constexpr int LOG_ENTRIES = 400;
inline constexpr int REMOTE_ENTRIES = 5000;

/// The n-th made-up person, such as "Mira Quist 17".
std::string PersonName(int n);

/// A local contact file of that many contacts.
std::string ContactFile(int nCount);
/// A remote phone book page of that many entries.
std::string RemoteDirectory(int nCount);

/// Writes the full phone over the device root in that host folder, which holds a phone that has started before.
void WriteInto(const std::string& strHostFolder);

} // namespace FullPhone
