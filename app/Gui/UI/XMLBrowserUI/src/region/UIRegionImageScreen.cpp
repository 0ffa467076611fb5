/*
 * Shows one picture, either stretched over the region or at its own size and aligned. Update draws
 * according to the image's load state: a ready file is read and shown, while one still on its way
 * brings up a waiting box after a short delay. Keys are turned into actions for the logic.
 */
#include "UIRegionImageScreen.h"

#include "ViewLog.h"
#include "XBMessageManager.h"

#include <kva/DeviceFiles.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/MessageBox.h>
#include <viewcore/WidgetStyle.h>

namespace
{

/// A picture that is too large starts at the edge.
int AlignWithin(int nRoom, int nSize, IMAGE_ALIGN eAlign)
{
    // With room for 400 and a size of 100, the spare 300 gives 150 for centre, 300 for end and 0
    // otherwise. A size of 500 gives no spare, so the offset is 0 for any alignment.
    const int nSpare = std::max(0, nRoom - nSize);
    if (eAlign == IMAGE_ALIGN_CENTER)
        return nSpare / 2;
    return eAlign == IMAGE_ALIGN_END ? nSpare : 0;
}

} // namespace

CUIRegionImageScreen::CUIRegionImageScreen() : m_pImageLabel(new QLabel(this))
{
    m_pImageLabel->setAccessibleName("picture");
}

void CUIRegionImageScreen::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    const auto& page = *static_cast<const XBImageScreenData*>(pPageData);
    // Covers the region for now; ShowPicture narrows the label once the picture's size is known.
    m_pImageLabel->setGeometry(rect());
    DrawImage(page.attr.mode, page.image);
    SetPageAttr(page.attr, page.softkeys);
}

void CUIRegionImageScreen::DrawImage(IMAGE_MODE eMode, const ImageItem& image)
{
    XBUI_INFO("CUIRegionImageScreen::DrawImage\n");
    XBUI_INFO("Image load status [%d]\n", image.state);
    if (image.state == IMAGE_READY)
        ShowPicture(eMode, image);
    else if (image.state == IMAGE_DOWNLOADING || image.state == IMAGE_SCALING)
        m_timerDelay.SetSingleShot(BOX_DELAY_MS, [this] { OnDelayMessageBox(); });
    else
        XBUI_INFO("Image load fail.\n");
}

void CUIRegionImageScreen::ShowPicture(IMAGE_MODE eMode, const ImageItem& image)
{
    // From the bytes, as the name says nothing about the format and Qt would answer a known name from its cache.
    const QImage picture = QImage::fromData(QByteArray::fromStdString(DeviceFiles::Read(image.localPath).value_or("")));
    // A file that cannot be read gives empty bytes, and these, like broken data, end up as a null
    // picture. The label then stays empty.
    if (picture.isNull())
        return;

    const bool bFull = eMode == IMAGE_MODE_FULL_SCREEN;
    m_pImageLabel->setGeometry(bFull ? rect() : ImageLabGeometry(picture.size(), image));
    // In full-screen mode the picture takes the region's exact size, since scaled() ignores the
    // aspect ratio by default. Otherwise the label has the picture's own size, and whatever sticks
    // out of the region is clipped.
    m_pImageLabel->setPixmap(QPixmap::fromImage(bFull ? picture.scaled(size()) : picture));
}

QRect CUIRegionImageScreen::ImageLabGeometry(const QSize& imageSize, const ImageItem& image) const
{
    const QRect place(QPoint(AlignWithin(width(), imageSize.width(), image.horizontalAlign),
                             AlignWithin(height(), imageSize.height(), image.verticalAlign)),
                      imageSize);
    XBUI_INFO("RegionSize(width = %d, height = %d)\n", width(), height());
    XBUI_INFO("rect(x = %d, y = %d, width = %d, height = %d)\n", place.x(), place.y(), place.width(), place.height());
    XBUI_INFO("imageSize(width = %d, height = %d)\n", imageSize.width(), imageSize.height());
    return place;
}

// The frame hides an old region at once but deletes it later, so visibility tells whether this
// page is still the one on screen.
void CUIRegionImageScreen::OnDelayMessageBox() const
{
    // The picture may have come, or the page gone, in the meantime.
    if (isVisible())
        MsgBox_Show({.strTitle = Translate("Warning"),
                     .strText = Translate("Image loading. Please wait !"),
                     .eType = POPUPBOX_CANCEL});
}

// Digits go to the logic by the address of the local key value, which is valid only during the
// call. Handled keys give true whatever the logic answers; the rest are left to others.
bool CUIRegionImageScreen::OnRegionKey(int iKey)
{
    if (IsDialPadKey(iKey))
        Send(XB_ACTION_DIGIT_KEY, &iKey);
    else if (iKey == PHONE_KEY_OK)
        emit RegionAction(REGION_ITEM_CHOSEN);
    else if (iKey == PHONE_KEY_DOWN)
        Send(XB_ACTION_EXIT_ALL);
    else
        return false;
    return true;
}
