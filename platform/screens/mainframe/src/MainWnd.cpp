#include <mainframe/MainWnd.h>

#include "PopupBox.h"
#include "SoftKeyBar.h"
#include "TitleBar.h"
#include "VisibleTexts.h"
#include "VolumeBar.h"

#include <ime/Ime.h>
#include <mainframe/Screen.h>
#include <pixcache/PxCache.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/KeyServer.h>
#include <viewcore/PopupStack.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QApplication>
#include <QComboBox>
#include <QPainter>

namespace
{

CMainWnd* g_pMainWnd = nullptr;

/// Shows the top dialog the focus and pointer events of its widgets, and the main window the double clicks. Keys take
/// their own way, through the key filter.
class CDialogEventRelay : public QObject
{
public:
    CDialogEventRelay(CMainWnd* pMainWnd, const QPointer<CBaseDialog>& pDialog)
        : m_pMainWnd(pMainWnd), m_pDialog(pDialog)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type eType = pEvent->type();
        // The key filter leaves the second tap of a quick pair alone, and a widget takes it for a press: it must meet
        // the same lock as the first.
        if (eType == QEvent::MouseButtonDblClick && pWatched->isWindowType())
            return m_pMainWnd->eventFilter(pWatched, pEvent);

        const bool bRelayed =
            eType == QEvent::FocusIn || eType == QEvent::FocusOut || eType == QEvent::MouseButtonPress;
        if (!bRelayed || !pWatched->isWidgetType() || !isChildOf(pWatched, m_pDialog))
            return false;

        if (eType == QEvent::FocusIn)
            m_pMainWnd->DisplayIMESoftkey(static_cast<QWidget*>(pWatched));
        return m_pDialog->eventFilter(pWatched, pEvent);
    }

private:
    CMainWnd* const m_pMainWnd;
    const QPointer<CBaseDialog>& m_pDialog;
};

std::vector<CSoftKeyBarData> GetPopupSoftKeys(const PopupBoxData& box)
{
    const auto makeKey = [](const QString& strLabel, const char* pszDefault, POPUPBOX_RESULT eResult) {
        return CSoftKeyBarData(strLabel.isEmpty() ? Translate(pszDefault) : strLabel, std::to_string(eResult));
    };

    std::vector<CSoftKeyBarData> vecKeys(SOFTKEY_COUNT);
    if (box.eType != POPUPBOX_NOTE)
        vecKeys.front() = makeKey(box.strCancelLabel, "Cancel", POPUPBOX_RESULT_CANCEL);
    if (box.eType != POPUPBOX_CANCEL)
        vecKeys.back() = makeKey(box.strOkLabel, "OK", POPUPBOX_RESULT_OK);
    return vecKeys;
}

void LabelInputKeys(std::vector<CSoftKeyBarData>& vecKeys, QWidget* pWidget)
{
    const QString strMethod = qGetCurrentIMETitle(pWidget);
    const bool bSelector = qobject_cast<QComboBox*>(pWidget) != nullptr;
    for (CSoftKeyBarData& key : vecKeys)
    {
        if (key.m_strSoftkeyAction == SOFTKEY_ACTION_IME)
            key.m_strSoftkeyTitle = strMethod;
        else if (key.m_strSoftkeyAction == SOFTKEY_ACTION_DELETE)
            key.m_strSoftkeyTitle = Translate(bSelector ? "Switch" : strMethod.isEmpty() ? "" : "Delete");
    }
}

} // namespace

CMainWnd::CMainWnd()
    : m_pTitleBar(new CTitleBar(this)),
      m_pSoftKeyBar(new CSoftKeyBar(this, [this](const auto& entry, auto* pButton) { OnSoftKey(entry, pButton); })),
      m_pVolumeBar(new CVolumeBar(this)), m_pPopupBox(new CPopupBox(this)),
      m_pRelay(std::make_unique<CDialogEventRelay>(this, m_pDialog))
{
    setFixedSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    connect(&CPopupStack::Instance(), &CPopupStack::Changed, this, &CMainWnd::OnPopupsChanged);
}

void CMainWnd::ShowDialog(CBaseDialog* pDialog)
{
    if (pDialog == m_pDialog)
    {
        RedrawFrame();
        return;
    }

    const QPointer<CBaseDialog> pOld = std::exchange(m_pDialog, pDialog);
    CKeyServer::setKeyDialog(pDialog);
    m_pVolumeBar->hide();
    if (pDialog != nullptr)
    {
        // A new parent makes a widget forget its focus.
        QWidget* pKeyWidget = pDialog->GetKeyWidget();
        if (pDialog->parentWidget() != this)
        {
            pDialog->setParent(this);
            connect(pDialog, &CBaseDialog::FrameChanged, this, [this, pDialog] { DrawSoftkey(pDialog); });
        }
        m_pImeWidget = pKeyWidget;
        RedrawFrame();
        pKeyWidget->setFocus();
        pDialog->show();
        if (isHidden())
        {
            show();
            activateWindow();
        }
    }
    if (pOld != nullptr)
        pOld->hide();
    RestartCheckTimer();
}

void CMainWnd::DrawSoftkey(CBaseDialog* pDialog)
{
    if (pDialog == m_pDialog)
        RedrawFrame();
}

void CMainWnd::DisplayIMESoftkey(QWidget* pWidget)
{
    if (pWidget != nullptr && !isChildOf(pWidget, m_pDialog))
        return;

    m_pImeWidget = pWidget;
    RedrawSoftKeys();
}

void CMainWnd::SwitchNextIMEName(QWidget* pWidget)
{
    qSwitchToNextIME(pWidget);
    DisplayIMESoftkey(pWidget);
}

void CMainWnd::SetLineKeyPanels(QWidget* pLeft, QWidget* pRight)
{
    for (const QPointer<QWidget>& pOld : std::exchange(m_vecLineKeyPanels, {pLeft, pRight}))
        delete pOld.data();

    pLeft->setParent(this);
    pRight->setParent(this);
    pLeft->setGeometry(0, TITLE_HEIGHT, LINE_KEY_WIDTH, PAGE_HEIGHT);
    pRight->setGeometry(SCREEN_WIDTH - LINE_KEY_WIDTH, TITLE_HEIGHT, LINE_KEY_WIDTH, PAGE_HEIGHT);
    RedrawFrame();
}

ScreenDescription CMainWnd::Describe() const
{
    ScreenDescription screen;
    if (m_pDialog != nullptr)
    {
        screen.strClass = m_pDialog->metaObject()->className();
        if (m_pDialog->IsShowTitle())
        {
            screen.strTitle = m_pDialog->GetTitle();
            screen.strTitleNote = m_pDialog->GetTitleNote().toStdString();
        }
        screen.strFocus = m_pDialog->GetKeyWidget()->accessibleName().toStdString();
        AppendVisibleTexts(m_pDialog, screen.vecTexts);
    }
    for (const QPointer<QWidget>& pPanel : m_vecLineKeyPanels)
    {
        if (pPanel != nullptr)
            AppendTextsByChild(pPanel, screen.vecLineKeys);
    }
    if (m_pVolumeBar->isVisible())
        screen.volumeLevel = m_pVolumeBar->GetVolume();
    if (m_pSoftKeyBar->isVisible())
        screen.vecSoftKeys = m_pSoftKeyBar->GetLabels();
    if (const PopupBoxData* pBox = CPopupStack::Instance().Top())
    {
        screen.bHasBox = true;
        screen.strBoxTitle = pBox->strTitle.toStdString();
        screen.strBoxText = pBox->strText.toStdString();
    }
    return screen;
}

void CMainWnd::paintEvent(QPaintEvent*)
{
    if (m_pDialog == nullptr)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), myPxCache::GetImage(m_pDialog->GetCustomPicPath(), size()));
}

void CMainWnd::RedrawFrame()
{
    if (m_pDialog == nullptr)
        return;

    const int nTop = m_pDialog->IsShowTitle() ? TITLE_HEIGHT : 0;
    const int nBottom = SCREEN_HEIGHT - (m_pDialog->IsShowSoftkey() ? SOFTKEY_BAR_HEIGHT : 0);
    m_pDialog->setGeometry(0, nTop, SCREEN_WIDTH, nBottom - nTop);
    m_pDialog->lower();

    m_pTitleBar->SetTexts(toQString(m_pDialog->GetTitle()), m_pDialog->GetTitleNote());
    m_pTitleBar->setVisible(m_pDialog->IsShowTitle());
    for (const QPointer<QWidget>& pPanel : m_vecLineKeyPanels)
    {
        if (pPanel == nullptr)
            continue;
        pPanel->setVisible(m_pDialog->IsShowDsskey());
        pPanel->stackUnder(m_pVolumeBar);
    }
    RedrawSoftKeys();
    update();
}

void CMainWnd::RedrawSoftKeys()
{
    std::vector<CSoftKeyBarData> vecKeys;
    const PopupBoxData* pBox = CPopupStack::Instance().Top();
    if (pBox != nullptr)
    {
        vecKeys = GetPopupSoftKeys(*pBox);
    }
    else if (m_pDialog != nullptr)
    {
        m_pDialog->GetSoftkey(vecKeys);
        LabelInputKeys(vecKeys, m_pImeWidget);
    }
    m_pSoftKeyBar->SetEntries(std::move(vecKeys));
    m_pSoftKeyBar->setVisible(pBox != nullptr || (m_pDialog != nullptr && m_pDialog->IsShowSoftkey()));
}

void CMainWnd::OnPopupsChanged()
{
    const PopupBoxData* pBox = CPopupStack::Instance().Top();
    const bool bHadBox = !m_pPopupBox->isHidden();
    if (pBox != nullptr)
        m_pPopupBox->SetData(*pBox);
    m_pPopupBox->setVisible(pBox != nullptr);
    RedrawSoftKeys();

    if (m_pDialog != nullptr && bHadBox != (pBox != nullptr))
        m_pDialog->OnFocusChanged(bHadBox);
}

CMainWnd* GetMainWndInstance()
{
    if (g_pMainWnd == nullptr)
        g_pMainWnd = new CMainWnd;
    return g_pMainWnd;
}

void ReleaseMainWndInstance()
{
    delete std::exchange(g_pMainWnd, nullptr);
}
