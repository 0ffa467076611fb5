#pragma once

#include <KVALib/_chString.h>

#include <cstddef>

/// Items of the ini files that the phone's processes share. Files are device paths. Reads come from a cache and always
/// see the latest write; writers in different processes lose none of each other's changes. Safe on any thread.
///
/// Getters give the default when the file, section or key is missing. Setters answer "the value changed and was
/// stored", and create the file when needed.
/// To read or change many items in one step, see <kva/RegistryDocuments.h>.

namespace KVA_RegistryHelper
{
class regDocument;
class regSection;
} // namespace KVA_RegistryHelper

using KVA_RegistryHelper::regDocument;
using KVA_RegistryHelper::regSection;

int kvaGetRegistryInt(const char* pszFile, const char* pszSection, const char* pszKey, int nDefault = 0);
bool kvaSetRegistryInt(const char* pszFile, const char* pszSection, const char* pszKey, int nValue);
bool kvaSetRegistryString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszValue);

/// The same for the small files under /tmp that other programs write or read. These are not cached.
int kvaGetProfileInt(const char* pszFile, const char* pszSection, const char* pszKey, int nDefault = 0);
chString kvaGetProfileString(const char* pszFile, const char* pszSection, const char* pszKey,
                             const char* pszDefault = "");
bool kvaSetProfileString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszValue);

/// A handle to a whole file; null when there is no such file.
regDocument* profileOpen(const char* pszFile);

/// Flushes the file's sections. Null is ignored.
void profileClose(regDocument* pDocument);

/// A handle to a section, which need not exist yet; null for an empty name. It lasts as long as the process and is
/// never released. The functions below take a null handle as an empty section that cannot be written.
regSection* registryOpen(const char* pszFile, const char* pszSection);

int registryGetInt(regSection* pSection, const char* pszKey, int nDefault = 0);

/// Copies the text, cut to fit and always terminated. False when the default was used.
bool registryGetString(regSection* pSection, const char* pszKey, char* pszBuffer, size_t nBufferSize,
                       const char* pszDefault = "");

/// These answer "the value changed". Until registryFlush() the new value shows through the handle only.
bool registrySetInt(regSection* pSection, const char* pszKey, int nValue);
bool registrySetString(regSection* pSection, const char* pszKey, const char* pszValue);

/// Stores the handle's changes in one step. When that fails they are dropped and the result is false.
bool registryFlush(regSection* pSection);

namespace KVA_SubClass
{
chString kvaGetRegistryString(const char* pszFile, const char* pszSection, const char* pszKey,
                              const char* pszDefault = "");
chString registryGetString(regSection* pSection, const char* pszKey, const char* pszDefault = "");
} // namespace KVA_SubClass

using KVA_SubClass::kvaGetRegistryString;
using KVA_SubClass::registryGetString;
