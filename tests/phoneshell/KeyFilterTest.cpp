/*
 * Sends keys and taps into a started phone and checks which stages see them, in which order and
 * how often. A key passes the registered hook procedures, the voice and talk logic calls, the
 * event filter of the dialog and at last the focused widget, and a stage that takes it keeps it
 * from the later ones. Each stage leaves its trace in a different place: the global vectors, the
 * spy's call list, or the dialog and its plain widget. Start has to run before the first key,
 * because it builds the dialog and registers WatchKeys. Time moves by Advance, so the limits for
 * bounces are tested to the exact step.
 */
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <board/BoardSimulator.h>
#include <keyfilter/KeyMap.h>
#include <mainframe/MainWnd.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/DialogFactory.h>
#include <windowmgr/UIManager.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

using namespace testing;

namespace
{

// Builds the text under which the spy lists a call, with the argument in decimal: 0x2000081 gives
// "voice_OnChannelKeyPress(33554561)", and the character '2' gives "(50)".
std::string Call(const char* pszName, int nArgument)
{
    return std::string(pszName) + "(" + std::to_string(nArgument) + ")";
}

/// Notes the keys that Qt delivers to it.
struct KeyWidget : QWidget
{
    using QWidget::QWidget;

    void keyPressEvent(QKeyEvent* pEvent) override { vecPresses.push_back(pEvent->key()); }

    std::vector<int> vecPresses;
};

/// Notes the keys that reach the screens, and takes the digit 9 for itself.
struct KeyDialog : CBaseDialog
{
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        // GetPressedKey gives 0 for an event that is not to be noted, so other events of the
        // watched objects pass without a trace.
        if (const int iKey = GetPressedKey(pEvent))
            vecPresses.push_back(iKey);
        // True ends Qt's delivery, so a 9 is noted here but never typed into the edit field.
        return GetPressedKey(pEvent) == '9';
    }

    QLineEdit edit{this};
    KeyWidget plain{this};
    std::vector<int> vecPresses;
};

// Hook procedures are plain functions without a context argument, so what they see has to be kept
// outside the fixture.
std::vector<std::pair<int, bool>> g_vecHooked;
std::vector<MOUSE_EVENT_TYPE> g_vecPointer;

// Returns false so that the key goes on to the later stages; true would take it.
bool WatchKeys(int iKey, bool bPressed)
{
    g_vecHooked.emplace_back(iKey, bPressed);
    return false;
}

// Removes itself while it is being called. The key counts as taken only if the removal found the
// procedure registered.
bool TakeOneKey(int, bool)
{
    return inputHook_UnRegisterKeyPadHookProc(TakeOneKey) == 1;
}

class KeyFilter : public PhoneFixture
{
protected:
    void Start()
    {
        // False lets keys go on to the dialog; a test that wants the logic to take them replaces
        // this again.
        Spy::Replace("talkLogic_OnKeyPress", [](int) { return false; });
        StartPhone();
        CDialogFactory::RegisterDialog("KeyDialog", []() -> CBaseDialog* { return new KeyDialog; });
        // The cast holds because the class name was registered just above with a factory that
        // makes a KeyDialog.
        m_pDialog = static_cast<KeyDialog*>(UIManager_CreatePrivateDlg("KeyDialog", ""));
        UIManager_UpdateWnd(m_pDialog);
        m_pDialog->edit.setFocus();
        inputHook_RegisterKeyPadHookProc(WatchKeys);
        // Cleared last, so that calls made while the phone starts do not show up in the exact
        // lists that the tests compare.
        ClearRecords();
        Spy::Clear();
    }

    /// As the window system delivers a key of the keypad.
    void Keypad(int iUiKey, bool bDown, bool bAutoRepeat = false)
    {
        QKeyEvent event(bDown ? QEvent::KeyPress : QEvent::KeyRelease, iUiKey, Qt::NoModifier, {}, bAutoRepeat);
        // Delivery is finished when sendEvent returns, so the event may live on the stack.
        QApplication::sendEvent(GetMainWndInstance()->windowHandle(), &event);
        Pump();
    }

    KeyDialog* m_pDialog = nullptr;
};

TEST_F(KeyFilter, LiftingTheHandsetPassesEveryStageOnce)
{
    Start();
    // A release of the hook key means lifted, yet it arrives at every later stage as a press.
    Keypad(UI_KEY_HOOK, false);

    EXPECT_THAT(Spy::Calls(),
                ElementsAre("backlight_Reset()", "ActionUR_SendUrl(5)", Call("voice_OnChannelKeyPress", 0x2000081),
                            Call("talkLogic_OnKeyPress", 0x2000081)));
    EXPECT_THAT(g_vecHooked, ElementsAre(Pair(0x2000081, true)));
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre(0x2000081));
}

TEST_F(KeyFilter, PuttingTheHandsetDownCountsOnceItHasSettled)
{
    Start();
    Keypad(UI_KEY_HOOK, true); // it was down already
    Advance(100);
    Keypad(UI_KEY_HOOK, false);

    // Down for 79 only: it leaves neither an on-hook key nor a second off-hook key.
    Keypad(UI_KEY_HOOK, true); // a bounce that ends lifted
    Advance(79);
    Keypad(UI_KEY_HOOK, false);
    Advance(500);

    // The time to settle is 80 and starts again at each contact. Here the contacts come at 0 and
    // 100, so nothing has arrived at 179, and the key comes at 180.
    Keypad(UI_KEY_HOOK, true); // bounces that end down
    Advance(50);
    Keypad(UI_KEY_HOOK, false);
    Advance(50);
    Keypad(UI_KEY_HOOK, true);
    Advance(79);
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre(PHONE_KEY_OFF_HOOK));

    Advance(1);
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre(PHONE_KEY_OFF_HOOK, PHONE_KEY_ON_HOOK));
    Advance(500);
    EXPECT_THAT(Spy::Calls("ActionUR_SendUrl"), ElementsAre("ActionUR_SendUrl(5)", "ActionUR_SendUrl(6)"));
}

TEST_F(KeyFilter, AChatteringHandsFreeKeyCountsOnce)
{
    Start();
    // The pause is measured from the previous press, whether that counted or not. The presses fall
    // at 0, 150, 300, 500, 701 and 902: the one at 300 is dropped although the last counted press
    // is 300 back, and the one at 701 counts because 201 have passed since 500.
    const std::pair<int, size_t> arrPauseAndTotal[] = {{0, 1}, {150, 1}, {150, 1}, {200, 1}, {201, 2}, {201, 3}};
    for (const auto& [nPause, uTotal] : arrPauseAndTotal)
    {
        Advance(nPause);
        SendKey(PHONE_KEY_HANDFREE, true);
        SendKey(PHONE_KEY_HANDFREE, false);
        EXPECT_EQ(m_pDialog->vecPresses.size(), uTotal) << "after " << nPause;
    }
    // Releases are not filtered: all six reach the hook procedures, also those whose press was
    // dropped.
    EXPECT_THAT(g_vecHooked, Contains(Pair(PHONE_KEY_HANDFREE, false)).Times(6));
}

TEST_F(KeyFilter, TheDialogComesBeforeItsFieldAndTheLogicBeforeBoth)
{
    Start();
    PressKeys("192");
    Press(PHONE_KEY_DELETE);
    PressKeys("3");
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre('1', '9', '2', PHONE_KEY_DELETE, '3'));

    Spy::Replace("talkLogic_OnKeyPress", [](int) { return true; });
    PressKeys("4");
    // The dialog took the 9, so the field held "12", then "1" after the delete and "13" after the
    // 3. The 4 is missing because the logic took it.
    EXPECT_EQ(m_pDialog->edit.text().toStdString(), "13");
}

TEST_F(KeyFilter, AHookProcedureMayTakeAKeyAndRemoveItself)
{
    Start();
    EXPECT_EQ(inputHook_RegisterKeyPadHookProc(nullptr), 0);
    EXPECT_EQ(inputHook_RegisterKeyPadHookProc(TakeOneKey), 0);
    // The result 1 marks a procedure that is already registered. No second entry is made, or the 2
    // below would be taken as well.
    EXPECT_EQ(inputHook_RegisterKeyPadHookProc(TakeOneKey), 1);

    PressKeys("12");
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre('2'));
    EXPECT_THAT(Spy::Calls("voice_"), ElementsAre(Call("voice_OnChannelKeyPress", '2')));
    EXPECT_EQ(inputHook_UnRegisterKeyPadHookProc(TakeOneKey), 0);
}

TEST_F(KeyFilter, LogsNeitherCharactersNorRepeats)
{
    Start();
    Keypad('7', true);
    Keypad('7', true, true);
    Keypad(PHONE_KEY_MUTE, false);

    // Three events give two lines, since the repeat is left out. The digit is logged as 0 and the
    // mute key with its code, while the field still gets both sevens.
    EXPECT_EQ(Log().Count("Global Key"), 2u);
    EXPECT_TRUE(Log().Contains("Global Key Down:(0)"));
    EXPECT_TRUE(Log().Contains("Global Key Up:(1000036)"));
    EXPECT_EQ(m_pDialog->edit.text().toStdString(), "77");
}

TEST_F(KeyFilter, SwitchesArriveAsPressesAndF13AsItself)
{
    Start();
    Keypad(UI_KEY_F12, true);
    Keypad(UI_KEY_F12, false);
    Keypad(UI_KEY_F13, true);
    SendKey(PHONE_KEY_F12_RELEASED, true);
    // Both edges of UI_KEY_F12 arrive as presses with a code each, whereas PHONE_KEY_F12_RELEASED
    // given to SendKey arrives as the off-hook key.
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre(0x2000083, 0x2000082, 0x100003c, PHONE_KEY_OFF_HOOK));
}

TEST_F(KeyFilter, TheCameraModelHasItsOwnMap)
{
    // Starts from the current inputs so that only the model changes, and does so before Start so
    // that the phone comes up as that model.
    BoardSimulator::Inputs inputs = BoardSimulator::GetInputs();
    inputs.nPhoneType = 23;
    inputs.nSpecialId = 10;
    BoardSimulator::SetInputs(inputs);
    Start();

    Keypad(UI_KEY_F13, true);
    EXPECT_THAT(g_vecHooked, ElementsAre(Pair(0x1000034, true)));
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre(0x1000034));

    // The dialog hears of the phone key, while a widget that is no field gets the key as the keypad sent it.
    m_pDialog->plain.setFocusPolicy(Qt::StrongFocus);
    m_pDialog->plain.setFocus();
    Keypad(UI_KEY_F13, true);
    EXPECT_THAT(m_pDialog->vecPresses, ElementsAre(0x1000034, 0x1000034));
    EXPECT_THAT(m_pDialog->plain.vecPresses, ElementsAre(UI_KEY_F13));
}

TEST_F(KeyFilter, TheTwoHooksAreSwitchedApart)
{
    Start();
    inputHook_RegisterMouseHookProc([](MOUSE_EVENT_TYPE eType, int, int) {
        g_vecPointer.push_back(eType);
        return true;
    });

    inputHook_DisableHook(HOOK_KEYPAD);
    PressKeys("1");
    Tap(300, 150);
    EXPECT_THAT(g_vecHooked, IsEmpty());
    EXPECT_THAT(g_vecPointer, ElementsAre(MOUSE_EVENT_PRESS, MOUSE_EVENT_RELEASE));
    // The tap accounts for the one reset, so a key whose hook is off does not reset the backlight.
    EXPECT_THAT(Spy::Calls("backlight_Reset"), SizeIs(1));

    inputHook_DisableHook(HOOK_MOUSE);
    inputHook_EnableHook(HOOK_KEYPAD);
    PressKeys("1");
    Tap(300, 150);
    // Two entries are the press and the release of the one key; the second tap adds nothing to the
    // pointer list.
    EXPECT_THAT(g_vecHooked, SizeIs(2));
    EXPECT_THAT(g_vecPointer, SizeIs(2));
}

TEST_F(KeyFilter, PointerProceduresSeePressesWithoutAMainWindowButNoDoubleClicks)
{
    Start();
    inputHook_RegisterMouseHookProc([](MOUSE_EVENT_TYPE eType, int, int) {
        g_vecPointer.push_back(eType);
        return true;
    });

    QWindow* pWindow = GetMainWndInstance()->windowHandle();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(300, 150), pWindow->mapToGlobal(QPointF(300, 150)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWindow, &doubleClick);
    EXPECT_THAT(g_vecPointer, IsEmpty());

    UIManager_SetMainWnd(nullptr);
    Tap(300, 150);
    // Put back before the checks, so that the rest of the test and its end find a main window
    // again.
    UIManager_SetMainWnd(GetMainWndInstance());
    EXPECT_THAT(g_vecPointer, ElementsAre(MOUSE_EVENT_PRESS, MOUSE_EVENT_RELEASE));
    EXPECT_THAT(Spy::Calls("backlight_Reset"), SizeIs(1));
}

} // namespace
