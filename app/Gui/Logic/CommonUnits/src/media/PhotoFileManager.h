#pragma once

#include "media/MediaFileList.h"

namespace NS_CU
{

/// The photos. They have no default, and the list is built only once.
class CPhotoFileManager final : public CMediaFileList
{
public:
    static CPhotoFileManager* GetInstance();

    MEDIA_REMOVE_RESULT Remove(const std::string& strPath) override;

private:
    CPhotoFileManager();
};

} // namespace NS_CU
