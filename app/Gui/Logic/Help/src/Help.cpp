#include <guide/Help.h>

#include "HelpController.h"

using NS_HELP::CHelpController;

int Help_GetFileCount()
{
    return CHelpController::GetInstance().GetFileCount();
}

int Help_GetCurrentFileIndex()
{
    return CHelpController::GetInstance().GetCurrentFileIndex();
}

void Help_SetCurrentFileIndex(int nIndex)
{
    CHelpController::GetInstance().SetCurrentFileIndex(nIndex);
}

bool Help_GetFirstFile(HelpFileData* pData)
{
    return CHelpController::GetInstance().GetFirstFile(pData);
}

bool Help_GetNextFile(HelpFileData* pData, bool bWrap)
{
    return CHelpController::GetInstance().GetNextFile(pData, bWrap);
}

bool Help_GetPrevFile(HelpFileData* pData, bool bWrap)
{
    return CHelpController::GetInstance().GetPrevFile(pData, bWrap);
}

bool Help_GetFileList(HelpFileListData* pList)
{
    return CHelpController::GetInstance().GetFileList(pList);
}
