#pragma once

#include "ElementBase.h"
#include "load/LoadTypes.h"

/// Pages open at once. Every page opened from a page goes on top, a directory's next one too, and a page can open
/// pages by pressing keys, with no end if its server wants. A directory paged by 30 entries reaches nearly 4,000
/// entries before it stops at this depth, where a menu tree of a service is a few pages deep.
inline constexpr size_t XB_MAX_OPEN_PAGES = 128;
/// Of the files of the open pages: four of the largest that the phone parses, which take some 10 MB each once
/// parsed, where the pages of a service take a few kilobytes.
inline constexpr size_t XB_MAX_OPEN_PAGE_BYTES = 4 * 1024 * 1024;

/// Turns parsed pages into elements and keeps those that are shown as a stack, the page on the screen on top.
/// Past the bounds above, a new page is dropped with a log line and the open ones stay, and while the stack is full no
/// page is opened. An element may close itself or others from inside its action. GUI thread only.
class CElementManager
{
public:
    static CElementManager* GetInstance();

    /// XB_TOP_ELEMENT when no page is open.
    int GetTopElementID() const;
    /// False, with a log line, while the stack is full.
    bool HasRoomForPage() const { return HasRoomFor(0); }
    bool GetToUIData(XMLLogicToUIData& data) const;
    bool OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData);

    bool DeleteElement(int nElementId);
    void DeleteAllElement();

    /// These start a job; its result comes to OnLoadFile().
    bool LoadElement(const std::string& strUrl, LOAD_OPT_TYPE eOption);
    bool LoadImage(int nElementId, const std::string& strPath, LOAD_OPT_TYPE eOption, const CompressImgParam* pParam);

    void OnLoadFile(std::unique_ptr<XMLParseData> pPage);
    /// A picture was downloaded or scaled. `pData` is that of the element's action.
    void OnLoadFile(LOAD_OPT_TYPE eOption, int nElementId, void* pData);

private:
    CElementHaveUIBase* GetElement(int nElementId) const;
    void AddElement(std::unique_ptr<CElementHaveUIBase> pElement);
    /// Logs when it has not.
    bool HasRoomFor(size_t uFileBytes) const;
    /// The scaler writes its picture after a page that closed meanwhile has deleted it; no open page may show it.
    void DropImageOfClosedPage(const std::string& strPath) const;

    std::vector<std::unique_ptr<CElementHaveUIBase>> m_vecStack;
};

inline CElementManager& Elements()
{
    return *CElementManager::GetInstance();
}
