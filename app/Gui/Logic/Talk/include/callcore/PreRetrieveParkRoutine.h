#pragma once

#include <callcore/DialRoutine.h>

/// The dial screen for the extension on which a call is parked. The code goes to the park service, which has the
/// server deliver the call.
class CPreRetrieveParkRoutine : public CDialRoutine
{
public:
    CPreRetrieveParkRoutine() : CDialRoutine(RS_RETRIEVE_PARK) {}

    void AfterRoutineCreate(void* pParam) override;
    void OnFocusEvent(bool bFocused) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;
    bool DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int iAccountID) override;
    void* GetDataToUI() override { return FillRecord(DIAL_TYPE_RETRIEVE_PARK); }
    SESSION_STATE GetHostSessionState() override { return SESSION_RETRIEVE_PARK; }

private:
    bool OnKeyPress(int iKey) override;
    /// Retrieves the call instead of placing one; false for an empty code. The channel keys, which the base class
    /// handles, still place an ordinary call.
    bool CallOut(const std::string& strCode);
};
