#pragma once

#include <list>
#include <optional>
#include <string>

struct CIniConfigInfo;

struct IniItem
{
    std::string strFile;
    std::string strSection;
    std::string strKey;
};

/// The configuration key of the secret that is stored in this item, if there is one.
std::optional<std::string> SecretKeyOf(const IniItem& item);

/// Encrypts or decrypts the stored secrets when the factory settings ask for the other form, and then records the new
/// form. It may be cut off at any point: each secret is converted in one step, and the next run does the rest.
bool SyncPasswordEncryption();

/// As above, over the given settings instead of those that the configuration store lists as secret. Only those marked
/// as stored encrypted are converted.
bool SyncPasswordEncryption(const std::list<const CIniConfigInfo*>& settings);
