/*
 * Cuts, shortens and measures text for the labels, and shares a list out over pages. The cutting
 * and the shortening rest on one search for the longest start that fits, and then stop at a blank
 * or add dots. MeasureTextHeight asks the label for its font, alignment and wrapping, so those
 * must be set beforehand.
 */
#include "TextFitting.h"

#include <misc/Unicode.h>
#include <pushpages/PageData.h>

#include <QLabel>
#include <QTextLayout>

namespace
{

QString LongestStartWithin(const QString& strText, const QFontMetrics& metrics, int nWidth)
{
    qsizetype nFits = 0;
    qsizetype nTooLong = strText.size();
    // Halves the gap between a length that fits and one that does not; the whole text is taken to
    // be too wide, which the callers have checked. With 10 characters of which 6 fit, it tries 5,
    // 7 and 6.
    while (nFits + 1 < nTooLong)
    {
        const qsizetype nMiddle = (nFits + nTooLong) / 2;
        (metrics.horizontalAdvance(strText.left(nMiddle)) <= nWidth ? nFits : nTooLong) = nMiddle;
    }
    // A character stored as two units is dropped whole rather than cut in half.
    const bool bSplitsPair = nFits > 0 && strText[nFits - 1].isHighSurrogate();
    return strText.left(bSplitsPair ? nFits - 1 : nFits);
}

/// A label breaks a paragraph where this layout does.
QString ShortenUnbreakableRunsOf(const QString& strParagraph, int nWidth, const QFont& font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(strParagraph, font);
    layout.setTextOption(option);

    const QFontMetrics metrics(font);
    QString strResult;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(nWidth);
        const QString strLine = strParagraph.mid(line.textStart(), line.textLength());
        qsizetype nEnd = strLine.size();
        // Blanks at the line's end do not count towards its width, but are put back so that the
        // text still breaks there.
        while (nEnd > 0 && strLine[nEnd - 1].isSpace())
            --nEnd;
        strResult += replaceTextByWidth(strLine.left(nEnd), nWidth, metrics) + strLine.mid(nEnd);
    }
    layout.endLayout();
    return strResult;
}

} // namespace

QString toPageText(const std::string& strUtf8)
{
    return QString::fromUtf8(strUtf8.data(), static_cast<qsizetype>(Utf8Prefix(strUtf8, XB_MAX_TEXT_BYTES).size()));
}

int GetSumPage(int nPageHeight, const std::vector<int>& vecHeights, std::vector<int>& vecPerPage)
{
    if (vecHeights.empty())
        return 0;

    int nUsed = 0;
    int nItems = 0;
    // With a page of 100 and heights 40, 30, 30, 50 and 60, the pages get 3, 1 and 1.
    for (const int nHeight : vecHeights)
    {
        nUsed += nHeight;
        ++nItems;
        if (nUsed == nPageHeight)
        {
            vecPerPage.push_back(std::exchange(nItems, 0));
            nUsed = 0;
        }
        else if (nUsed > nPageHeight)
        {
            // The item that went over opens the next page. If it was the first on its page, this
            // stores a 0.
            vecPerPage.push_back(std::exchange(nItems, 1) - 1);
            nUsed = nHeight;
        }
    }
    if (nItems > 0)
        vecPerPage.push_back(nItems);
    return static_cast<int>(vecPerPage.size());
}

QString cutTextForWidth(const QString& strText, const QFontMetrics& metrics, int nWidth, bool bAnywhere)
{
    if (nWidth < 1 || metrics.horizontalAdvance(strText) <= nWidth)
        return strText;

    const QString strStart = LongestStartWithin(strText, metrics, nWidth);
    if (bAnywhere)
        return strStart;
    // Stops before a blank and leaves that blank out; a first word that is too wide is returned
    // whole.
    return strStart.contains(' ') ? strStart.left(strStart.lastIndexOf(' ')) : strText.section(' ', 0, 0);
}

QString replaceTextByWidth(const QString& strText, int nWidth, const QFontMetrics& metrics)
{
    const QString strDots = "...";
    const int nRoom = nWidth - metrics.horizontalAdvance(strDots);
    if (nRoom < 1 || metrics.horizontalAdvance(strText) <= nWidth)
        return strText;
    // At width 100 with dots of 12, the text gets 87 at most.
    return LongestStartWithin(strText, metrics, nRoom - 1) + strDots;
}

QString replaceLabelText(const QString& strText, const QLabel* pLabel)
{
    if (pLabel == nullptr || pLabel->wordWrap())
        return strText;
    return replaceTextByWidth(strText, pLabel->width(), pLabel->fontMetrics());
}

QString shortenUnbreakableRuns(const QString& strText, int nWidth, const QFont& font)
{
    // The layout does not break at a newline, so each paragraph goes through it alone.
    QStringList paragraphs = strText.split('\n');
    for (QString& strParagraph : paragraphs)
        strParagraph = ShortenUnbreakableRunsOf(strParagraph, nWidth, font);
    return paragraphs.join('\n');
}

int MeasureTextHeight(const QString& strText, const QLabel& label, QSize room)
{
    const int nFlags = label.alignment().toInt() | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The result can be higher than the room, whose height sets no limit.
    return label.fontMetrics().boundingRect(QRect(QPoint(0, 0), room), nFlags, strText).height();
}
