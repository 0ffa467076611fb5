/*
 * Shows a list of soft key entries on a fixed row of buttons and hands presses to the owner's
 * handler. m_uFirst is the index of the entry on the first button; a change of page or entries
 * ends in Redraw, which asks GetEntry for each button. Touches and calls from outside both go
 * through Press.
 */
#include "SoftKeyBar.h"

#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

namespace
{
constexpr int KEY_GAP = 4;
// One gap is taken off first, since each pitch holds a key and the gap on its right, and the
// leftmost key needs a gap too.
constexpr int KEY_PITCH = (SCREEN_WIDTH - KEY_GAP) / SOFTKEY_COUNT;
} // namespace

CSoftKeyBar::CSoftKeyBar(QWidget* pParent, PressHandler handler) : QWidget(pParent), m_handler(std::move(handler))
{
    setGeometry(0, SCREEN_HEIGHT - SOFTKEY_BAR_HEIGHT, SCREEN_WIDTH, SOFTKEY_BAR_HEIGHT);
    SetWgtBackground(this, COLOR_BAR);
    for (int nKey = 0; nKey < SOFTKEY_COUNT; ++nKey)
    {
        auto* pButton = new qSoftButton(this);
        pButton->setGeometry(KEY_GAP + nKey * KEY_PITCH, KEY_GAP, KEY_PITCH - KEY_GAP, height() - 2 * KEY_GAP);
        connect(pButton, &qSoftButton::Touched, this, [this, nKey] { Press(nKey); });
        m_arrButtons[nKey] = pButton;
    }
}

void CSoftKeyBar::SetEntries(std::vector<CSoftKeyBarData> vecEntries)
{
    const auto sameAction = [](const CSoftKeyBarData& a, const CSoftKeyBarData& b) {
        return a.m_strSoftkeyAction == b.m_strSoftkeyAction;
    };
    // Labels and enabled states may change without losing the page. The comparison has to come
    // before the move below.
    if (!std::equal(vecEntries.begin(), vecEntries.end(), m_vecEntries.begin(), m_vecEntries.end(), sameAction))
        m_uFirst = 0;

    m_vecEntries = std::move(vecEntries);
    Redraw();
}

void CSoftKeyBar::Press(size_t uKey)
{
    if (IsMoreKey(uKey))
    {
        // A page holds one entry fewer than there are keys. With four keys and six entries,
        // m_uFirst goes from 0 to 3; the next step would be 6, which is past the end, so it
        // returns to 0.
        const size_t uNext = m_uFirst + SOFTKEY_COUNT - 1;
        m_uFirst = uNext < m_vecEntries.size() ? uNext : 0;
        Redraw();
        return;
    }

    // This is a copy, so the entry stays valid even if the handler replaces the list through
    // SetEntries.
    const CSoftKeyBarData entry = GetEntry(uKey);
    if (entry.m_bEnable && !entry.m_strSoftkeyAction.empty())
        m_handler(entry, m_arrButtons[uKey]);
}

std::vector<std::string> CSoftKeyBar::GetLabels() const
{
    std::vector<std::string> vecLabels;
    for (const qSoftButton* pButton : m_arrButtons)
        vecLabels.push_back(pButton->text().toStdString());
    return vecLabels;
}

CSoftKeyBarData CSoftKeyBar::GetEntry(size_t uKey) const
{
    if (IsMoreKey(uKey))
        return CSoftKeyBarData(Translate("More"), "");
    // Keys beyond the end of the list get a default entry, which clears what an earlier page left
    // there.
    return m_uFirst + uKey < m_vecEntries.size() ? m_vecEntries[m_uFirst + uKey] : CSoftKeyBarData();
}

void CSoftKeyBar::Redraw()
{
    for (size_t uKey = 0; uKey < m_arrButtons.size(); ++uKey)
        m_arrButtons[uKey]->SetEntry(GetEntry(uKey));
}
