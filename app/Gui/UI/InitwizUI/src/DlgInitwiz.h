#pragma once

#include "PageLooks.h"

#include <kva/Timer.h>
#include <viewcore/BaseDialog.h>

class CDlgZeroNetwork;
class CDlgZeroStatus;
class CRedirectorForm;

/// The one dialog of the setup. Each page fills it with a large text or with one of three forms.
class CDlgInitwiz : public CBaseDialog
{
    Q_OBJECT

public:
    CDlgInitwiz();

    void SetPageType(const std::string& strName);

    void Init() override;
    void Uninit() override;
    void OnReturnToIdle() override;
    void OnRecycle() override { StopRemain(); }
    bool OnAction(const QString& strAction) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* GetContent() const;
    void RefreshPage();
    void UpdateTitle();
    void SetSoftkeyData();
    void GoForward(const char* pszAction);

    void StartRemain();
    void StopRemain() { m_timerRemain.KillTimer(); }
    void ShowRemain();
    void OnRemainTimeOut();
    void DelayOperator();
    void OnDelayOperator();

    QLabel* const m_pText;
    CRedirectorForm* const m_pRedirector;
    CDlgZeroNetwork* const m_pNetwork;
    CDlgZeroStatus* const m_pStatus;

    const ZeroPageLook* m_pPage = &GetPageLook({});
    chThreadTimer m_timerRemain;
    chThreadTimer m_timerDelay;
    int m_nRemainSeconds = 0;
    /// Nobody has pressed a key yet, so perhaps nobody is there: the start page counts down.
    bool m_bFresh = true;
};
