#pragma once

#include <audiopath/VoiceTypes.h>
#include <callcore/BaseRoutine.h>
#include <callcore/RoutineData.h>

/// Collects a number before any call exists.
///
/// The screen owns the input field and reports its text. The number is dialled on request, by the send key, by a
/// dial-now rule or after the inter-digit time; an empty screen dials the hotline, and an idle one closes itself.
class CDialRoutine : public CBaseRoutine
{
public:
    CDialRoutine() : CDialRoutine(RS_DIALING) {}

    /// Takes the number to begin with as C text, or null.
    void AfterRoutineCreate(void* pParam) override;
    void BeforeRoutineDestroy(bool bSessionGoesOn) override;
    void BeforeExit() override;
    void DestroyCallInfo() override { ReleaseLineAndCallInfo(); }

    void OnFocusEvent(bool bFocused) override;
    void RefreshRoutine() override { PlayDialTone(); }
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;
    bool ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    bool ProcessBeforeCallOut(const std::string&, CAccount*) override { return true; }
    bool DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int iAccountID) override;
    void* GetDataToUI() override;
    SESSION_STATE GetHostSessionState() override { return SESSION_DIALING; }
    bool CanBeSetAsNoFocused() override { return false; }

    /// False only for an empty number. A locked keypad lets none but emergency numbers through.
    bool CallOut(const std::string& strNumber, const std::string& strName = {});
    /// Shows the last number in place of a different one, or else calls it. False when there is none.
    bool Redial();
    /// Moves the leg to another account and dials what has been typed.
    void ChangeAccount(int iAccountID);
    void CallOutByAnotherAccount(int iAccountID) { ChangeAccount(iAccountID); }

    void SetDialedNumber(const std::string& strNumber);
    const std::string& GetDialedNumber() const { return m_strNumber; }
    /// Whether the key sounds a key tone on this screen.
    bool IsPlayKeyDTMF(int iKey) const;
    /// Breaks into the dial tone with a message alert. TONE_ANY picks one by what the account has unread.
    void SetMSGTone(TONE_TYPE eTone);

protected:
    explicit CDialRoutine(ROUTINE_STATE eState) : CBaseRoutine(eState) {}

    virtual bool OnKeyPress(int iKey);
    virtual bool OnTextChange(const char* pszText);
    virtual void PreOnPhoneKeyPress();
    virtual void SetAutoDialAndQuitTimer();

    void StoreNumber(const void* pszNumber);
    /// Takes the number from the screen's input field; false when that is empty.
    bool ReadInput();
    bool IsSendDigitKey(int iKey) const;
    DataDial* FillRecord(DIAL_TYPE eType);

    /// Seizes the account's shared line when it has one. False when the leg is about to fail for want of it.
    bool CheckBLA();
    void PlayDialTone();
    void SetAutoDial(bool bDialNow);
    void CancelAutoDial() { m_timerAutoDial.Cancel(); }
    void SetAutoQuit();
    void CancelAutoQuit() { m_timerAutoQuit.Cancel(); }
    /// True when a dial-now rule matches, in which case the call is about to go out.
    bool DialNow();

    std::string m_strNumber;
    bool m_bSeizeBeforeCall = true; ///< Cleared once the server has granted the shared line.
    CCallTimer m_timerAutoQuit;
    CCallTimer m_timerAutoDial;
    CCallTimer m_timerDialNowCheck;
    CCallTimer m_timerDialTone;

private:
    bool IsNeedToPlayDialTone() const;
    static void StopDialTone();
    void CancelMSGTone();
    void PlaySoftkeyDTMF(int iKey, const std::string& strLabel);
    bool IsHotLineDue() const;
    void SetHotLine();
    void CancelHotLine() { m_timerHotLine.Cancel(); }
    void DialNowDelay();
    void SetPickupDialAfterCreate();
    void MoveToAccount(int iAccountID);

    void DialTarget(const DataUI2Logic& action);
    bool OnDirectedPickup(const DataUI2Logic& action);
    bool OnGroupPickup();
    void OnInputState(bool bActive);
    void RetrieveOwnPark();
    void CallVoiceMail();
    bool OnTextAction(const DataUI2Logic& action);
    void ReopenOnLine(CDssKey* pLineKey);
    bool CallConferenceKey(CDssKey* pKey);
    void CallKey(CDssKey* pKey, const std::string& strNumber);

    DataDial m_data;
    bool m_bPickupDial = false;
    CCallTimer m_timerHotLine;
    CCallTimer m_timerMessageTone;
};
