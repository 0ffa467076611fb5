#pragma once

#include "HelpModel.h"

namespace NS_HELP
{

/// Keeps the one page list, from the first use until it is released.
class CHelpController
{
public:
    static CHelpController& GetInstance();
    static void ReleaseInstance();

    int GetFileCount() const { return m_model.GetFileCount(); }
    int GetCurrentFileIndex() const { return m_model.GetCurrentFileIndex(); }
    void SetCurrentFileIndex(int nIndex) { m_model.SetCurrentFileIndex(nIndex); }
    bool GetFirstFile(HelpFileData* pData) { return m_model.GetFirstFile(pData); }
    bool GetNextFile(HelpFileData* pData, bool bWrap) { return m_model.GetNextFile(pData, bWrap); }
    bool GetPrevFile(HelpFileData* pData, bool bWrap) { return m_model.GetPrevFile(pData, bWrap); }
    bool GetFileList(HelpFileListData* pList) const { return m_model.GetFileList(pList); }

private:
    CHelpController() = default;

    static CHelpController* m_pInst;
    CHelpModel m_model;
};

} // namespace NS_HELP
