#pragma once

// The phone's help: the pictures in /phone/resource/help/, in the byte order of their names. The folder is listed
// once, and the current page lasts from one visit to the next. GUI thread only.

#include <list>
#include <string>

enum HELP_FILE_TYPE : int
{
    HELP_FILE_UNKNOWN = 0,
    HELP_FILE_PICTURE = 1,
};

struct HelpFileData
{
    std::string m_strPath{};
    int m_nType = HELP_FILE_UNKNOWN;

    void Reset() { *this = {}; }
};

struct HelpFileListData
{
    std::list<HelpFileData> m_listFile{}; ///< appended to
    int m_nIndexFrom = 0;                 ///< these two are the caller's; a count of 0 asks for all the rest
    int m_nCountToGet = 0;
    int m_nTotalCount = 0;
};

int Help_GetFileCount();
int Help_GetCurrentFileIndex();
/// Clamped to the pages that exist.
void Help_SetCurrentFileIndex(int nIndex);

/// These turn to a page and give it; false when there are no pages. Without `bWrap` they stay at the end.
bool Help_GetFirstFile(HelpFileData* pData);
bool Help_GetNextFile(HelpFileData* pData, bool bWrap);
bool Help_GetPrevFile(HelpFileData* pData, bool bWrap);

/// Turns no page. False when the first page asked for does not exist.
bool Help_GetFileList(HelpFileListData* pList);
