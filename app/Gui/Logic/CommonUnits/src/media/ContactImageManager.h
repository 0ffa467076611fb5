#pragma once

#include "media/MediaFileList.h"

#include <kvamsg/KvaMsgHandler.h>

namespace NS_CU
{

/// The pictures that a contact can be given. Its default is the icon registered when it is created.
class CContactImageManager final : public CMediaFileList
{
public:
    static CContactImageManager* GetInstance();
    static void ReleaseInstance();

    bool GetImageList(ContactImageListData& page) const;

private:
    CContactImageManager();

    static CContactImageManager* m_pInst;

    CMsgSubscription m_configChange;
};

} // namespace NS_CU
