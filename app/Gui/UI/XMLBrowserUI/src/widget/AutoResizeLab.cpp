/*
 * Sizes a label to its text at a fixed width, and paints an optional icon in front of the first
 * row. SetLabText measures, resizes and then sets the text; with an icon, a wrapping text is split
 * into the part beside the icon and the rest below it. Measuring, trimming and painting share
 * TextBesideIcon and GetFirstRowHeight, so a change to either affects all three.
 */
#include "AutoResizeLab.h"

#include "TextFitting.h"
#include "ViewLog.h"

#include <KVALib/_chTrace.h>
#include <pixcache/PxCache.h>
#include <viewcore/WidgetStyle.h>

#include <QPainter>

namespace
{
/// Every text is measured in a rectangle of this height, whatever height the label has at the time.
constexpr int LAB_MEASURING_HEIGHT = 30;
} // namespace

AutoResizeLab::AutoResizeLab(int nFixWidth, int nCellRowHeight, QWidget* pParent)
    : QLabel(pParent), m_nFixWidth(nFixWidth), m_nCellRowHeight(nCellRowHeight)
{
    setObjectName("AutoResizeLab");
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void AutoResizeLab::SetFixWidth(int nWidth)
{
    if (nWidth > 0)
        m_nFixWidth = nWidth;
}

void AutoResizeLab::SetCellRowHeight(int nHeight)
{
    if (nHeight >= 0)
        m_nCellRowHeight = nHeight;
}

void AutoResizeLab::SetMinimumHeight(int nHeight)
{
    if (nHeight > 0)
        m_nMinimumHeight = nHeight;
}

void AutoResizeLab::SetIconPath(const std::string& strPath)
{
    m_icon = myPxCache::GetImage(toQString(strPath));
}

int AutoResizeLab::CountTextHeight(const QString& strText) const
{
    return MeasureTextHeight(strText, *this, QSize(m_nFixWidth, LAB_MEASURING_HEIGHT));
}

int AutoResizeLab::GetFirstRowHeight() const
{
    // With no cell height, a line spacing of 20 and a minimum of 28, the row is 28 high.
    return std::max(m_nCellRowHeight != 0 ? m_nCellRowHeight : FontlineSpacing(), m_nMinimumHeight);
}

QString AutoResizeLab::TextBesideIcon(const QString& strText) const
{
    return cutTextForWidth(strText, fontMetrics(), m_nFixWidth - LAB_ICON_SIZE, false);
}

int AutoResizeLab::CountWrappedHeight(const QString& strText) const
{
    const qsizetype nBesideIcon = m_bDrawIcon ? TextBesideIcon(strText).size() : strText.size();
    const bool bOwnFirstRow = nBesideIcon < strText.size();

    int nHeight = CountTextHeight(bOwnFirstRow ? strText.mid(nBesideIcon) : strText);
    // Always adds a cell: with cells of 30, a text 45 high takes 60, and one of 60 takes 90.
    if (m_nCellRowHeight != 0)
        nHeight = (nHeight / m_nCellRowHeight + 1) * m_nCellRowHeight;
    return nHeight + (bOwnFirstRow ? GetFirstRowHeight() : 0);
}

void AutoResizeLab::SetLabText(const QString& strText)
{
    if (m_bAutoResize)
    {
        const int nHeight = wordWrap() ? CountWrappedHeight(strText) : CountTextHeight(strText);
        resize(m_nFixWidth, std::max(nHeight, m_nMinimumHeight));
    }

    // The icon takes its width from a line that does not wrap, so the text is shortened to what is
    // left.
    if (m_bAutoResize && m_bDrawIcon && !wordWrap())
        setText(replaceTextByWidth(strText, width() - LAB_ICON_SIZE, fontMetrics()));
    else
        setText(replaceLabelText(strText, this));
}

void AutoResizeLab::SetTitleText(const QString& strText)
{
    SetLabText(wordWrap() ? shortenUnbreakableRuns(strText, m_nFixWidth, font()) : strText);
}

qsizetype AutoResizeLab::FindCut(const QString& strText, int nHeight) const
{
    qsizetype nCut = 0;
    qsizetype nBlank = strText.indexOf(' ');
    // Tries the text up to one blank after another and keeps the last that fits, so the cut falls
    // between words.
    for (; nBlank > 0 && CountTextHeight(strText.left(nBlank)) <= nHeight; nBlank = strText.indexOf(' ', nBlank + 1))
        nCut = nBlank;
    return nBlank < 0 && CountTextHeight(strText) < nHeight ? strText.size() : nCut;
}

void AutoResizeLab::ResetSetTextByHeight(int nHeight)
{
    if (nHeight > height())
        return;
    // Not even one line fits, so the icon goes along with the text.
    if (nHeight < FontlineSpacing())
    {
        clear();
        m_bDrawIcon = false;
        return;
    }

    // The first row is kept whole, so the search starts after it and the blank that follows, with
    // that row's height taken off.
    const qsizetype nRest = m_bDrawIcon ? TextBesideIcon(text()).size() + 1 : 0;
    const qsizetype nCut = nRest + FindCut(text().mid(nRest), nHeight - (m_bDrawIcon ? GetFirstRowHeight() : 0));
    // Blanks in place of the words keep the remaining lines where they were.
    setText(text().left(nCut).leftJustified(text().size()));
}

void AutoResizeLab::paintEvent(QPaintEvent* pEvent)
{
    if (!m_bDrawIcon)
    {
        QLabel::paintEvent(pEvent);
        return;
    }

    const QString strFirst = TextBesideIcon(text());
    const int nSpare = m_nFixWidth - LAB_ICON_SIZE - fontMetrics().horizontalAdvance(strFirst);
    const int x = alignment().testFlag(Qt::AlignLeft) ? 0 : alignment().testFlag(Qt::AlignRight) ? nSpare : nSpare / 2;
    // Comes about when the first word, which is not split, is wider than the room beside the icon
    // and the text is not left-aligned; neither icon nor text is drawn then.
    if (x < 0)
    {
        XBUI_TRACE("AutoResizeLab::paintEvent count icon pos error!");
        return;
    }

    const int nRow = GetFirstRowHeight();
    QPainter painter(this);
    painter.drawPixmap(x, (nRow - LAB_ICON_SIZE) / 2, LAB_ICON_SIZE, LAB_ICON_SIZE, m_icon);
    painter.drawText(x + LAB_ICON_SIZE, 0, width() - x - LAB_ICON_SIZE, nRow, Qt::AlignLeft | Qt::AlignVCenter,
                     strFirst);
    // The blank at the break is skipped, or the second row would start with it.
    painter.drawText(0, nRow, width(), height(), alignment().toInt() | Qt::TextWordWrap,
                     text().mid(strFirst.size() + 1));
}
