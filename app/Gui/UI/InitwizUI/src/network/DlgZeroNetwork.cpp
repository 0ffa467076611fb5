/*
 * Joins the rows of the IP mode, VLAN, 802.1X and VPN pages into one list in a single frame, and
 * loads, checks and saves those pages together. When a selector changes a page's rows, its
 * ReLayout signal leads to DoReLayout, which builds the list anew. Saving runs only if something
 * changed and every page accepts its input; otherwise the first wrong field becomes current and a
 * message box appears.
 */
#include "DlgZeroNetwork.h"

#include "../ZeroFields.h"
#include "DlgZeroNetworkIPMode.h"
#include "DlgZeroNetworkX_Mode.h"
#include "DlgZeroNetwork_VLAN.h"
#include "DlgZeroNetwork_VPN.h"

#include <viewcore/MessageBox.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

namespace
{
constexpr int WARNING_BOX_MS = 1000;
}

CDlgZeroNetwork::CDlgZeroNetwork(QWidget* pParent) : QWidget(pParent), m_pFrame(new CFrameSetting(this))
{
    // A part of the setup dialog, never a window of its own.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // The position is relative to the parent, so only the size of RECT_ZERO is used. The frame
    // takes its size from width() and height(), so this has to come first.
    setGeometry(QRect({0, 0}, RECT_ZERO.size()));
    m_pFrame->SetRect(0, 0, width(), height());

    auto* pIpMode = new CDlgZeroNetworkIPMode(this);
    auto* pVlan = new CDlgZeroNetwork_VLAN(this);
    auto* pDot1x = new CDlgZeroNetworkX_Mode(this);
    m_pages = {pIpMode, pVlan, pDot1x, new CDlgZeroNetwork_VPN(this)};

    const auto fnFirstRow = [this](const CBaseDialog* pChanged) { DoReLayout(pChanged, 0); };
    connect(pIpMode, &CDlgZeroNetworkIPMode::ReLayout, this, &CDlgZeroNetwork::DoReLayout);
    connect(pVlan, &CDlgZeroNetwork_VLAN::ReLayout, this, fnFirstRow);
    connect(pDot1x, &CDlgZeroNetworkX_Mode::ReLayout, this, fnFirstRow);
}

void CDlgZeroNetwork::Init()
{
    for (CDlgBaseSubPage* pPage : m_pages)
        pPage->LoadPageData();
    // Loading may have signalled ReLayout while later pages still had their old rows; this last
    // pass joins the final rows and selects the top one.
    DoReLayout(m_pages.front(), 0);
}

bool CDlgZeroNetwork::SaveNetworkData()
{
    if (!IsStatusChanged())
        return true;
    // All pages are checked before the first is saved, so an invalid field in the last page does
    // not leave the earlier ones stored.
    if (!CheckInputData() || !std::all_of(m_pages.begin(), m_pages.end(), std::mem_fn(&CDlgBaseSubPage::SavePageData)))
        return false;

    MarkNetworkChanged();
    return true;
}

bool CDlgZeroNetwork::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return pWatched != nullptr && pEvent != nullptr && m_pFrame->eventFilter(pWatched, pEvent);
}

void CDlgZeroNetwork::DoReLayout(const CBaseDialog* pChanged, int iSelectIndex)
{
    m_vecRows.clear();
    for (const CDlgBaseSubPage* pPage : m_pages)
    {
        // At this point m_vecRows holds just the rows of the pages before pChanged, so the index
        // within the page becomes one in the whole list: with 7 rows ahead of the VLAN page, its
        // row 0 is row 7.
        if (pPage == pChanged)
            iSelectIndex += static_cast<int>(m_vecRows.size());
        m_vecRows += pPage->m_vecWidgetPair;
    }
    m_pFrame->SetContent(&m_vecRows, true, false);
    m_pFrame->SetCurrentIndex(iSelectIndex);
}

bool CDlgZeroNetwork::IsStatusChanged() const
{
    return std::any_of(m_pages.begin(), m_pages.end(), std::mem_fn(&CDlgBaseSubPage::IsStatusChanged));
}

bool CDlgZeroNetwork::CheckInputData()
{
    InputDataErrorInfo info;
    if (std::all_of(m_pages.begin(), m_pages.end(), [&](CDlgBaseSubPage* p) { return p->IsInputDataValid(info); }))
        return true;

    SetErrorFocus(info.pErrorWidget);
    MsgBox_Show({.strTitle = Translate("Warning"),
                 .strText = Translate(info.strErrorMsg.toStdString()),
                 .eType = POPUPBOX_CANCEL,
                 .nTimeMs = WARNING_BOX_MS});
    return false;
}

void CDlgZeroNetwork::SetErrorFocus(QLineEdit* pEdit)
{
    for (int nRow = 0; nRow < m_vecRows.size(); ++nRow)
    {
        if (m_vecRows[nRow].pWidget == pEdit)
        {
            m_pFrame->SetCurrentIndex(nRow);
            pEdit->end(false);
        }
    }
}
