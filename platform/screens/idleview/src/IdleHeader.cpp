#include "IdleHeader.h"

#include "StatusItems.h"

#include <lines/AccountManager.h>
#include <pixcache/PxCache.h>
#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/ThemeManager.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

namespace
{

constexpr int ICON_SIZE = 24;
constexpr int ICON_GAP = 4;
constexpr int MAX_STATUS_ICONS = 8;

struct StatusLook
{
    int nId;
    const char* pszImage;
    const char* pszName;
    bool bCounted;
};

constexpr StatusLook STATUS_LOOKS[] = {
    {PS_DND, "dnd", "DND", false},
    {PS_AUTO_ANSWER, "auto_answer", "Auto Answer", false},
    {PS_FORWARD, "forward", "Forward", false},
    {PS_KEYPAD_LOCKED, "locked", "Locked", false},
    {PS_RING_SILENT, "silent", "Silent", false},
    {PS_VPN, "vpn", "VPN", false},
    {PS_NETWORK_UNAVAILABLE, "network", "No Network", false},
    {PS_MISSED_CALLS, "missed_calls", "Missed Calls", true},
    {PS_VOICE_MAIL, "voice_mail", "Voice Mail", true},
    {PS_TEXT_MESSAGES, "text_messages", "Text Messages", true},
    {PS_FORWARDED_CALLS, "forwarded_calls", "Forwarded Calls", true},
    {PS_HEADSET, "headset", "Headset", false},
    {PS_REMOTE_PHONEBOOK_FAILED, "warning", "Phone Book Failed", false},
    {PS_BLUETOOTH_ON, "bluetooth", "Bluetooth", false},
    {PS_BLUETOOTH_CONNECTED, "bluetooth_connected", "Bluetooth Connected", false},
};

void SetIcon(QLabel* pLabel, const char* pszImage, const char* pszName)
{
    const std::string strPath = GetThemeManager()->GetImagePath(std::string("common/status/") + pszImage + ".png");
    pLabel->setPixmap(myPxCache::GetImage(toQString(strPath)));
    pLabel->setAccessibleName(pszName);
}

} // namespace

CIdleHeader::CIdleHeader(QWidget* pParent)
    : QWidget(pParent), m_pAccountIcon(new QLabel(this)), m_pAccount(new CTextLabel(this, FONT_LARGE))
{
    setGeometry(0, 0, SCREEN_WIDTH, TITLE_HEIGHT);
    SetWgtBackground(this, COLOR_BAR);
    SetWgtFontColor(this, FONT_COLOR_LABEL, COLOR_TEXT_INVERSE);
    m_pAccountIcon->setGeometry(PAGE_MARGIN, 0, ICON_SIZE, TITLE_HEIGHT);
    m_pAccount->SetBold();
    for (int nSlot = 0; nSlot < MAX_STATUS_ICONS; ++nSlot)
        m_vecSlots.push_back({new QLabel(this), new CTextLabel(this, FONT_SMALL)});
}

void CIdleHeader::Refresh()
{
    RefreshAccount(RefreshStatusIcons());
}

int CIdleHeader::RefreshStatusIcons()
{
    for (const Slot& slot : m_vecSlots)
    {
        slot.pIcon->hide();
        slot.pCount->hide();
    }

    int x = width() - PAGE_MARGIN + ICON_GAP;
    auto itSlot = m_vecSlots.begin();
    for (const PhoneStateData& item : ReadStatusItems())
    {
        const auto* pLook = std::find_if(std::begin(STATUS_LOOKS), std::end(STATUS_LOOKS),
                                         [&](const StatusLook& look) { return look.nId == item.nId; });
        if (pLook == std::end(STATUS_LOOKS) || itSlot == m_vecSlots.end())
            continue;

        const auto [pIcon, pCount] = *itSlot++;
        pCount->setText(pLook->bCounted ? toQString(item.strText) : QString());
        const int nCountWidth = pLook->bCounted ? pCount->fontMetrics().horizontalAdvance(pCount->text()) + 1 : 0;
        x -= ICON_SIZE + nCountWidth + ICON_GAP;

        SetIcon(pIcon, pLook->pszImage, pLook->pszName);
        pIcon->setGeometry(x, 0, ICON_SIZE, height());
        pCount->setGeometry(x + ICON_SIZE, 0, nCountWidth, height());
        pIcon->show();
        pCount->show();
    }
    return x;
}

void CIdleHeader::RefreshAccount(int nRight)
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetDefaultAccount();
    const LINE_STATE eState = pAccount != nullptr ? pAccount->GetAccountState() : LS_DISABLED;
    if (IsRegisteredState(eState))
        SetIcon(m_pAccountIcon, "registered", "Registered");
    else if (eState == LS_REGISTERING || eState == LS_REREGISTERING)
        SetIcon(m_pAccountIcon, "registering", "Registering");
    else
        SetIcon(m_pAccountIcon, "unregistered", "Not Registered");

    const std::string strLabel = eState != LS_DISABLED ? pAccount->GetLabel() : "";
    m_pAccount->setText(strLabel.empty() ? Translate("No Service") : toQString(strLabel));

    const int nLeft = m_pAccountIcon->geometry().right() + 2 * ICON_GAP;
    m_pAccount->setGeometry(nLeft, 0, std::max(0, nRight - nLeft - ICON_GAP), height());
}
