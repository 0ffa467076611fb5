#include "ElementManager.h"

#include "BrowserLog.h"
#include "ElementConfig.h"
#include "ElementExecute.h"
#include "ElementImageScreen.h"
#include "ElementInputScreen.h"
#include "ElementStatus.h"
#include "ListElements.h"
#include "TextElements.h"
#include "XMLBrowserManager.h"
#include "load/XMLBrowserLoadMng.h"

#include <kva/DeviceFiles.h>
#include <misc/Url.h>

#include <algorithm>

CElementManager* CElementManager::GetInstance()
{
    static CElementManager s_manager;
    return &s_manager;
}

CElementHaveUIBase* CElementManager::GetElement(int nElementId) const
{
    for (auto it = m_vecStack.rbegin(); it != m_vecStack.rend(); ++it)
    {
        if ((*it)->GetID() == nElementId)
            return it->get();
    }
    return nullptr;
}

int CElementManager::GetTopElementID() const
{
    return m_vecStack.empty() ? XB_TOP_ELEMENT : m_vecStack.back()->GetID();
}

bool CElementManager::GetToUIData(XMLLogicToUIData& data) const
{
    if (data.elementId == XB_TOP_ELEMENT)
        data.elementId = GetTopElementID();

    CElementHaveUIBase* pElement = GetElement(data.elementId);
    if (pElement == nullptr)
        return false;

    data.type = pElement->GetType();
    data.data = pElement->GetData();
    return true;
}

bool CElementManager::OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData)
{
    CElementHaveUIBase* pElement = GetElement(nElementId);
    bool bRedraw = false;
    if (pElement == nullptr || !pElement->OnAction(eAction, pData, bRedraw))
        return false;

    if (bRedraw)
        Browser().UpdateWnd();
    return true;
}

bool CElementManager::HasRoomFor(size_t uFileBytes) const
{
    size_t uOpenBytes = 0;
    for (const auto& pOpen : m_vecStack)
        uOpenBytes += pOpen->GetFileBytes();
    if (m_vecStack.size() < XB_MAX_OPEN_PAGES && uOpenBytes + uFileBytes <= XB_MAX_OPEN_PAGE_BYTES)
        return true;

    XB_WARN("XMLBrowser: %zu pages of %zu bytes are open, no more\n", m_vecStack.size(), uOpenBytes);
    return false;
}

void CElementManager::AddElement(std::unique_ptr<CElementHaveUIBase> pElement)
{
    if (!HasRoomFor(pElement->GetFileBytes()))
    {
        Browser().ExitMessageBox();
        return;
    }

    XB_INFO("XMLBrowser: add element [0x%X]\n", pElement->GetID());
    m_vecStack.emplace_back(std::move(pElement))->AfterCreate();
    Browser().UpdateWnd();
}

bool CElementManager::DeleteElement(int nElementId)
{
    CElementHaveUIBase* pElement = GetElement(nElementId);
    if (pElement == nullptr)
        return false;

    pElement->BeforeDestroy();
    XB_INFO("XMLBrowser: remove element [0x%X]\n", nElementId);
    std::erase_if(m_vecStack, [=](const auto& pOther) { return pOther.get() == pElement; });
    Browser().OnDeleteElement(nElementId);
    return true;
}

void CElementManager::DeleteAllElement()
{
    while (!m_vecStack.empty())
        DeleteElement(GetTopElementID());
}

bool CElementManager::LoadElement(const std::string& strUrl, LOAD_OPT_TYPE eOption)
{
    return CXMLBrowserLoadMng::GetInstance()->LoadFile(strUrl, eOption, LOAD_FILE_PAGE, XB_TOP_ELEMENT, nullptr);
}

bool CElementManager::LoadImage(int nElementId, const std::string& strPath, LOAD_OPT_TYPE eOption,
                                const CompressImgParam* pParam)
{
    return CXMLBrowserLoadMng::GetInstance()->LoadFile(strPath, eOption, LOAD_FILE_IMAGE, nElementId, pParam);
}

void CElementManager::OnLoadFile(std::unique_ptr<XMLParseData> pPage)
{
    switch (pPage->type)
    {
    case XET_TEXT_MENU:
        return AddElement(std::make_unique<CElementTextMenu>(std::move(pPage)));
    case XET_DIRECTORY:
        return AddElement(std::make_unique<CElementDirectory>(std::move(pPage)));
    case XET_TEXT_SCREEN:
        return AddElement(std::make_unique<CElementTextScreen>(std::move(pPage)));
    case XET_FORMATTED_TEXT:
        return AddElement(std::make_unique<CElementFormattedText>(std::move(pPage)));
    case XET_INPUT_SCREEN:
        return AddElement(std::make_unique<CElementInputScreen>(std::move(pPage)));
    case XET_IMAGE_MENU:
    case XET_IMAGE_SCREEN:
        return AddElement(std::make_unique<CElementImageScreen>(std::move(pPage)));
    case XET_EXECUTE:
        return CElementExecute(std::move(pPage)).AfterCreate();
    case XET_STATUS:
        return CElementStatus(std::move(pPage)).AfterCreate();
    case XET_CONFIGURATION:
        return CElementConfig(std::move(pPage)).AfterCreate();
    case XET_NONE:
        XB_INFO("Create XMLElement Failed !\n");
        XB_INFO("XMLBrowser: create element object failed .\n");
    }
}

void CElementManager::OnLoadFile(LOAD_OPT_TYPE eOption, int nElementId, void* pData)
{
    if (nElementId == XB_TOP_ELEMENT)
        XB_WARN("Invalid element load task.\n");
    else if (GetElement(nElementId) == nullptr)
    {
        XB_WARN("Cant find element !\n");
        if (eOption == LOAD_OPT_COMPRESS && pData != nullptr)
            DropImageOfClosedPage(static_cast<const CompressImgParam*>(pData)->path);
    }
    else
        OnAction(nElementId, eOption == LOAD_OPT_COMPRESS ? XB_ACTION_COMPRESS_DONE : XB_ACTION_DOWNLOAD_DONE, pData);
}

void CElementManager::DropImageOfClosedPage(const std::string& strPath) const
{
    const auto shows = [&](const auto& pOpen) {
        return (pOpen->GetType() == XET_IMAGE_SCREEN || pOpen->GetType() == XET_IMAGE_MENU) &&
               static_cast<const XBImageScreenData*>(pOpen->GetData())->image.localPath == strPath;
    };
    if (strPath.starts_with(XB_IMAGE_FOLDER) && std::ranges::none_of(m_vecStack, shows) && DeviceFiles::Remove(strPath))
        XB_INFO("delete image (%s)\n", UrlForLog(strPath).c_str());
}
