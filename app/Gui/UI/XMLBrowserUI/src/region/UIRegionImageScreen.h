#pragma once

#include "UIRegionBase.h"

#include <kva/Timer.h>

class QLabel;

/// The picture of an ImageScreen or ImageMenu, or a box that asks to wait for it. Each change of the picture's state
/// brings a new region.
class CUIRegionImageScreen : public CUIRegionBase
{
    Q_OBJECT

public:
    CUIRegionImageScreen();

    void Update(void* pPageData) override;

protected:
    bool OnRegionKey(int iKey) override;

private:
    void DrawImage(IMAGE_MODE eMode, const ImageItem& image);
    void ShowPicture(IMAGE_MODE eMode, const ImageItem& image);
    QRect ImageLabGeometry(const QSize& imageSize, const ImageItem& image) const;
    void OnDelayMessageBox() const;

    QLabel* const m_pImageLabel;
    chThreadTimer m_timerDelay;
};
