#include "DlgIdleScreen.h"

#include "IdleClock.h"
#include "IdleHeader.h"
#include "IdlePopups.h"
#include "NotifyLines.h"

#include <busyretry/CallCompletion.h>
#include <callcore/PredialRoutine.h>
#include <callcore/TalkLogic.h>
#include <homeview/IdleScreenController.h>
#include <lines/LineState.h>
#include <navtree/MenuController.h>
#include <padlock/KeyGuard.h>
#include <pixcache/PxCache.h>
#include <prefs/LanguageController.h>
#include <prefs/SettingApi.h>
#include <prefs/VoiceMailController.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>
#include <skin/Colors.h>
#include <sundry/MediaLists.h>
#include <sundry/ProgrammableKeys.h>
#include <sundry/Status.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QPainter>

namespace
{

constexpr int CARD_GAP = 6;
constexpr int CARD_RADIUS = 10;
constexpr int CARD_WIDTH = SCREEN_WIDTH - 2 * (LINE_KEY_WIDTH + CARD_GAP);
constexpr int CONTENT_WIDTH = CARD_WIDTH - 2 * CARD_GAP;
constexpr int LINES_HEIGHT = PAGE_HEIGHT - CIdleClock::HEIGHT - 5 * CARD_GAP;
constexpr QColor COLOR_CARD{10, 22, 38, 130};

constexpr unsigned REFRESH_MESSAGES[] = {PHONESTATE_TOP_LIST_CHANGED,     DEFAULT_ACCOUNT_CHANGED,
                                         ACCOUNT_STATUS_CHANGED,          CU_NOTIFY_WALLPAPER_CHANGED,
                                         SETTING_NOTIFY_LANGUAGE_CHANGED, BROAD_MSG_CONFIG_CHANGE,
                                         SETTING_NOTIFY_VOICE_MAIL_COUNT};

/// The keypad lock counts these as function keys.
bool IsFunctionKey(int iKey)
{
    std::string strLabel;
    std::string strAction;
    bool bDefaultLabel = false;
    return iKey == PHONE_KEY_REDIAL || iKey == PHONE_KEY_MESSAGE || iKey == PHONE_KEY_PHONEBOOK ||
           CommonUnits_GetProgramablekeyInfo(iKey, strLabel, strAction, bDefaultLabel);
}

} // namespace

CDlgIdleScreen::CDlgIdleScreen()
    : m_pHeader(new CIdleHeader(this)), m_pClock(new CIdleClock(this, CONTENT_WIDTH)), m_pLines(new CNotifyLines(this))
{
    m_nWindowType = WND_TYPE_IDLE;
    SetWgtFontColor(this, FONT_COLOR_LABEL, COLOR_TEXT_INVERSE);
    m_pLines->resize(CONTENT_WIDTH, LINES_HEIGHT);
    SetXmlLines({});

    for (const unsigned uMessage : REFRESH_MESSAGES)
    {
        m_vecSubscriptions.emplace_back(uMessage, [this](msgObject&) {
            if (isVisible())
                Refresh();
        });
    }
    m_vecSubscriptions.emplace_back(TALK_NOTIFY_AUTOP_CODE,
                                    [](msgObject&) { CIdlePopups::Instance().AskAutoProvision(); });
    m_vecSubscriptions.emplace_back(
        CALL_COMPLETION_CHANGED, [](msgObject& msg) { CIdlePopups::Instance().UpdateCallBackOffer(msg.wParam != 0); });
}

void CDlgIdleScreen::SetXmlLines(std::vector<CustomNotify> vecLines)
{
    m_pLines->SetLines(std::move(vecLines));

    const QPoint corner = GetCardRect().topLeft() + QPoint(CARD_GAP, CARD_GAP);
    m_pClock->move(corner);
    m_pLines->move(corner + QPoint(0, CIdleClock::HEIGHT + CARD_GAP));
    update();
}

void CDlgIdleScreen::OnFocusChanged(bool bFocus)
{
    if (bFocus)
        UpdatePopupsSoon();
}

bool CDlgIdleScreen::OnAction(const QString& strAction)
{
    return !keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr) || CommonUnits_OnProgramablekeyProcess(strAction.toInt());
}

bool CDlgIdleScreen::eventFilter(QObject*, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    if (IsDialPadKey(iKey))
    {
        talkLogic_EnterPredialUI(iKey);
        return true;
    }
    if (IsFunctionKey(iKey) && !keyGuard_IsEnableModuld(KGM_DSSKEY, nullptr))
        return true;
    if (iKey == PHONE_KEY_REDIAL)
        return KvaMsgHandler_NotifyApp(false, PHONE_MSG_REDIAL, 0, 0);
    if (iKey == PHONE_KEY_MESSAGE)
        return Setting_OnMsgKeyPress();
    // The page that the Directory soft key opens.
    if (iKey == PHONE_KEY_PHONEBOOK)
        return NS_MENU::CMenuController::GetInstance()->EnterPageByType(PAGE_LOCAL_DIRECTORY, 0, true);

    const bool bSoftKey = iKey >= PHONE_KEY_SOFT1 && iKey <= PHONE_KEY_SOFT4;
    return iKey != 0 && !bSoftKey && CommonUnits_OnProgramablekeyProcess(iKey);
}

void CDlgIdleScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (myPxCache::GetImage(m_strWallpaper, window()->size()).isNull())
        painter.fillRect(rect(), COLOR_KEY);

    // Keeps the texts readable on any wallpaper.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(COLOR_CARD);
    painter.drawRoundedRect(GetCardRect(), CARD_RADIUS, CARD_RADIUS);
}

void CDlgIdleScreen::Refresh()
{
    m_strWallpaper = toQString(NS_IDLESCREEN::CIdleScreenController::GetInstance()->GetCurrentWallpaper());
    m_pHeader->Refresh();
    m_pClock->Refresh();
    RefreshSoftKeys();
    emit FrameChanged();
    UpdatePopupsSoon();
}

void CDlgIdleScreen::RefreshSoftKeys()
{
    InitSoftKeyData();
    for (int iKey = PHONE_KEY_SOFT1; iKey <= PHONE_KEY_SOFT4; ++iKey)
    {
        std::string strLabel;
        std::string strAction;
        bool bDefaultLabel = false;
        if (CommonUnits_GetProgramablekeyInfo(iKey, strLabel, strAction, bDefaultLabel))
            m_vecSoftKey[iKey - PHONE_KEY_SOFT1] =
                CSoftKeyBarData(bDefaultLabel ? Translate(strLabel) : toQString(strLabel), std::to_string(iKey));
    }
}

void CDlgIdleScreen::UpdatePopupsSoon()
{
    // From the event loop: the idle screen is often on top for only a moment, on the way to another one.
    const auto update = [] { CIdlePopups::Instance().Update(); };
    QMetaObject::invokeMethod(this, update, Qt::QueuedConnection);
}

QRect CDlgIdleScreen::GetCardRect() const
{
    const int nHeight = m_pLines->IsEmpty() ? CIdleClock::HEIGHT + 3 * CARD_GAP : PAGE_HEIGHT - 2 * CARD_GAP;
    return QRect((SCREEN_WIDTH - CARD_WIDTH) / 2, TITLE_HEIGHT + (PAGE_HEIGHT - nHeight) / 2, CARD_WIDTH, nHeight);
}
