/*
 * Implements what forms, lists and texts share: soft keys, Back, closing and delayed reloads. Keys
 * are found by their untranslated label, and a reload that is asked for while the page is covered
 * waits for Init.
 */
#include "DlgPage.h"

#include <navtree/MenuController.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

namespace
{
constexpr size_t MIDDLE_KEY_COUNT = SOFTKEY_COUNT - 2;
}

void CDlgPage::Init()
{
    if (std::exchange(m_bStale, false))
        AsPage().Reload();
}

void CDlgPage::OnRecycle()
{
    // Cleared before the closing functions run, so they find the page closed and can add no new
    // subscription.
    m_bOpen = false;
    m_vecSubscriptions.clear();
    for (const auto& fnClosed : std::exchange(m_vecOnClose, {}))
        fnClosed();
}

bool CDlgPage::OnAction(const QString& strAction)
{
    for (const Key& key : m_vecKeys)
    {
        // A key without a function is left unhandled here, since its label names an action of the
        // main window.
        if (key.fnRun && key.strLabel == strAction.toStdString())
        {
            // A copy, because running it may replace the keys.
            std::function<void()>(key.fnRun)();
            return true;
        }
    }
    return false;
}

bool CDlgPage::eventFilter(QObject*, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    if (iKey == PHONE_KEY_CANCEL)
        GoBack();
    else if (iKey == PHONE_KEY_OK && m_vecKeys.size() >= SOFTKEY_COUNT)
        OnAction(toQString(m_vecKeys[SOFTKEY_COUNT - 1].strLabel));
    // Both keys count as handled even when the last key is blank.
    return iKey == PHONE_KEY_CANCEL || iKey == PHONE_KEY_OK;
}

void CDlgPage::Prepare(const std::string& strTitle)
{
    m_strAction = TakeOpeningAction();
    if (const auto* pBelow = qobject_cast<CDlgPage*>(UIManager_GetTopWindow()))
        m_strGroup = pBelow->m_strGroup;

    const bool bFromMenu = strTitle.empty() && !m_strAction.empty();
    m_strTitle = Pages_Translate(bFromMenu ? NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction(m_strAction)
                                           : strTitle);
}

void CDlgPage::SetKeys(Key first, std::vector<Key> vecMiddle, Key last)
{
    // With four soft keys, a middle of A, B, C gives first, A, B, last, C. Padding keeps the last
    // key at index 3, where OK looks for it, even if the middle is empty.
    vecMiddle.resize(std::max(vecMiddle.size(), MIDDLE_KEY_COUNT));
    m_vecKeys = std::move(vecMiddle);
    m_vecKeys.insert(m_vecKeys.begin() + MIDDLE_KEY_COUNT, std::move(last));
    m_vecKeys.insert(m_vecKeys.begin(), std::move(first));

    m_vecSoftKey.clear();
    for (const Key& key : m_vecKeys)
    {
        // Blank keys only hold a place while everything fits on one bar.
        if (!key.strLabel.empty() || m_vecKeys.size() == SOFTKEY_COUNT)
            m_vecSoftKey.emplace_back(Translate(key.strLabel), key.strLabel);
    }
    emit FrameChanged();
}

void CDlgPage::GoBack()
{
    // A copy, because the function may replace itself through OnBack.
    if (const auto fnBack = m_fnBack)
        fnBack();
    else
        AsPage().Close();
}

void CDlgPage::ReloadWhenSeen()
{
    m_bStale = UIManager_GetTopWindow() != this;
    if (!m_bStale)
        AsPage().Reload();
}
