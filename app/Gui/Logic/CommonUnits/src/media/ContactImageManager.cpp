#include "media/ContactImageManager.h"

#include "SundryLog.h"

#include <misc/Paging.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/CommonUnits.h>

namespace NS_CU
{

CContactImageManager* CContactImageManager::m_pInst = nullptr;

CContactImageManager* CContactImageManager::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CContactImageManager;
    return m_pInst;
}

void CContactImageManager::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

CContactImageManager::CContactImageManager()
    : CMediaFileList({PH_CONTACT_IMAGE, "contact_image_file_list.xml", "RootContactImage", true},
                     CommonUnits_GetDefaultIcon(CU_ICON_CONTACT_IMAGE)),
      m_configChange(BROAD_MSG_CONFIG_CHANGE, [this](msgObject& msg) {
          if (msg.SignedWParam() == ST_CONTACT_IMAGES)
              Rebuild();
      })
{
    MyInit();
}

bool CContactImageManager::GetImageList(ContactImageListData& page) const
{
    int nFrom = -1;
    int nEnd = -1;
    if (!CommonAPI_GetFromAndToIndex(&nFrom, &nEnd, page.m_nIndexFrom, page.m_nCountToGet, GetCount()))
        return false;

    // Every entry up to the page's last is logged, also those before the page, with the prefix that ranks it.
    for (int i = 0; i < nEnd; ++i)
    {
        CU_INFO("Contact image: path with mask is %s\n", GetSortPathByIndex(i).c_str());
        if (i >= nFrom)
            page.m_listData.push_back(GetByIndex(i));
    }
    return true;
}

} // namespace NS_CU
