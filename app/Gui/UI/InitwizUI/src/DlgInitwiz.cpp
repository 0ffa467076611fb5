#include "DlgInitwiz.h"

#include "DlgZeroStatus.h"
#include "InitwizLog.h"
#include "RedirectorForm.h"
#include "network/DlgZeroNetwork.h"

#include <dimmer/Backlight.h>
#include <firstboot/ZeroApi.h>
#include <firstboot/ZeroPages.h>
#include <firstbootview/InitwizUI.h>
#include <ime/Ime.h>
#include <kva/Clock.h>
#include <mainframe/MainWnd.h>
#include <misc/Phone.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

namespace
{

constexpr int DEFAULT_COUNTDOWN_SECONDS = 10;
constexpr int RESULT_PAGE_MS = 3000;

constexpr int TEXT_FONT_SIZE = 24;
constexpr int TEXT_HEIGHT = 180;
constexpr int NARROW_PHONE_TYPE = 32;
constexpr int NARROW_TEXT_WIDTH = 400;

/// Keeps the backlight as it is, and the keypad lock and the return to idle from cutting in.
void HoldScreen(bool bHold)
{
    backlight_OpenBacklightEvent(!bHold);
    GetMainWndInstance()->SetTimerLock(bHold);
    GetMainWndInstance()->SetCheckTimerActive(!bHold);
}

} // namespace

CDlgInitwiz::CDlgInitwiz()
    : m_pText(new QLabel(this)), m_pRedirector(new CRedirectorForm(this)), m_pNetwork(new CDlgZeroNetwork(this)),
      m_pStatus(new CDlgZeroStatus(this))
{
    m_nWindowType = WND_TYPE_ZERO;
    m_nFlags |= DLG_FLAG_STAYS_OPEN;

    const int nWidth = CommonAPI_GetPhoneType() == NARROW_PHONE_TYPE ? NARROW_TEXT_WIDTH : RECT_ZERO.width();
    m_pText->setGeometry(0, 0, nWidth, TEXT_HEIGHT);
    m_pText->setAlignment(Qt::AlignCenter);
    m_pText->setWordWrap(true);
    setFontStyle(TEXT_FONT_SIZE, FONT_WEIGHT_BOLD, m_pText);
    SetWgtFontColor(m_pText, FONT_COLOR_LABEL, Qt::color0);
    RefreshPage();
}

void CDlgInitwiz::SetPageType(const std::string& strName)
{
    m_pPage = &GetPageLook(strName);
    StopRemain();
    RefreshPage();
}

void CDlgInitwiz::Init()
{
    HoldScreen(true);
    m_bFresh = true;

    // Back from under a call. The pages without keys must not be left waiting for what passed in the meantime.
    DelayOperator();
    if (m_pPage->eType == ZPT_UPDATING)
        SetSoftKey(SOFTKEY_COUNT - 1, "Exit", ZERO_ACTION_EXIT);
}

void CDlgInitwiz::Uninit()
{
    HoldScreen(false);
    m_bFresh = true;
    m_timerDelay.KillTimer();
}

void CDlgInitwiz::OnReturnToIdle()
{
    zero_Exit();
}

bool CDlgInitwiz::OnAction(const QString& strAction)
{
    m_bFresh = false;
    INITWIZ_DEBUG("CDlgInitwiz::handleSoftKeyAction(%s)\n", qUtf8Printable(strAction));

    if (strAction == ZERO_ACTION_QUIT || strAction == ZERO_ACTION_EXIT || strAction == ZERO_ACTION_CANCEL)
    {
        Initwiz_Destroy();
    }
    else if (strAction == ZERO_ACTION_NEXT || strAction == ZERO_ACTION_STATUS)
    {
        GoForward(qUtf8Printable(strAction));
    }
    else if (strAction == ZERO_ACTION_BACK)
    {
        zero_EnterNextStage(m_pPage->pszName, ZERO_ACTION_BACK);
    }
    else if (strAction == ZERO_ACTION_SUBMIT)
    {
        zero_SetRedirectData(m_pRedirector->GetUserName(), m_pRedirector->GetPassword());
        zero_EnterNextStage(m_pPage->pszName, ZERO_ACTION_NEXT);
    }
    else if (strAction == SOFTKEY_ACTION_IME)
    {
        GetMainWndInstance()->SwitchNextIMEName(GetKeyWidget());
    }
    else if (strAction == SOFTKEY_ACTION_DELETE)
    {
        qOnBackspaceClicked(this);
    }
    else
    {
        INITWIZ_WARN("CDlgInitwiz::OnUIAction strAction error!\n");
    }
    return true;
}

bool CDlgInitwiz::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    if (iKey != PHONE_KEY_OK && iKey != PHONE_KEY_CANCEL)
        return GetContent()->eventFilter(pWatched, pEvent);

    if (const char* pszAction = iKey == PHONE_KEY_OK ? m_pPage->pszOkAction : m_pPage->pszCancelAction)
        OnAction(pszAction);
    // Cancel ends here, on every page. OK goes on, so that a field can take in what it is being typed.
    return iKey == PHONE_KEY_CANCEL;
}

QWidget* CDlgInitwiz::GetContent() const
{
    switch (m_pPage->eType)
    {
    case ZPT_NETWORK:
        return m_pNetwork;
    case ZPT_STATUS:
        return m_pStatus;
    case ZPT_REDIRECTOR_CONFIG:
        return m_pRedirector;
    default:
        return m_pText;
    }
}

void CDlgInitwiz::RefreshPage()
{
    // A field that is about to be hidden must not go on taking keys.
    setFocus();
    for (QWidget* pContent : std::initializer_list<QWidget*>{m_pText, m_pRedirector, m_pNetwork, m_pStatus})
        pContent->hide();

    m_pText->setText(Translate(m_pPage->pszText));
    if (m_pPage->eType == ZPT_MAIN && m_bFresh)
        StartRemain();
    else if (m_pPage->eType == ZPT_NETWORK)
        m_pNetwork->Init();
    else if (m_pPage->eType == ZPT_STATUS)
        m_pStatus->LoadPageData();
    else if (m_pPage->eType == ZPT_REDIRECTOR_CONFIG)
        m_pRedirector->Clear();
    GetContent()->show();

    DelayOperator();
    UpdateTitle();
    SetSoftkeyData();
    emit FrameChanged();
}

void CDlgInitwiz::UpdateTitle()
{
    m_strTitle = Translate(m_pPage->pszTitle).toStdString();
}

void CDlgInitwiz::SetSoftkeyData()
{
    InitSoftKeyData();
    for (size_t uIndex = 0; uIndex < m_pPage->softKeys.size(); ++uIndex)
        SetSoftKey(uIndex, m_pPage->softKeys[uIndex].pszLabel, m_pPage->softKeys[uIndex].pszAction);
}

void CDlgInitwiz::GoForward(const char* pszAction)
{
    StopRemain();
    HoldScreen(false);
    if (m_pPage->eType != ZPT_NETWORK || m_pNetwork->SaveNetworkData())
        zero_EnterNextStage(m_pPage->pszName, pszAction);
}

void CDlgInitwiz::StartRemain()
{
    const int nSeconds = configParser_GetConfigInt(cfg::ZeroWaitTime);
    m_nRemainSeconds = nSeconds > 0 ? nSeconds : DEFAULT_COUNTDOWN_SECONDS;
    ShowRemain();
    m_timerRemain.SetTimer(MS_PER_SECOND, [this] { OnRemainTimeOut(); });
}

void CDlgInitwiz::ShowRemain()
{
    m_pText->setText(Translate(m_pPage->pszText) + '\n' + QString::number(m_nRemainSeconds) + " s");
}

void CDlgInitwiz::OnRemainTimeOut()
{
    if (--m_nRemainSeconds > 0)
        ShowRemain();
    else
        Initwiz_Destroy();
}

void CDlgInitwiz::DelayOperator()
{
    if (m_pPage->eDelayed == DELAY_NONE)
        m_timerDelay.KillTimer();
    else
        m_timerDelay.SetSingleShot(RESULT_PAGE_MS, [this] { OnDelayOperator(); });
}

void CDlgInitwiz::OnDelayOperator()
{
    if (m_pPage->eDelayed == DELAY_UPDATE_FAIL)
        INITWIZ_DEBUG("CDlgInitwiz::OnUpdataFailPageTimeout\n");

    if (m_pPage->eDelayed == DELAY_NETWORK_FAIL)
        Initwiz_OpenDlg(ZERO_PAGE_NETWORK, false);
    else
        Initwiz_Destroy();
}
