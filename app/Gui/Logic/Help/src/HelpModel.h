#pragma once

#include <guide/Help.h>

#include <vector>

namespace NS_HELP
{

class CHelpModel
{
public:
    CHelpModel();

    int GetFileCount() const { return static_cast<int>(m_vecFile.size()); }
    int GetCurrentFileIndex() const { return m_nCurrentIndex; }
    void SetCurrentFileIndex(int nIndex);
    bool GetFirstFile(HelpFileData* pData);
    bool GetNextFile(HelpFileData* pData, bool bWrap);
    bool GetPrevFile(HelpFileData* pData, bool bWrap);
    bool GetFileList(HelpFileListData* pList) const;

private:
    using ItemData = HelpFileData;

    bool MyLoadFile(const char* pszFolder);
    int MyGetFileTypeByPath(const std::string& strPath) const;
    const ItemData* MyFindFileDataByIndex(int nIndex) const;
    bool TurnTo(int nIndex, HelpFileData* pData);

    std::vector<ItemData> m_vecFile;
    int m_nCurrentIndex = 0;
};

} // namespace NS_HELP
