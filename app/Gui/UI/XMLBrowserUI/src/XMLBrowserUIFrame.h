#pragma once

#include "region/UIRegionBase.h"

#include <kva/Timer.h>

/// Shows one page, in the region that fits its type, and turns what happens there into actions of the logic.
class CXMLBrowserUIFrame : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

    /// Safe from inside the old region's own handlers, as it is deleted later.
    void UpdateUI(const XMLLogicToUIData& page);
    void StopTimer() { m_timerQuit.KillTimer(); }

    /// Empty without a page.
    SoftkeySet GetCurrentUISoftkey() const;
    void OnSoftkeyBtnClick(const SoftkeyParam& softkey);
    bool MyKeypadHook(int iKey, bool bPressed);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void ChangeSoftkey();
    /// The page's time has passed without a key or a touch.
    void QuitFrame();

private:
    /// Null for a page that is never shown.
    static CUIRegionBase* CreateUIByType(XML_ELEMENT_TYPE eType);
    void ClearData();
    void OnRegionAction(REGION_ACTION_TYPE eAction);
    void OnEditSoftkey(XB_SOFTKEY_TYPE eType);
    void ReSetTimer(int nSeconds);
    void RestartTimer();

    CUIRegionBase* m_pRegion = nullptr;
    int m_nQuitSeconds = 0; ///< 0 for never
    chThreadTimer m_timerQuit;
};
