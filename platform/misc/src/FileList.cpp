#include <misc/FileList.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>

#include <algorithm>

namespace
{

/// Ends the descent through a folder that links back to its parent.
constexpr int kDeepestLevel = 8;

bool HasEnding(std::string_view name, const std::list<std::string>& endings)
{
    return endings.empty() || std::any_of(endings.begin(), endings.end(), [name](const std::string& strEnding) {
               return EndsWithNoCase(name, CommonAPI_TrimString(strEnding, "*", STT_LEADING));
           });
}

void CollectFiles(std::list<std::string>& files, std::string_view folder, std::string_view shownFolder,
                  const std::list<std::string>& endings, int nLevelsBelow)
{
    for (const std::string& strName : DeviceFiles::List(folder))
    {
        if (HasEnding(strName, endings))
            files.push_back(JoinPath(shownFolder, strName));
    }
    if (nLevelsBelow == 0)
        return;
    for (const std::string& strName : DeviceFiles::List(folder, DeviceFiles::Kind::Folders))
        CollectFiles(files, JoinPath(folder, strName), JoinPath(shownFolder, strName), endings, nLevelsBelow - 1);
}

} // namespace

bool CommonAPI_FindFilesInDirectory(std::list<std::string>* pFiles, std::string_view folder, std::string_view filter,
                                    bool bFullPath, bool bRecursive)
{
    if (pFiles == nullptr || !DeviceFiles::IsFolder(folder))
        return false;

    std::list<std::string> endings;
    CommonAPI_ParseStringBySeparator(filter, ',', endings);
    CollectFiles(*pFiles, folder, bFullPath ? folder : "", endings, bRecursive ? kDeepestLevel : 0);
    return true;
}

bool CommonAPI_FindDirectoryInDirectory(std::list<std::string>* pFolders, std::string_view folder, bool bFullPath)
{
    if (pFolders == nullptr || !DeviceFiles::IsFolder(folder))
        return false;

    for (const std::string& strName : DeviceFiles::List(folder, DeviceFiles::Kind::Folders))
        pFolders->push_back(bFullPath ? JoinPath(folder, strName) : strName);
    return true;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string strPath(folder);
    if (!folder.empty() && !folder.ends_with('/'))
        strPath += '/';
    return strPath.append(name);
}
