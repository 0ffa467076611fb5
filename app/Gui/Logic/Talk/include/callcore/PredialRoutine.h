#pragma once

#include <callcore/DialRoutine.h>

/// Notification: a complete provisioning code has been typed, and the screens are to follow it up.
inline constexpr unsigned TALK_NOTIFY_AUTOP_CODE = 2524;

/// The dial screen that a digit opens on the idle phone. It dials by itself only when the settings say so, and it
/// catches the phone's own service codes, which are never called.
class CPredialRoutine : public CDialRoutine
{
public:
    CPredialRoutine() : CDialRoutine(RS_PREDIAL) {}

    /// Takes a pointer to the int code of the opening key, or null.
    void AfterRoutineCreate(void* pParam) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    void* GetDataToUI() override;
    SESSION_STATE GetHostSessionState() override { return SESSION_PREDIAL; }

    /// Whether the text is, or begins, the code of the factory test.
    static bool IsTestModePrefix(const std::string& strText);
    /// The same for any service code. These work without an account or a network.
    static bool IsServiceCodePrefix(const std::string& strText);

private:
    bool OnKeyPress(int iKey) override;
    bool OnTextChange(const char* pszText) override;
    void PreOnPhoneKeyPress() override { SetAutoDialAndQuitTimer(); }
    void SetAutoDialAndQuitTimer() override;
    void EnterTestMode();

    int m_iFirstKey = -1;
    CCallTimer m_timerFirstKeyTone;
};
