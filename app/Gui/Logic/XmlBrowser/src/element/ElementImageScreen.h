#pragma once

#include "TextElements.h"
#include "load/LoadTypes.h"

/// An ImageScreen or ImageMenu. It fetches and scales its picture, keeping the page's IMAGE_STATE up to date.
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

    /// The page names the file, so only one that this element wrote may be deleted.
    bool m_bWroteImage = false;
};
