#include "ElementImageScreen.h"

#include "BrowserLog.h"
#include "ElementManager.h"
#include "uri/URIProcesser.h"

#include <kva/DeviceFiles.h>
#include <misc/Url.h>

#include <algorithm>

namespace
{
constexpr int SCALED_WIDTH = 480;
constexpr int SCALED_HEIGHT = 272;
constexpr int MAX_SOURCE_PIXELS = 5 * 1024 * 1024;
} // namespace

void CElementImageScreen::AfterCreate()
{
    DownloadImage();
    CElementWithDoneAction::AfterCreate();
}

void CElementImageScreen::BeforeDestroy()
{
    if (m_bWroteImage && DeviceFiles::Remove(GetImageItem().localPath))
        XB_INFO("delete image (%s)\n", UrlForLog(GetImageItem().localPath).c_str());
}

bool CElementImageScreen::OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw)
{
    switch (eAction)
    {
    case XB_ACTION_DOWNLOAD_DONE:
        OnDownloadDone(static_cast<const char*>(pData));
        bRedraw = true;
        return true;
    case XB_ACTION_COMPRESS_IMAGE:
        bRedraw = CompressImage(static_cast<const CompressImgParam*>(pData));
        return true;
    case XB_ACTION_COMPRESS_DONE:
        bRedraw = OnCompressDone(static_cast<const CompressImgParam*>(pData));
        return true;
    case XB_ACTION_DIGIT_KEY:
        return OnDigitKey(static_cast<const int*>(pData));
    default:
        return CElementWithDoneAction::OnAction(eAction, pData, bRedraw);
    }
}

void CElementImageScreen::DownloadImage()
{
    ImageItem& image = GetImageItem();
    if (!image.fetch)
        return;

    const bool bStarted =
        !image.localPath.empty() && Elements().LoadImage(GetID(), image.url, LOAD_OPT_DOWNLOAD, nullptr);
    image.state = bStarted ? IMAGE_DOWNLOADING : IMAGE_DOWNLOAD_FAILED;
}

void CElementImageScreen::OnDownloadDone(const char* pszFile)
{
    ImageItem& image = GetImageItem();
    if (pszFile == nullptr)
    {
        image.state = IMAGE_DOWNLOAD_FAILED;
        return;
    }
    if (!DeviceFiles::MakeFolders(XB_IMAGE_FOLDER) || !kvaCopyFile(image.localPath.c_str(), pszFile))
    {
        image.state = IMAGE_SCALING_FAILED;
        return;
    }

    m_bWroteImage = true;
    const CompressImgParam param{image.localPath, SCALED_WIDTH, SCALED_HEIGHT, MAX_SOURCE_PIXELS};
    CompressImage(&param);
}

bool CElementImageScreen::CompressImage(const CompressImgParam* pParam)
{
    if (pParam == nullptr)
        return false;

    ImageItem& image = GetImageItem();
    const bool bStarted = Elements().LoadImage(GetID(), image.localPath, LOAD_OPT_COMPRESS, pParam);
    image.state = bStarted ? IMAGE_SCALING : IMAGE_SCALING_FAILED;
    return true;
}

bool CElementImageScreen::OnCompressDone(const CompressImgParam* pParam)
{
    if (pParam != nullptr)
        GetImageItem().state = pParam->result ? IMAGE_READY : IMAGE_SCALING_FAILED;
    return pParam != nullptr;
}

bool CElementImageScreen::OnDigitKey(const int* pKey) const
{
    if (pKey == nullptr)
    {
        XB_INFO("error! no digit key data.\n");
        return false;
    }

    const XURIList& list = _GetXData<XBImageScreenData>().uriList;
    const auto it =
        std::find_if(list.items.begin(), list.items.end(), [=](const XURIItem& item) { return item.key == *pKey; });
    if (it != list.items.end())
    {
        const bool bWhole = it->uri.find("://") != std::string::npos || CURIProcesser::IsCommandURI(it->uri);
        GetURIProcesserInstance()->ProcessURI(bWhole ? it->uri : list.base + it->uri);
    }
    return true;
}
