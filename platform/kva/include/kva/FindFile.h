#pragma once

#include <KVALib/_chList.h>
#include <KVALib/_chString.h>

/// The file functions that give foundation strings. The others are in <kva/DeviceFiles.h>.

namespace KVA_SubClass
{
/// Replaces the list by the bare names of the files in a folder that match a shell pattern, sorted. False when there
/// is none. No flags are defined: pass 0.
bool kvaFindFile(const char* pszFolder, const char* pszPattern, KVA_ListHelper::chObjList_dynamic<chString>& names,
                 int nFlags = 0);
} // namespace KVA_SubClass

namespace KVA_FileHelper
{
/// The whole file; empty when it cannot be read.
chString kvaDumpTextFileA(const char* pszPath);
} // namespace KVA_FileHelper

using KVA_FileHelper::kvaDumpTextFileA;
using KVA_SubClass::kvaFindFile;
