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

size_t CElementImageScreen::s_uPictureBytes = 0;

void CElementImageScreen::AfterCreate()
{
    DownloadImage();
    CElementWithDoneAction::AfterCreate();
}

void CElementImageScreen::BeforeDestroy()
{
    s_uPictureBytes -= std::exchange(m_uPictureBytes, 0);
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
    if (s_uPictureBytes + DeviceFiles::Size(pszFile).value_or(0) > XB_MAX_OPEN_PICTURE_BYTES)
    {
        XB_WARN("XMLBrowser: the open pages keep %zu bytes of pictures, no more\n", s_uPictureBytes);
        image.state = IMAGE_DOWNLOAD_FAILED;
        return;
    }
    if (!DeviceFiles::MakeFolders(XB_IMAGE_FOLDER) || !kvaCopyFile(image.localPath.c_str(), pszFile))
    {
        image.state = IMAGE_SCALING_FAILED;
        return;
    }

    m_bWroteImage = true;
    CountPicture();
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
    CountPicture();
    return pParam != nullptr;
}

/// The scaled picture replaces the fetched one, or the fetched one stays where it could not be scaled.
void CElementImageScreen::CountPicture()
{
    if (!m_bWroteImage)
        return;
    s_uPictureBytes -= m_uPictureBytes;
    m_uPictureBytes = static_cast<size_t>(DeviceFiles::Size(GetImageItem().localPath).value_or(0));
    s_uPictureBytes += m_uPictureBytes;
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
