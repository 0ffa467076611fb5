#pragma once

#include "ElementBase.h"
#include "load/LoadTypes.h"

/// Turns parsed pages into elements and keeps those that are shown as a stack, the page on the screen on top.
/// An element may close itself or others from inside its action. GUI thread only.
class CElementManager
{
public:
    static CElementManager* GetInstance();

    /// XB_TOP_ELEMENT when no page is open.
    int GetTopElementID() const;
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

    std::vector<std::unique_ptr<CElementHaveUIBase>> m_vecStack;
};

inline CElementManager& Elements()
{
    return *CElementManager::GetInstance();
}
