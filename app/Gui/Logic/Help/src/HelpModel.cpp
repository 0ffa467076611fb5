#include "HelpModel.h"

#include <logsink/Log.h>
#include <misc/FileList.h>
#include <misc/Paging.h>
#include <misc/Text.h>

#include <algorithm>

namespace NS_HELP
{
namespace
{
constexpr int LOG_MODULE_HELP = 62;
constexpr char HELP_FOLDER[] = "/phone/resource/help/";
constexpr const char* PICTURE_ENDINGS[] = {".jpg", ".jpeg", ".png", ".bmp"};
} // namespace

CHelpModel::CHelpModel()
{
    MyLoadFile(HELP_FOLDER);
}

void CHelpModel::SetCurrentFileIndex(int nIndex)
{
    m_nCurrentIndex = nIndex < 0 ? 0 : std::min(nIndex, GetFileCount() - 1);
}

bool CHelpModel::GetFirstFile(HelpFileData* pData)
{
    return TurnTo(0, pData);
}

bool CHelpModel::GetNextFile(HelpFileData* pData, bool bWrap)
{
    const int nLast = GetFileCount() - 1;
    return pData != nullptr && TurnTo(m_nCurrentIndex < nLast ? m_nCurrentIndex + 1 : bWrap ? 0 : nLast, pData);
}

bool CHelpModel::GetPrevFile(HelpFileData* pData, bool bWrap)
{
    const int nLast = GetFileCount() - 1;
    return pData != nullptr && TurnTo(m_nCurrentIndex > 0 ? m_nCurrentIndex - 1 : bWrap ? nLast : 0, pData);
}

bool CHelpModel::GetFileList(HelpFileListData* pList) const
{
    int nFrom = 0;
    int nTo = 0;
    if (pList == nullptr ||
        !CommonAPI_GetFromAndToIndex(&nFrom, &nTo, pList->m_nIndexFrom, pList->m_nCountToGet, GetFileCount()))
        return false;

    pList->m_listFile.insert(pList->m_listFile.end(), m_vecFile.begin() + nFrom, m_vecFile.begin() + nTo);
    pList->m_nTotalCount = GetFileCount();
    return true;
}

bool CHelpModel::MyLoadFile(const char* pszFolder)
{
    std::string strFilter;
    for (const char* pszEnding : PICTURE_ENDINGS)
        strFilter.append(pszEnding).append(",");

    std::list<std::string> listPaths;
    if (!CommonAPI_FindFilesInDirectory(&listPaths, pszFolder, strFilter, true, false))
    {
        app_log(LOG_MODULE_HELP, APP_LOG_WARNING, "CHelpModel::MyLoadFile Load File failed(folder[%s], ext[%s])\n",
                pszFolder, strFilter.c_str());
        return false;
    }

    listPaths.sort();
    for (const std::string& strPath : listPaths)
    {
        if (MyGetFileTypeByPath(strPath) == HELP_FILE_PICTURE)
            m_vecFile.push_back({strPath, HELP_FILE_PICTURE});
    }
    return true;
}

int CHelpModel::MyGetFileTypeByPath(const std::string& strPath) const
{
    if (std::any_of(std::begin(PICTURE_ENDINGS), std::end(PICTURE_ENDINGS),
                    [&](const char* pszEnding) { return EndsWithNoCase(strPath, pszEnding); }))
        return HELP_FILE_PICTURE;

    app_log(LOG_MODULE_HELP, APP_LOG_INFO, "CHelpModel::MyGetFileTypeByPath Unsuported file format[%s]\n",
            strPath.c_str());
    return HELP_FILE_UNKNOWN;
}

const CHelpModel::ItemData* CHelpModel::MyFindFileDataByIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetFileCount() ? &m_vecFile[nIndex] : nullptr;
}

bool CHelpModel::TurnTo(int nIndex, HelpFileData* pData)
{
    m_nCurrentIndex = nIndex;
    const ItemData* pPage = MyFindFileDataByIndex(nIndex);
    if (pPage == nullptr || pData == nullptr)
        return false;

    *pData = *pPage;
    return true;
}

} // namespace NS_HELP
