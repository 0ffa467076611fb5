#pragma once

#include <idleview/CustomNotify.h>
#include <kvamsg/KvaMsgHandler.h>
#include <viewcore/BaseDialog.h>

class CIdleClock;
class CIdleHeader;
class CNotifyLines;

/// The screen at the bottom of the stack. Its keys do what they are programmed for, and the dial pad starts a call.
class CDlgIdleScreen : public CBaseDialog
{
    Q_OBJECT

public:
    CDlgIdleScreen();

    void SetXmlLines(std::vector<CustomNotify> vecLines);

    void Init() override { Refresh(); }
    void SetData(void*) override { Refresh(); }
    void OnFocusChanged(bool bFocus) override;
    bool IsShowTitle() override { return false; }
    bool IsShowDsskey() override { return true; }
    bool IsShowVolumeBar() override { return true; }
    QString GetCustomPicPath() override { return m_strWallpaper; }
    /// An emergency number can always be dialled.
    bool AllowKeyPadEventOnKeyLock(int iKey, bool) override { return IsDialPadKey(iKey); }
    bool OnAction(const QString& strAction) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Refresh();
    void RefreshSoftKeys();
    void UpdatePopupsSoon();
    QRect GetCardRect() const;

    CIdleHeader* const m_pHeader;
    CIdleClock* const m_pClock;
    CNotifyLines* const m_pLines;
    QString m_strWallpaper;
    std::vector<CMsgSubscription> m_vecSubscriptions;
};
