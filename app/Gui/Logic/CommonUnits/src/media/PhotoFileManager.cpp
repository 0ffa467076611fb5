#include "media/PhotoFileManager.h"

#include <kva/DeviceFiles.h>

namespace NS_CU
{

CPhotoFileManager* CPhotoFileManager::GetInstance()
{
    static CPhotoFileManager s_manager;
    return &s_manager;
}

CPhotoFileManager::CPhotoFileManager() : CMediaFileList({PH_PHOTO, "photo_file_list.xml", "RootPhoto", false}, "")
{
    MyInit();
}

MEDIA_REMOVE_RESULT CPhotoFileManager::Remove(const std::string& strPath)
{
    if (strPath.empty())
        return MEDIA_REMOVE_BAD_PATH;
    if (!IsListed(strPath))
        return MEDIA_REMOVE_REFUSED;

    // Unlike the other kinds, a photo that was added from elsewhere may be deleted there.
    const bool bFromElsewhere = MyFindConfigure(strPath) == nullptr && DeviceFiles::Normalize(strPath) == strPath;
    return bFromElsewhere ? DeleteFile(strPath) : DeleteFromWritableFolder(strPath);
}

} // namespace NS_CU
