#include "NotifyLines.h"

#include <pixcache/PxCache.h>
#include <skin/Colors.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

namespace
{

constexpr int TURN_MS = 3000;
constexpr int LINE_LEADING = 6;
constexpr int LINE_ICON_SIZE = 18;
constexpr int LINE_ICON_GAP = 4;
constexpr int DARK_GRAY_LEVEL = 80;

// These three go by the numbers in a CustomNotify.
constexpr int FONT_SIZES[] = {12, 18, 24, 28};
constexpr Qt::AlignmentFlag ALIGNMENTS[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
constexpr QRgb COLORS[] = {0xffffff, 0x000000, 0xff0000, 0x00ff00, 0x808000, 0x0000ff, 0xff00ff, 0x00ffff,
                           0xd3d3d3, 0x808080, 0xff6666, 0x90ee90, 0xffff00, 0x8470ff, 0xff77ff, 0xe0ffff};

template <class T, size_t N>
T Pick(const T (&arrValues)[N], int nIndex, size_t uDefault)
{
    return arrValues[static_cast<size_t>(nIndex) < N ? static_cast<size_t>(nIndex) : uDefault];
}

int FontSizeOf(const CustomNotify& line)
{
    return Pick(FONT_SIZES, line.size, 1);
}

void AddLine(QWidget* pParent, const CustomNotify& line, QRect rect)
{
    const QPixmap icon = myPxCache::GetImage(toQString(line.iconPath), QSize(LINE_ICON_SIZE, LINE_ICON_SIZE));
    if (!icon.isNull())
    {
        auto* pIcon = new QLabel(pParent);
        pIcon->setPixmap(icon);
        pIcon->setGeometry(rect.x(), rect.y(), LINE_ICON_SIZE, rect.height());
        pIcon->show();
        rect.setLeft(rect.x() + LINE_ICON_SIZE + LINE_ICON_GAP);
    }

    auto* pText = new qScrollTextLabel(pParent);
    const QRgb color = Pick(COLORS, line.color, 0);
    setFontStyle(FontSizeOf(line), FONT_WEIGHT_NORMAL, pText);
    SetWgtFontColor(pText, FONT_COLOR_LABEL, QColor(color));
    if (qGray(color) < DARK_GRAY_LEVEL)
        SetWgtBackground(pText, COLOR_PAGE);
    pText->setAlignment(Pick(ALIGNMENTS, line.align, 1) | Qt::AlignVCenter);
    pText->setText(toQString(line.text));
    pText->setGeometry(rect);
    pText->show();
}

} // namespace

void CNotifyLines::SetLines(std::vector<CustomNotify> vecLines)
{
    m_vecLines = std::move(vecLines);
    if (isVisible())
        ShowFrom(0);
}

void CNotifyLines::ShowFrom(size_t uFirst)
{
    qDeleteAll(findChildren<QLabel*>());

    size_t uNext = uFirst;
    for (int y = 0; uNext < m_vecLines.size(); ++uNext)
    {
        const int nHeight = FontSizeOf(m_vecLines[uNext]) + LINE_LEADING;
        if (y + nHeight > height())
            break;
        AddLine(this, m_vecLines[uNext], QRect(0, y, width(), nHeight));
        y += nHeight;
    }

    m_timerTurn.KillTimer();
    if (uNext - uFirst < m_vecLines.size())
        m_timerTurn.SetSingleShot(TURN_MS, [this, uNext] { ShowFrom(uNext % m_vecLines.size()); });
}
