#pragma once

#include "TextElements.h"
#include "load/LoadTypes.h"

/// Of the pictures that the open pages keep in XB_IMAGE_FOLDER, which lies in memory: some thirty of the largest that
/// the screen shows, while a service shows one picture on a page or two. Each page may be a picture's, and pages can
/// open pages by pressing keys.
inline constexpr size_t XB_MAX_OPEN_PICTURE_BYTES = 16 * 1024 * 1024;

/// An ImageScreen or ImageMenu. It fetches and scales its picture, keeping the page's IMAGE_STATE up to date. A picture
/// that would take the kept ones past XB_MAX_OPEN_PICTURE_BYTES is dropped with a log line, as a failed download.
class CElementImageScreen : public CElementWithDoneAction<XBImageScreenData>
{
public:
    using CElementWithDoneAction::CElementWithDoneAction;

    void AfterCreate() override;
    void BeforeDestroy() override;
    bool OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw) override;

private:
    ImageItem& GetImageItem() const { return _GetXData<XBImageScreenData>().image; }

    void DownloadImage();
    void OnDownloadDone(const char* pszFile);
    bool CompressImage(const CompressImgParam* pParam);
    bool OnCompressDone(const CompressImgParam* pParam);
    bool OnDigitKey(const int* pKey) const;
    void CountPicture();

    /// The page names the file, so only one that this element wrote may be deleted.
    bool m_bWroteImage = false;
    /// Of its file, and of the files of all open pages.
    size_t m_uPictureBytes = 0;
    static size_t s_uPictureBytes;
};
