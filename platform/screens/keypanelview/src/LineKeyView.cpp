#include "LineKeyView.h"

#include <keypanel/DssKeyApi.h>
#include <lamps/LedLamp.h>
#include <mainframe/MainWnd.h>
#include <padlock/KeyGuard.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/LanguageHelper.h>
#include <viewcore/ScreenLayout.h>
#include <windowmgr/UIManager.h>

namespace
{

constexpr int BUTTONS_PER_SIDE = PHONE_LINE_KEY_COUNT / 2;
constexpr int TILE_MARGIN = 2;
constexpr int LONG_PRESS_MS = 2000;
constexpr int PAGE_BUTTON_KEY = -1;

DSSKEYINFO LineKey(int nKeyIndex)
{
    return {DMT_LINEKEY, nKeyIndex, NO_EXP_INDEX};
}

} // namespace

CLineKeyView::CLineKeyView(CMainWnd& mainWnd, const KeyFaces& faces) : m_faces(faces)
{
    auto* pLeft = new QWidget;
    auto* pRight = new QWidget;
    constexpr int PITCH = PAGE_HEIGHT / BUTTONS_PER_SIDE;
    for (int nButton = 0; nButton < PHONE_LINE_KEY_COUNT; ++nButton)
    {
        const bool bLeft = nButton < BUTTONS_PER_SIDE;
        const QRect rect(TILE_MARGIN, nButton % BUTTONS_PER_SIDE * PITCH + TILE_MARGIN,
                         LINE_KEY_WIDTH - 2 * TILE_MARGIN, PITCH - TILE_MARGIN);
        m_buttons[nButton] = new CLineKeyButton(bLeft ? pLeft : pRight, rect, bLeft,
                                                [this, nButton](bool bDown) { OnButton(nButton, bDown); });
    }
    mainWnd.SetLineKeyPanels(pLeft, pRight);
}

int CLineKeyView::GetPageCount()
{
    return std::max(dsskey_QueryDsskeyLocalPage(dsskey_GetMaxVaildDsskeyIndex(), nullptr), 1);
}

int CLineKeyView::GetKeyOfButton(int nButton) const
{
    const int nPerPage = dsskey_GetPerPageCount();
    if (nButton >= nPerPage)
        return PAGE_BUTTON_KEY;

    // Asked for the first page, since the last one may be too short to have this place.
    const int nLocked = dsskey_QueryLockDssKey(nButton, nullptr);
    return nLocked >= 0 ? nLocked : m_nPage * nPerPage + nButton;
}

void CLineKeyView::FollowFloatingKey(int nKeyIndex)
{
    if (const int nPage = dsskey_QueryIsFloatDssKey(nKeyIndex, nullptr); nPage > 0)
        m_nPage = nPage - 1;
}

void CLineKeyView::Redraw()
{
    m_nPage = std::min(m_nPage, GetPageCount() - 1);
    for (int nButton = 0; nButton < PHONE_LINE_KEY_COUNT; ++nButton)
    {
        if (m_buttons[nButton] == nullptr)
            continue;

        const CLineKeyButton::Content content = DescribeButton(nButton);
        m_buttons[nButton]->SetContent(content);
        SetHardwareLamp(nButton, content.lamp);
    }
}

CLineKeyButton::Content CLineKeyView::DescribeButton(int nButton) const
{
    const int nKeyIndex = GetKeyOfButton(nButton);
    CBaseDialog* pTop = UIManager_GetTopWindow();

    CLineKeyButton::Content content;
    content.bHeld = nButton == m_nHeldButton && pTop != nullptr && pTop->IsAllowDssKeyHighlight();
    if (nKeyIndex == PAGE_BUTTON_KEY)
    {
        content.bShown = GetPageCount() > 1;
        content.strLabel = GetLanguageHelper()->TranslateText("Page").toStdString() + " " +
                           std::to_string(m_nPage + 1) + "/" + std::to_string(GetPageCount());
        content.lamp = GetPageButtonLamp();
    }
    else if (nKeyIndex < DSSKEYINFO::MAX_KEYS_PER_PANEL)
    {
        const KeyFace& face = m_faces[nKeyIndex];
        content.bShown = face.IsInUse() || face.lamp;
        content.strLabel = face.GetLabel();
        content.strStatus = face.GetStatusText();
        content.lamp = face.lamp;
        content.bDimmed = face.IsUnavailable();
    }
    return content;
}

bool CLineKeyView::IsKeyShown(int nKeyIndex) const
{
    return GetKeyOfButton(nKeyIndex % std::max(dsskey_GetPerPageCount(), 1)) == nKeyIndex;
}

LampState CLineKeyView::GetPageButtonLamp() const
{
    LampState lamp;
    for (int nKeyIndex = 0; m_bPageTips && nKeyIndex < DSSKEYINFO::MAX_KEYS_PER_PANEL; ++nKeyIndex)
    {
        const KeyFace& face = m_faces[nKeyIndex];
        // A key that was replaced went dark without taking its mark back.
        if (face.pageMark && face.lamp && !IsKeyShown(nKeyIndex) && (!lamp || face.bMarkIsForCall))
            lamp = face.pageMark;
    }
    return lamp;
}

void CLineKeyView::SetHardwareLamp(int nButton, const LampState& lamp)
{
    if (std::exchange(m_hardwareLamps[nButton], lamp) == lamp)
        return;

    ledlamp::ledlamp_PostTurnOffDsskeyEvent(nButton);
    if (!lamp)
        return;

    // Orange is both diodes at once.
    const int nPhaseMs = GetFlashPhaseMs(lamp->eFlush);
    ledlamp::ledlamp_PostTurnOnDsskeyEvent(nButton, nPhaseMs, nPhaseMs, lamp->eColor != DSS_COLOR_RED,
                                           lamp->eColor != DSS_COLOR_GREEN);
}

void CLineKeyView::OnButton(int nButton, bool bDown)
{
    if (bDown)
    {
        CBaseDialog* pTop = UIManager_GetTopWindow();
        if (nButton == m_nHeldButton || (pTop != nullptr && pTop->OnDssKeyProcess()))
            return;

        m_nHeldButton = nButton;
        m_nHeldKey = GetKeyOfButton(nButton);
        m_timerLongPress.SetSingleShot(LONG_PRESS_MS, [this] { OnLongPress(); });
        Redraw();
        return;
    }
    if (nButton != m_nHeldButton)
        return;

    if (m_nHeldKey == PAGE_BUTTON_KEY)
        m_nPage = (m_nPage + 1) % GetPageCount();
    if (const int nKeyIndex = ReleaseButton(); nKeyIndex != PAGE_BUTTON_KEY)
        dsskey_OnDssKeyClick(LineKey(nKeyIndex));
}

int CLineKeyView::ReleaseButton()
{
    m_timerLongPress.KillTimer();
    m_nHeldButton = NO_BUTTON;
    Redraw();
    return m_nHeldKey;
}

void CLineKeyView::OnLongPress()
{
    // The key library asks the key guard about clicks only.
    const int nKeyIndex = ReleaseButton();
    if (nKeyIndex != PAGE_BUTTON_KEY && keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr))
        dsskey_OnDssKeyLongClick(LineKey(nKeyIndex));
}
