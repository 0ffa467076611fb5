#include "media/MediaFileList.h"

#include "media/MediaFolders.h"

#include <kva/DeviceFiles.h>
#include <misc/FileList.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <algorithm>

namespace NS_CU
{
namespace
{

constexpr char LIST_FILE_FOLDER[] = "/phone/resource/mediafile/";

/// Under '@', the character before 'A'.
constexpr int RANK_OF_DEFAULT = -1;
/// Folders are ranked like the letters A to Z, and stray files come under the last letter.
constexpr int RANK_OF_STRAYS = 'Z' - 'A';

std::string FolderOfItem(pugi::xml_node item, PHFileType eType)
{
    const std::string strPath = item.attribute("path").value();
    return FindAreaFolder(strPath, eType).value_or("/" + strPath);
}

/// Only the user's own area has an alias here.
std::string ImportFolderOfItem(pugi::xml_node item, PHFileType eType)
{
    constexpr char USER_AREA[] = "Config:";
    const std::string strPath = item.attribute("path").value();
    return strPath.find(USER_AREA) != std::string::npos ? *FindAreaFolder(USER_AREA, eType) : "/" + strPath;
}

} // namespace

void CMediaFileList::MyInit()
{
    if (MyLoadConfigreFile())
        Rebuild();
}

bool CMediaFileList::MyLoadConfigreFile()
{
    pugi::xml_document document;
    if (!LoadXmlFile(document, std::string(LIST_FILE_FOLDER) + m_kind.pszListFile))
        return false;
    const pugi::xml_node root = document.child(m_kind.pszRootElement);
    if (!root)
        return false;

    const pugi::xml_node folders = root.child("Folder");
    m_strFilter = folders.attribute("filter").value();
    // From the first item on, every element counts as one, whatever its name.
    for (pugi::xml_node item = folders.child("Item"); item; item = item.next_sibling())
    {
        if (item.type() == pugi::node_element)
            m_folders.push_back({FolderOfItem(item, m_kind.eType), item.attribute("can_read").as_int() == 1,
                                 item.attribute("can_write").as_int() == 1});
    }
    m_strImportFolder = ImportFolderOfItem(root.child("Import").child("Item"), m_kind.eType);
    return true;
}

bool CMediaFileList::Rebuild()
{
    m_entries.clear();
    if (m_kind.bDefaultIsListed)
        m_entries.push_back({RANK_OF_DEFAULT, m_strDefault});

    bool bComplete = true;
    for (const ConfigureItem& folder : m_folders)
    {
        if (folder.bCanRead)
            bComplete &= MyLoadFolder(folder.strPath);
    }
    return bComplete;
}

bool CMediaFileList::MyLoadFolder(const std::string& strFolder)
{
    std::list<std::string> listFile;
    if (strFolder == "/" || !CommonAPI_FindFilesInDirectory(&listFile, strFolder, m_strFilter, true, false))
        return false;

    bool bComplete = true;
    for (const std::string& strPath : listFile)
        bComplete &= Add(strPath) >= 0;
    return bComplete;
}

int CMediaFileList::Add(const std::string& strPath)
{
    Entry entry{RankOf(strPath), strPath};
    auto itPlace = std::lower_bound(m_entries.begin(), m_entries.end(), entry);
    if (strPath.empty() || (itPlace != m_entries.end() && *itPlace == entry))
        return -1;

    itPlace = m_entries.insert(itPlace, std::move(entry));
    return static_cast<int>(itPlace - m_entries.begin());
}

MEDIA_REMOVE_RESULT CMediaFileList::Remove(const std::string& strPath)
{
    if (strPath.empty() || strPath == m_strDefault || !IsListed(strPath))
        return MEDIA_REMOVE_REFUSED;
    return DeleteFromWritableFolder(strPath);
}

MEDIA_REMOVE_RESULT CMediaFileList::DeleteFromWritableFolder(const std::string& strPath)
{
    // A path can begin with a folder's name and still climb out of it.
    const ConfigureItem* pFolder = MyFindConfigure(strPath);
    if (pFolder == nullptr || pFolder != MyFindConfigure(DeviceFiles::Normalize(strPath)))
        return MEDIA_REMOVE_BAD_PATH;
    return pFolder->bCanWrite ? DeleteFile(strPath) : MEDIA_REMOVE_REFUSED;
}

MEDIA_REMOVE_RESULT CMediaFileList::DeleteFile(const std::string& strPath)
{
    if (!DeviceFiles::IsFile(strPath) || !DeviceFiles::Remove(strPath))
        return MEDIA_REMOVE_FAILED;

    m_entries.erase(std::ranges::find(m_entries, strPath, &Entry::strPath));
    return MEDIA_REMOVED;
}

bool CMediaFileList::IsCanRemove(const std::string& strPath) const
{
    const ConfigureItem* pFolder = MyFindConfigure(strPath);
    return strPath != m_strDefault && (pFolder == nullptr || pFolder->bCanWrite);
}

bool CMediaFileList::IsListed(const std::string& strPath) const
{
    return std::ranges::find(m_entries, strPath, &Entry::strPath) != m_entries.end();
}

bool CMediaFileList::IsListedAndPresent(const std::string& strPath) const
{
    return IsListed(strPath) && DeviceFiles::Exists(strPath);
}

std::string CMediaFileList::GetByIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_entries[static_cast<size_t>(nIndex)].strPath : std::string();
}

std::string CMediaFileList::GetSortPathByIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return std::string();

    const Entry& entry = m_entries[static_cast<size_t>(nIndex)];
    return std::string{static_cast<char>('A' + entry.nRank), '_'} + entry.strPath;
}

void CMediaFileList::AppendTo(std::list<std::string>& listPath) const
{
    for (const Entry& entry : m_entries)
        listPath.push_back(entry.strPath);
}

const CMediaFileList::ConfigureItem* CMediaFileList::MyFindConfigure(std::string_view path) const
{
    const auto itFolder = std::ranges::find_if(
        m_folders, [path](const ConfigureItem& folder) { return path.starts_with(folder.strPath); });
    return itFolder != m_folders.end() ? &*itFolder : nullptr;
}

int CMediaFileList::RankOf(std::string_view path) const
{
    const ConfigureItem* pFolder = MyFindConfigure(path);
    return pFolder != nullptr ? static_cast<int>(pFolder - m_folders.data()) : RANK_OF_STRAYS;
}

} // namespace NS_CU
