#include <sundry/MediaLists.h>

#include "SundryLog.h"
#include "media/ContactImageManager.h"
#include "media/PhotoFileManager.h"
#include "media/RingFileManager.h"
#include "media/WallpaperManager.h"

#include <algorithm>

using namespace NS_CU;

bool CommonUnits_GetRingFileList(RingFileListData* pList)
{
    if (pList == nullptr)
        return false;

    CRingFileManager::GetInstance()->AppendTo(pList->m_listData);
    return true;
}

std::string CommonUnits_GetRingFileByIndex(int nIndex)
{
    return CRingFileManager::GetInstance()->GetByIndex(nIndex);
}

int CommonUnits_AddRing(const std::string& strPath)
{
    return CRingFileManager::GetInstance()->Add(strPath);
}

int CommonUnits_RemoveRing(const std::string& strPath)
{
    return CRingFileManager::GetInstance()->Remove(strPath);
}

bool CommonUnits_IsRingCanRemove(const std::string& strPath)
{
    return CRingFileManager::GetInstance()->IsCanRemove(strPath);
}

bool CommonUnits_IsRingExist(const std::string& strPath)
{
    return CRingFileManager::GetInstance()->IsListedAndPresent(strPath);
}

std::string CommonUnits_GetDefaultRingPath()
{
    return CRingFileManager::GetInstance()->GetDefault();
}

void CommonUnits_SetDefaultRingPath(int nIndex)
{
    CRingFileManager::GetInstance()->SetDefaultRingFile(std::max(nIndex, 0));
}

std::string CommonUnits_GetDefaultRingFolder()
{
    return CRingFileManager::GetInstance()->GetDefaultRingFolder();
}

std::string CommonUnits_GetUserUploadRingFolder()
{
    return CRingFileManager::GetInstance()->GetUserUploadRingFolder();
}

bool CommonUnits_GetWallpaperList(WallPaperListData* pList)
{
    if (pList == nullptr)
        return false;

    CU_INFO("CWallpaperManager::GetWallpaperList: size = %d\n", CWallpaperManager::GetInstance()->GetCount());
    CWallpaperManager::GetInstance()->AppendTo(pList->m_listData);
    return true;
}

std::string CommonUnits_GetWallpaperByIndex(int nIndex)
{
    return nIndex >= 0 ? CWallpaperManager::GetInstance()->GetByIndex(nIndex) : std::string();
}

int CommonUnits_AddWallpaper(const std::string& strPath)
{
    return CWallpaperManager::GetInstance()->Add(strPath);
}

int CommonUnits_RemoveWallpaper(const std::string& strPath)
{
    return CWallpaperManager::GetInstance()->Remove(strPath);
}

bool CommonUnits_IsWallpaperCanRemove(const std::string& strPath)
{
    return CWallpaperManager::GetInstance()->IsCanRemove(strPath);
}

std::string CommonUnits_GetDefaultWallpaper()
{
    return CWallpaperManager::GetInstance()->GetDefault();
}

bool CommonUnits_GetPhotoList(PhotoListData* pList)
{
    if (pList == nullptr)
        return false;

    CPhotoFileManager::GetInstance()->AppendTo(pList->m_listData);
    return true;
}

std::string CommonUnits_GetPhotoPathByIndex(int nIndex)
{
    return nIndex >= 0 ? CPhotoFileManager::GetInstance()->GetByIndex(nIndex) : std::string();
}

int CommonUnits_AddPhoto(const std::string& strPath)
{
    return CPhotoFileManager::GetInstance()->Add(strPath);
}

int CommonUnits_RemovePhoto(const std::string& strPath)
{
    return CPhotoFileManager::GetInstance()->Remove(strPath);
}

bool CommonUnits_GetContactImageList(ContactImageListData* pList)
{
    return pList != nullptr && CContactImageManager::GetInstance()->GetImageList(*pList);
}

std::string CommonUnits_GetImagePathByIndex(int nIndex)
{
    return nIndex > 0 ? CContactImageManager::GetInstance()->GetByIndex(nIndex) : std::string();
}

int CommonUnits_AddContactImage(const std::string& strPath)
{
    const int nPosition = CContactImageManager::GetInstance()->Add(strPath);
    return strPath.empty() ? nPosition : std::max(nPosition, 0);
}

int CommonUnits_RemoveContactImage(const std::string& strPath)
{
    return CContactImageManager::GetInstance()->Remove(strPath);
}

bool CommonUnits_IsContactImageCanRemove(const std::string& strPath)
{
    return CContactImageManager::GetInstance()->IsCanRemove(strPath);
}

bool CommonUnits_IsContactImageExist(const std::string& strPath)
{
    return CContactImageManager::GetInstance()->IsListedAndPresent(strPath);
}

std::string CommonUnits_GetDefaultContactImage()
{
    return CContactImageManager::GetInstance()->GetDefault();
}
