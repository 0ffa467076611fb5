#include <kva/FindFile.h>

#include <kva/DeviceFiles.h>

bool KVA_SubClass::kvaFindFile(const char* pszFolder, const char* pszPattern,
                               KVA_ListHelper::chObjList_dynamic<chString>& names, int /*nFlags*/)
{
    names.clear();
    if (pszFolder == nullptr || pszPattern == nullptr)
        return false;

    for (const std::string& strName : DeviceFiles::List(pszFolder, DeviceFiles::Kind::Files, pszPattern))
        names.push_back(chString(strName));
    return !names.empty();
}

chString KVA_FileHelper::kvaDumpTextFileA(const char* pszPath)
{
    return pszPath != nullptr ? chString(DeviceFiles::Read(pszPath).value_or("")) : chString();
}
