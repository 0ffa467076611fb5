#pragma once

#include <mainframe/Screen.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <testsupport/RuntimeFixture.h>

#include <deque>

class CPhoneShell;

/// The whole phone in the test's process, started as `phoneapp` starts it, on a screen that nobody sees.
///
/// Write files and settings first, then call `StartPhone`. Unless told otherwise the phone opens on the idle screen.
/// Every operation here pumps, so its effects are complete when it returns.
class PhoneFixture : public RuntimeFixture
{
public:
    static constexpr char SIP_SERVER[] = "sip.example.com";

    PhoneFixture();
    ~PhoneFixture() override;

    /// Before the start: configures an account, which `StartPhone` then reports as registered.
    void AddAccount(int nAccountId, const std::string& strUser, const std::string& strServer = SIP_SERVER);
    /// What the SIP stack broadcasts; `nState` is a LINE_STATE.
    void ReportLineState(int nAccountId, int nState);

    /// Once in a process. The default command line keeps every log line coming.
    void StartPhone(std::vector<std::string> vecArguments = {"--log-level", "7"});
    /// The shut-down of `phoneapp`. It happens by itself at the end of the test.
    void StopPhone();

    /// Presses and releases a phone key. PHONE_KEY_ON_HOOK and PHONE_KEY_HANDFREE also advance the clock, by the 80 ms
    /// after and the 201 ms before in which the key filter would take them for a bounce.
    void Press(int iKey);
    /// Half a key stroke, with no regard for bouncing.
    void SendKey(int iKey, bool bPressed);
    /// Presses the dial-pad keys of a text such as "1002#".
    void PressKeys(std::string_view keys);
    /// Presses the soft key with this label, through "More" if need be. The test fails when there is none.
    void PressSoftKey(const std::string& strLabel);
    /// Presses Down until the list row or form row with this text is current. The test fails when there is none.
    void MoveTo(const std::string& strRow);
    /// Moves to a row and presses OK.
    void Open(const std::string& strRow);
    /// Replaces the text of the focused field, bypassing the input method.
    void Enter(const std::string& strText);
    /// Presses Right until the focused selector shows this text.
    void Choose(const std::string& strChoice);
    /// Touches the screen.
    void Tap(int x, int y);

    ScreenDescription Screen();
    std::string TopDialog() { return Screen().strClass; }
    std::vector<std::string> Texts() { return Screen().vecTexts; }
    std::vector<std::string> SoftKeys() { return Screen().vecSoftKeys; }
    /// Of the front message box; empty when there is none.
    std::string BoxText() { return Screen().strBoxText; }
    /// Saves <name>.png in the folder that $PHONE_SHOTS names, and without that variable only draws the screen.
    void Shot(const std::string& strName);

    /// The texts of all message boxes so far, oldest first.
    const std::vector<std::string>& BoxesShown() const { return m_vecBoxesShown; }
    /// `MsgBox_PopupMessageBox` does not return while its box is open, so the answer has to be left here beforehand: it
    /// runs while the next such box is up. Without one a timed box times out at once, and any other gets the time to
    /// be removed by the phone.
    void WhileBoxBlocks(std::function<void()> fnAnswer) { m_queAnswers.push_back(std::move(fnAnswer)); }

protected:
    void TearDown() override { StopPhone(); }
    void PumpOuterLoop() override;

private:
    void OnBoxesChanged();
    void ServeBlockingBox();

    std::vector<std::string> m_vecArguments;
    std::vector<char*> m_vecArgv;
    std::unique_ptr<CPhoneShell> m_pShell;
    std::vector<int> m_vecAccounts;
    std::vector<std::string> m_vecBoxesShown;
    std::deque<std::function<void()>> m_queAnswers;
    int m_nNewestBox = 0;
    int m_nServedLoopLevel = 0;
};
