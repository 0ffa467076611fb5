/*
 * Shows plain text in a scrolling label, with the caller's commands as soft keys. Each reload
 * fetches the text, adds break points to overlong words and fits the label's height to the result.
 */
#include "DlgText.h"

#include <skin/TavixStyle.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ScrollPage.h>
#include <viewcore/WidgetStyle.h>

namespace
{

constexpr int TEXT_WIDTH = SCREEN_WIDTH - SCROLL_BAR_WIDTH;

/// A label wraps between words only, so a word wider than the page gets places where it may break.
QString AllowBreaksInLongWords(const QString& strText, const QFontMetrics& metrics)
{
    constexpr QChar ZERO_WIDTH_SPACE{0x200b};
    QString strResult;
    int nWordWidth = 0;
    for (const QChar ch : strText)
    {
        nWordWidth = ch.isSpace() ? 0 : nWordWidth + metrics.horizontalAdvance(ch);
        // The label's margins take two PAGE_MARGIN, and the third is spare. With a limit of 100
        // and characters 30 wide, the fourth would reach 120, so a break goes before it and the
        // count restarts at 30. A surrogate pair is never split.
        if (nWordWidth > TEXT_WIDTH - 3 * PAGE_MARGIN && !ch.isLowSurrogate())
        {
            strResult += ZERO_WIDTH_SPACE;
            nWordWidth = metrics.horizontalAdvance(ch);
        }
        strResult += ch;
    }
    return strResult;
}

} // namespace

CPage& Pages_OpenText(TextSpec spec)
{
    CDlgText& page = CDlgPage::Create<CDlgText>();
    page.Start(std::move(spec));
    return page;
}

CDlgText::CDlgText() : m_pScroll(new CScrollPage(this)), m_pText(new QLabel)
{
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pText->setMargin(PAGE_MARGIN);
    setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, m_pText);

    m_pScroll->resize(RECT_PAGE.size());
    m_pScroll->SetChildPage(m_pText, 0, false);
}

void CDlgText::Start(TextSpec spec)
{
    m_spec = std::move(spec);
    Prepare(m_spec.strTitle);

    std::vector<Key> vecKeys;
    for (const TextCommand& command : m_spec.vecKeys)
        vecKeys.push_back({command.strLabel, [this, command] { command.fnRun(*this); }});
    Key last;
    if (!vecKeys.empty())
    {
        // Commands A and B give Back, A, a blank and B, and B is also OK. Without commands the
        // last key stays blank.
        last = vecKeys.back();
        vecKeys.pop_back();
    }
    SetKeys(BackKey(), std::move(vecKeys), std::move(last));

    Reload();
    UIManager_UpdateWnd(this);
}

void CDlgText::Reload()
{
    if (!m_bOpen)
        return;

    m_pText->setText(AllowBreaksInLongWords(toQString(m_spec.fnText()), m_pText->fontMetrics()));
    // The wrapped height depends on the new text, so this follows setText.
    m_pText->resize(TEXT_WIDTH, m_pText->heightForWidth(TEXT_WIDTH));
}

bool CDlgText::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return m_pScroll->ProcessPhonekey(GetPressedKey(pEvent)) || CDlgPage::eventFilter(pWatched, pEvent);
}
