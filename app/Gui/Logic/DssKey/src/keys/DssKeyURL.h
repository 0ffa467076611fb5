#pragma once

#include <keypanel/DssKey.h>
#include <kva/Timer.h>
#include <workers/TaskActionCallbackBase.h>

/// Requests its URL, and for five seconds shows whether the server answered "OK" or "NOK"; a check that cannot start
/// shows as failed. It takes no press while it shows an answer. An answer that comes after the key has gone is dropped.
class CDssKeyURL final : public CDssKey, public NS_TA::CTaskActionCallbackBase
{
public:
    CDssKeyURL() : CDssKey(DT_URL, "URL") {}

    bool OnKeyPress() override;
    bool OnTimer(uintptr_t uTimerId) override;
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

private:
    void ShowResult(NS_TA::TaskActionErrorType eResult);
    void ShowAnswer(const char* pszText, DSS_KEY_COLOR_TYPE eColor);
    void EndAnswer();

    chScopedTimer m_timerAnswer;
    chScopedTimer m_timerAlternate; ///< An unclear answer alternates between the two colours.
    bool m_bRedShown = false;
};
