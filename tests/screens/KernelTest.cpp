/*
 * Checks the window kernel beneath the screens: which dialog is on top, how it is sized, and where
 * keys, boxes and texts go. A probe dialog registered with the factory writes its events to a
 * shared trace, so tests can compare the order in which the window manager calls it. Closed
 * dialogs are deleted later, so a test pumps events before it looks for their end. For a box that
 * blocks, a test hands over its action first, and that action runs while the popup call waits.
 */
#include <phonesupport/PhoneFixture.h>

#include <ime/Ime.h>
#include <mainframe/MainWnd.h>
#include <padlock/KeyGuard.h>
#include <pixcache/PxCache.h>
#include <viewcore/BaseSubPage.h>
#include <viewcore/DialogFactory.h>
#include <viewcore/LanguageHelper.h>
#include <viewcore/MessageBox.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ScrollPage.h>
#include <viewcore/ShownText.h>
#include <viewcore/WidgetStyle.h>
#include <windowmgr/UIManager.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

using namespace testing;

namespace
{

// Kept outside the dialogs, since the last entry of each comes from its destructor.
std::vector<std::string> g_vecTrace;

class ProbeDialog : public CBaseDialog
{
    Q_OBJECT

public:
    using CBaseDialog::m_nWindowType;
    using CBaseDialog::m_strTitle;
    using CBaseDialog::m_vecSoftKey;

    ~ProbeDialog() override { Trace("deleted"); }
    void Init() override { Trace("Init"); }
    void Uninit() override { Trace("Uninit"); }
    void OnReturnToIdle() override
    {
        Trace("OnReturnToIdle");
        // Asks for the idle screen again in the middle of a return, so the tests also cover a
        // nested call.
        UIManager_ReturnToIdle(false);
    }
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        // Zero stands for no key press, so the last real key is kept; returning false lets the
        // event travel on.
        if (GetPressedKey(pEvent) != 0)
            iLastKey = GetPressedKey(pEvent);
        return false;
    }

    int iLastKey = 0;

public slots:
    void OnSoftKeyAction(qSoftButton* pButton) { Trace(pButton->GetAction().toStdString()); }

private:
    void Trace(const std::string& strEvent) { g_vecTrace.push_back(m_strTitle + " " + strEvent); }
};

struct ProbeSubPage : CDlgBaseSubPage
{
    explicit ProbeSubPage(QWidget* pParent) : CDlgBaseSubPage(pParent)
    {
        qInstallIME(pEdit, "123");
        m_vecWidgetPair = {{"Mode", new QLabel("DHCP", this)}, {"VID", pEdit}};
        AddWidget(m_vecWidgetPair, true, true);
    }

    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }

    QLineEdit* pEdit = new QLineEdit(this);
};

class Kernel : public PhoneFixture
{
protected:
    void SetUp() override
    {
        StartPhone();
        CDialogFactory::RegisterDialog("Probe", []() -> CBaseDialog* { return new ProbeDialog; });
    }

    static ProbeDialog* Show(const std::string& strName, WINDOW_TYPE eType = WND_TYPE_PAGE)
    {
        // The cast holds because "Probe" is registered with a function that creates a ProbeDialog.
        // Title and type must be set before UIManager_UpdateWnd, as the type decides the dialog's
        // room.
        auto* pDialog = static_cast<ProbeDialog*>(UIManager_CreatePrivateDlg("Probe", strName));
        pDialog->m_strTitle = strName;
        pDialog->m_nWindowType = eType;
        UIManager_UpdateWnd(pDialog);
        return pDialog;
    }
};

TEST_F(Kernel, ReturningToIdleClosesPagesWithoutShowingThemAndSparesCalls)
{
    Show("menu");
    Show("call", WND_TYPE_TALK);
    Show("page");
    g_vecTrace.clear();

    // The stack is menu, call, page. The page closes, the call comes up through Init and stays,
    // and the menu beneath it goes without an Init, so it is never shown.
    UIManager_ReturnToIdle(false);
    EXPECT_THAT(g_vecTrace, ElementsAre("page OnReturnToIdle", "page Uninit", "call Init", "menu OnReturnToIdle"));
    EXPECT_TRUE(UIManager_IsInTalk());
    EXPECT_EQ(UIManager_GetPrivateDlg("menu"), nullptr);
    Pump();
    EXPECT_THAT(g_vecTrace, IsSupersetOf({"page deleted", "menu deleted"}));

    // Raising the idle screen does not get past a call; the return with true does.
    UIManager_UpdateWnd(UIManager_GetPrivateDlg("CDlgIdleScreen"));
    EXPECT_TRUE(UIManager_IsInTalk());
    UIManager_ReturnToIdle(true);
    EXPECT_TRUE(UIManager_IsInIdle());
    EXPECT_EQ(UIManager_CreatePrivateDlg("NoSuchClass", ""), nullptr);
}

TEST_F(Kernel, TheWindowTypeDecidesTheRoomOfADialog)
{
    // The room starts at 34, below the title, and is 198 high; the browser takes the title's part
    // as well, 34 + 198 = 232.
    EXPECT_EQ(Show("setup", WND_TYPE_ZERO)->geometry(), QRect(0, 34, 480, 198));
    EXPECT_TRUE(LogicUIManager_IsTopWndZero());
    EXPECT_EQ(Show("browser", WND_TYPE_XML_BROWSER)->geometry(), QRect(0, 0, 480, 232));
    EXPECT_TRUE(LogicUIManager_IsTopWndXMLBrowser());
}

TEST_F(Kernel, SoftKeysBeyondFourArePagedAndCallTheirSlot)
{
    ProbeDialog* pDialog = Show("bar");
    for (const std::string strName : {"a", "b", "c", "d", "e"})
    {
        CSoftKeyBarData& key = pDialog->m_vecSoftKey.emplace_back(toQString(strName), "13_" + strName);
        key.m_pReceiver = pDialog;
        // The leading 1 is what Qt's SLOT macro puts before a signature; the rest must match the
        // slot of ProbeDialog, or the connection fails at run time.
        key.m_strSoftkeySlot = "1OnSoftKeyAction(qSoftButton*)";
    }
    emit pDialog->FrameChanged();

    // With more than four keys the last place goes to More, so a page holds three: a, b, c and
    // then d, e and a blank.
    EXPECT_THAT(SoftKeys(), ElementsAre("a", "b", "c", "More"));
    PressSoftKey("e");
    EXPECT_THAT(SoftKeys(), ElementsAre("d", "e", "", "More"));
    EXPECT_EQ(g_vecTrace.back(), "bar 13_e");
}

TEST_F(Kernel, ABlockingBoxReportsHowItEnded)
{
    // Both ways to cancel give 2, removal by code or by a call page coming up gives 0, and running
    // out of the 3000 ms gives 3.
    const std::pair<std::function<void()>, int> CASES[] = {
        {[this] { PressSoftKey("Cancel"); }, 2},  {[this] { Press(PHONE_KEY_CANCEL); }, 2},
        {[] { MsgBox_RemoveTopPopupBox(0); }, 0}, {[this] { Advance(3000); }, 3},
        {[] { Show("call", WND_TYPE_TALK); }, 0},
    };
    for (const auto& [fnAnswer, nResult] : CASES)
    {
        bool bGone = false;
        // Handed over first, because the popup call below does not return until the box has ended.
        WhileBoxBlocks([&, fnAnswer = fnAnswer] {
            fnAnswer();
            bGone = !Screen().bHasBox;
        });
        EXPECT_EQ(MsgBox_PopupMessageBox("Note", "Loading", POPUPBOX_CANCEL, 3000, "", ""), nResult);
        EXPECT_TRUE(bGone);
    }
}

TEST_F(Kernel, ADialogClosedUnderItsOwnBoxOutlivesTheWait)
{
    Show("page");
    WhileBoxBlocks([this] {
        // The page closes while the popup call opened over it still waits, so even this Pump must
        // not delete it; the Pump after the call does.
        UIManager_ReturnToIdle(false);
        Pump();
    });
    EXPECT_EQ(MsgBox_PopupMessageBox("Note", "Wait"), POPUPBOX_RESULT_REMOVED);
    EXPECT_THAT(g_vecTrace, Not(Contains("page deleted")));
    Pump();
    EXPECT_THAT(g_vecTrace, Contains("page deleted"));
}

TEST_F(Kernel, ABoxHoldsBackEveryKeyButThoseOfTheAudioPath)
{
    const ProbeDialog* pDialog = Show("call", WND_TYPE_TALK);
    MsgBox_Confirm("Sure?", [] {});
    PressKeys("1");
    Press(PHONE_KEY_SOFT2);
    EXPECT_EQ(pDialog->iLastKey, 0);
    Press(PHONE_KEY_MUTE);
    EXPECT_EQ(pDialog->iLastKey, PHONE_KEY_MUTE);
    EXPECT_EQ(BoxText(), "Sure?");
}

TEST_F(Kernel, TheDialPadTypesInEachInputMethod)
{
    auto* pEdit = new QLineEdit(Show("edit"));
    pEdit->setMaxLength(4);
    pEdit->show();
    pEdit->setFocus();

    // A blank is a pause of a second.
    const char* const CASES[][3] = {{"abc", "44 444", "hi"},      {"ABC", "22222", "A"},
                                    {"2aB", "2 22 22222", "2aA"}, {"123_Dial", "**#1", "**#1"},
                                    {"abc", "2345666", "adgj"},   {"abc", "2345 55", "adgj"}};
    // Quick presses step through a key's characters: with ABC, 22222 runs A, B, C, 2 and back to
    // A, and with 2aB the fifth press gives A after 2, a, b, c. Once four letters are in, 666 adds
    // nothing, and a late 55 leaves the j as it is.
    for (const auto& [pszMethod, pszKeys, pszText] : CASES)
    {
        pEdit->clear();
        qInstallIME(pEdit, pszMethod);
        for (const char chKey : std::string_view(pszKeys))
            chKey == ' ' ? Advance(1000) : Press(chKey);
        EXPECT_EQ(qReturnEdit(pEdit).toStdString(), pszText) << pszMethod << " " << pszKeys;
    }
}

TEST_F(Kernel, AHostCanTakeOverTheRowsOfAHiddenSubPage)
{
    ProbeDialog* pHost = Show("host");
    auto* pPage = new ProbeSubPage(pHost);
    EXPECT_THAT(Texts(), IsEmpty());

    auto* pFrame = new CFrameSetting(pHost, false, true);
    // The frame gets a pointer to the page's rows, so the page has to stay alive beside it.
    pFrame->SetContent(&pPage->m_vecWidgetPair, false, true);
    pFrame->show();
    EXPECT_THAT(Texts(), ElementsAre("Mode", "DHCP", "VID"));

    pFrame->SetCurrentIndex(1);
    PressKeys("42");
    // A later call on the page must not draw the lent rows back; the frame still shows 42.
    pPage->AddWidget({}, false, true);
    EXPECT_THAT(Texts(), ElementsAre("Mode", "DHCP", "VID", "42"));
}

TEST_F(Kernel, AScrollPageFollowsTheArrowsAndTheFocus)
{
    auto* pScroll = new CPemraScrollPage(Show("text"));
    pScroll->resize(480, 198);
    pScroll->SetChildPage(new QWidget, 1000, false);
    pScroll->AutoResizeByHeight(198, 20);
    pScroll->SetSingleStep(20);
    pScroll->show();
    Pump();

    for (const int iKey : {PHONE_KEY_UP, PHONE_KEY_RIGHT, PHONE_KEY_DOWN})
        EXPECT_TRUE(pScroll->ProcessPhonekey(iKey));
    EXPECT_EQ(pScroll->verticalScrollBar()->value(), 200);
    pScroll->OnChildPageFocusWgtChange(QRect(0, 600, 100, 30));
    // At 450 the view reaches to 648, so the focused part from 600 to 630 is in full sight.
    EXPECT_EQ(pScroll->verticalScrollBar()->value(), 450);
}

TEST_F(Kernel, ALanguageIsAFileOfItsFolderAndNothingElse)
{
    // Holds a display name, a commented line to be skipped and an entry whose carriage return must
    // not end up in the translation.
    Root().Write("/phone/resource/language/German.lang", "@name = Deutsch\n# Save = no\nSave = Speichern\r\n");
    Root().Write("/phone/resource/Other.lang", "Save = elsewhere\n");
    CLanguageHelper& helper = *GetLanguageHelper();

    EXPECT_TRUE(helper.InitializeLangHelper("German"));
    EXPECT_EQ(helper.TranslateText("Save").toStdString(), "Speichern");
    // That file exists, but outside the language folder. The refusal also drops German, so "Save"
    // comes back as it was asked for.
    EXPECT_FALSE(helper.InitializeLangHelper("../Other"));
    EXPECT_EQ(helper.TranslateText("Save").toStdString(), "Save");

    KVA_ArrayHelper::chObjArray<CLangInfo, true, 4> arrLanguages;
    ASSERT_TRUE(helper.GetAllLangInfo(arrLanguages));
    EXPECT_STREQ(arrLanguages[1].strDisplayName, "Deutsch");
}

using LockedPhone = PhoneFixture;

TEST_F(LockedPhone, ADoubleTapMeetsTheLockAsATapDoes)
{
    // Set before StartPhone, which Kernel's SetUp would already have called; hence the plain
    // fixture.
    configParser_SetConfigInt(cfg::LockEnable, 1);
    configParser_SetConfigInt(cfg::PhoneLock, KGT_ALL_KEYS);
    StartPhone();
    keyGuard_Lock(true);
    Pump();
    ASSERT_TRUE(keyGuard_IsLock());

    // Qt reports the second tap of a quick pair as a double click, which a widget takes for a press: here the first
    // line key's.
    QWindow* pWindow = GetMainWndInstance()->windowHandle();
    const QPointF point(LINE_KEY_WIDTH / 2, TITLE_HEIGHT + 20);
    for (const QEvent::Type eType : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    {
        // Qt reports the buttons held after the event, so a release names none.
        const Qt::MouseButtons held = eType == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(eType, point, pWindow->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &event);
    }
    Pump();
    EXPECT_EQ(Screen().strTitle, "Keypad Locked");
}

TEST_F(Kernel, EachLineOfAScreenTextCarriesItsKind)
{
    std::string strShown;
    WhileBoxBlocks([&] {
        strShown = Screen().ToText();
        MsgBox_RemoveTopPopupBox(0);
    });
    // The carriage return and the blank line vanish, and the title stands before the first line
    // alone.
    MsgBox_PopupMessageBox("Note", "Saved.\r\n\nRestart now?");
    EXPECT_THAT(strShown, HasSubstr("\nbox: Note: Saved.\nbox: Restart now?\n"));

    ScreenDescription screen;
    screen.strClass = "CDlgProbe";
    screen.strTitle = "Two\nlines";
    // Empty texts and a closing line break give no line of their own.
    screen.vecTexts = {"Ida\nOffice", "", "\n", "5550144\n"};
    screen.vecSoftKeys = {"OK"};
    EXPECT_EQ(screen.ToText(),
              "CDlgProbe\ntitle: Two\ntitle: lines\ntext: Ida\ntext: Office\ntext: 5550144\nsoft keys: [OK]\n");
}

/// The bytes of a picture of that size in that format.
QByteArray Picture(const QSize& size, const char* pszFormat)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, pszFormat);
    return buffer.data();
}

TEST_F(Kernel, PicturesLoadWhateverTheirNamesClaim)
{
    const std::tuple<const char*, const char*> CASES[] = {
        {"/tmp/right.png", "PNG"},  {"/tmp/right.jpg", "JPEG"}, {"/tmp/wrong.jpg", "PNG"},
        {"/tmp/wrong.png", "JPEG"}, {"/tmp/nameless", "PNG"},
    };
    for (const auto& [pszPath, pszFormat] : CASES)
    {
        Root().Write(pszPath, Picture({40, 30}, pszFormat).toStdString());
        EXPECT_EQ(myPxCache::GetImage(pszPath).size(), QSize(40, 30)) << pszPath;
        // Fits 40 by 30 into 20 by 20 and keeps the ratio: half the width, half the height.
        EXPECT_EQ(myPxCache::GetImage(pszPath, {20, 20}).size(), QSize(20, 15)) << pszPath;
    }
    Root().Write("/tmp/garbage.png", "not a picture");
    EXPECT_TRUE(myPxCache::GetImage("/tmp/garbage.png").isNull());
}

TEST(CheckFormat, AcceptsOnlyWhatTheTypeHolds)
{
    const std::tuple<EDIT_TYPE, const char*, bool> CASES[] = {
        {EDIT_TYPE_IPV4, "10.0.0.1", true},      {EDIT_TYPE_IPV4, "10.0.0.256", false},
        {EDIT_TYPE_IPV6, "2001:db8::1", true},   {EDIT_TYPE_IPV6, "10.0.0.1", false},
        {EDIT_TYPE_MASK, "255.255.240.0", true}, {EDIT_TYPE_MASK, "255.0.255.0", false},
        {EDIT_TYPE_IPV6_PREFIX, "128", true},    {EDIT_TYPE_IPV6_PREFIX, "129", false},
        {EDIT_TYPE_NUMBER, "-1", false},         {EDIT_TYPE_NUMBER, "99999999999", false},
        {EDIT_TYPE_NUMBER, "", false},           {EDIT_TYPE_TEXT, "a\nb", false},
    };
    for (const auto& [eType, pszText, bValid] : CASES)
        EXPECT_EQ(CCheckFormat::IsFormatValid(pszText, eType), bValid) << eType << " " << pszText;
}

TEST(ShownText, LeavesOutControlAndDirectionCharactersAndNothingElse)
{
    // Removed are the control characters up to U+009F, tab and line breaks included, and the
    // direction characters U+202A to U+202E and U+2066 to U+2069. Their neighbours U+2065 and
    // U+206A stay, and so does the mark U+200E. A byte that is not valid UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> CASES[] = {
        {"Evil\x01\x07Red\tTab\nNewline\r", "EvilRedTabNewline"},
        {"a\x1F\x7F\u0080\u0085\u009Fb", "ab"},
        {"\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee", "abcde"},
        {"\u2066a\u2067b\u2068c\u2069", "abc"},
        {"\u202E"
         "gnp.exe",
         "gnp.exe"},
        {"Zo\u00EB \u05E9\u05DC\u05D5\u05DD \u200E+1 555", "Zo\u00EB \u05E9\u05DC\u05D5\u05DD \u200E+1 555"},
        {"\u2065\u206A \u00A0\U0001F4DE", "\u2065\u206A \u00A0\U0001F4DE"},
        {"bad\xFF", "bad\uFFFD"},
    };
    for (const auto& [pszGiven, pszShown] : CASES)
        EXPECT_EQ(ShownText(pszGiven), pszShown) << pszGiven;
}

} // namespace

#include "KernelTest.moc"
