#include "media/RingFileManager.h"

namespace NS_CU
{

CRingFileManager* CRingFileManager::GetInstance()
{
    static CRingFileManager s_manager;
    return &s_manager;
}

CRingFileManager::CRingFileManager()
    : CMediaFileList({PH_RING, "ring_file_list.xml", "RootRing", false}, "/phone/resource/sysdata/sound/Ring1.wav")
{
    MyInit();
}

void CRingFileManager::SetDefaultRingFile(int nIndex)
{
    if (const std::string strPath = GetByIndex(nIndex); !strPath.empty())
        m_strDefault = strPath;
}

std::string CRingFileManager::GetDefaultRingFolder() const
{
    for (const ConfigureItem& folder : m_folders)
    {
        if (!folder.bCanWrite)
            return folder.strPath;
    }
    return {};
}

} // namespace NS_CU
