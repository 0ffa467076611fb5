#include "BrowserFixture.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <set>

namespace
{

class Screens : public BrowserFixture
{
protected:
    std::string FocusAfter(int iKey)
    {
        Press(iKey);
        return Screen().strFocus;
    }

    int ScrolledAfter(int iKey)
    {
        Press(iKey);
        return Widgets<QScrollArea>().at(0)->verticalScrollBar()->value();
    }

    void PushForm(const std::string& strFields, const std::string& strAttributes = "")
    {
        Push(Page("InputScreen", Tag("URL", m_server.Url("/f")) + strFields, strAttributes));
        TakeActions();
    }
};

TEST_F(Screens, AMenuReportsItsFocusAndChoice)
{
    Push(Page("TextMenu", Item("A") + Item("B") + Item("C")));
    EXPECT_EQ(TopDialog(), BROWSER);
    EXPECT_EQ(UIManager_GetTopWindow()->GetWindowType(), 11);
    EXPECT_THAT(Texts(), ElementsAre("1.A", "2.B", "3.C"));
    EXPECT_THAT(SoftKeys(), ElementsAre("Exit", "", "", "Select"));
    EXPECT_EQ(OnScreen(Label("2.B")), QRect(0, 60, 460, 30));

    TakeActions();
    for (const int iKey : {PHONE_KEY_DOWN, PHONE_KEY_OK, int{'4'}, int{'3'}, PHONE_KEY_SOFT4, PHONE_KEY_DOWN,
                           PHONE_KEY_UP, PHONE_KEY_SOFT2})
        Press(iKey);
    Tap(100, 70);
    Press(PHONE_KEY_OK);
    Press(PHONE_KEY_CANCEL);
    EXPECT_THAT(TakeActions(), ElementsAre("110 1", "111 1", "110 2", "101 2", "110 0", "110 2", "99", "111 1", "100"));
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Screens, ADirectoryTurnsItsPagesAndDials)
{
    m_server.Serve("/next", Page("Directory", Item("more")));
    Push(Page("Directory", Numbered(Item("N%", "<URI>5%</URI>"), 30), "next='" + m_server.Url("/next'")));
    EXPECT_THAT(SoftKeys(), ElementsAre("Dial", "Previous", "Next", "Exit"));
    const size_t uPerPage = Texts().size();
    EXPECT_LE(OnScreen(Label(Texts().back())).bottom(), 189);
    EXPECT_EQ(FocusAfter(PHONE_KEY_UP), "N30");
    EXPECT_EQ(FocusAfter(PHONE_KEY_DOWN), "N1");

    PressSoftKey("Next");
    Settle();
    EXPECT_THAT(Texts(), ElementsAre("more"));
    PressSoftKey("Exit");

    EXPECT_EQ(FocusAfter(PHONE_KEY_RIGHT), "N" + std::to_string(uPerPage + 1));
    TakeActions();
    PressKeys("*");
    PressSoftKey("Dial");
    EXPECT_THAT(TakeActions(), ElementsAre("119 " + std::to_string(uPerPage), "103 " + std::to_string(uPerPage)));
    EXPECT_THAT(Spy::Calls("talkLogic_CallOut"), ElementsAre(HasSubstr("\"5" + std::to_string(uPerPage + 1) + "\"")));
}

TEST_F(Screens, EveryMenuEntryCanBeReachedWhateverItsHeight)
{
    Push(Page("TextMenu", "<Title wrap='no'>t</Title>" + Numbered(Item("x"), 20), "wrapList='no' defaultIndex='9'"));
    EXPECT_EQ(Screen().strFocus, "9.x");
    for (int nEntry = 10; nEntry <= 20; ++nEntry)
        EXPECT_EQ(FocusAfter(PHONE_KEY_DOWN), std::to_string(nEntry) + ".x");

    const std::string strTall = Repeat("word ", 300);
    const std::string strWide = Repeat("wide ", 8);
    Push(Page("TextMenu", Item(strTall) + Item(strWide) + Item("last"), "style='none'"));
    EXPECT_EQ(Screen().strFocus, strTall);
    EXPECT_EQ(FocusAfter(PHONE_KEY_DOWN), strWide);
    EXPECT_EQ(OnScreen(Label(strWide)).bottom() + 1, OnScreen(Label("last")).top());
}

TEST_F(Screens, TheSubmitKeyChoosesTheCurrentEntryOfAMenu)
{
    Push(Page("TextMenu",
              Item("A") + Item("B") + SoftKey("1", "Go", "SoftKey:Submit") + SoftKey("2", "", "SoftKey:More") +
                  SoftKey("4", "Lamp", "Led:MEMO2_RED=on"),
              "defaultIndex='2'"));
    EXPECT_THAT(SoftKeys(), ElementsAre("Go", "", "Lamp", ""));
    TakeActions();
    PressSoftKey("Go");
    PressSoftKey("Lamp");
    EXPECT_THAT(TakeActions(), ElementsAre("111 1", "102"));
    EXPECT_THAT(Spy::Calls("dsskey_LightCtrl"), ElementsAre("dsskey_LightCtrl(1, 2)"));
}

TEST_F(Screens, AFormIsTypedAndSubmitted)
{
    PushForm(Field("a") + Field("b", "password='yes'"), "type='number'");
    EXPECT_THAT(SoftKeys(), ElementsAre("Exit", "", "BackSpace", "Submit"));
    PressKeys("129");
    PressSoftKey("BackSpace");
    Press(PHONE_KEY_DOWN);
    PressKeys("34");
    EXPECT_THAT(Texts(), ElementsAre("a", "12", "b", Not(HasSubstr("3"))));
    EXPECT_EQ(Widgets<QLineEdit>().at(1)->geometry(), QRect(10, 99, 230, 32));

    PressSoftKey("Submit");
    Settle();
    EXPECT_THAT(TakeActions(), ElementsAre("110 1", "111 0:12 1:34"));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/f?a=12&b=34");
}

TEST_F(Screens, AStringFieldHasInputMethodsAndEditingKeys)
{
    PushForm(Field("a"));
    EXPECT_THAT(SoftKeys(), ElementsAre("Exit", "2aB", "BackSpace", "More"));
    PressSoftKey("2aB");
    PressSoftKey("123");
    PressKeys("22");
    PressSoftKey("Dot");
    PressKeys("2");
    PressSoftKey("NextSpace");
    Press(PHONE_KEY_OK);
    EXPECT_THAT(TakeActions(), ElementsAre("111 0:b.a "));
}

TEST_F(Screens, ReadOnlyFieldsAreSkippedButSent)
{
    const std::string strFixed = Field("r", "editable='no'", Tag("Default", Repeat("x", 200)));
    PushForm(strFixed + Field("a") + Field("e", "type='empty'") + Field("b", "", Tag("Selection", "s")),
             "defaultIndex='2' displayMode='condensed'");
    EXPECT_EQ(Screen().strFocus, "b");
    EXPECT_EQ(Widgets<QLineEdit>().at(1)->geometry(), QRect(230, 35, 230, 32));
    Press(PHONE_KEY_OK);
    Settle();
    EXPECT_EQ(m_server.LastRequest().strTarget, "/f?r=" + Repeat("x", 128) + "&a=&e=&b=&selection=s");
    EXPECT_EQ(FocusAfter(PHONE_KEY_DOWN), "a");
    EXPECT_EQ(FocusAfter(PHONE_KEY_UP), "b");

    PushForm(strFixed);
    Press(PHONE_KEY_DOWN);
    Press(PHONE_KEY_OK);
    EXPECT_THAT(TakeActions(), ElementsAre(StartsWith("111 0:x")));
}

TEST_F(Screens, ATextScrollsToItsLastLineAndOpensItsDoneAction)
{
    Push(Page("TextScreen", Tag("Title", "t") + Tag("Text", Numbered("line %\n", 40)),
              "doneAction='" + m_server.Url("/done'")));
    const QLabel* pBody = Label(Numbered("line %\n", 40));
    ASSERT_NE(pBody, nullptr);
    const int nLine = pBody->fontMetrics().lineSpacing();
    EXPECT_EQ(OnScreen(pBody).topLeft(), QPoint(0, 34));
    EXPECT_EQ(ScrolledAfter(PHONE_KEY_DOWN), nLine);
    EXPECT_EQ(ScrolledAfter(PHONE_KEY_RIGHT), nLine + 198);
    for (int nPage = 0; nPage < 5; ++nPage)
        Press(PHONE_KEY_RIGHT);
    EXPECT_EQ(OnScreen(pBody).bottom(), 231);

    std::set<QWidget*> pooled;
    const auto widgetsShown = [&] {
        std::set<QWidget*> widgets;
        for (QWidget* pWidget : Widgets<QScrollArea>())
            widgets.insert(pWidget);
        for (QWidget* pWidget : Widgets<QLabel>())
            widgets.insert(pWidget);
        return widgets;
    };
    pooled.merge(widgetsShown());
    m_server.Serve("/done", TextPage("done"));
    Press(PHONE_KEY_OK);
    Settle();
    EXPECT_THAT(Texts(), ElementsAre("done"));
    pooled.merge(widgetsShown());
    Press(PHONE_KEY_OK);
    Settle();
    EXPECT_EQ(BoxText(), "Invalid URI !");

    // These pages take over the widgets of the first two.
    Push(TextPage(Numbered("%\n", 40)));
    EXPECT_EQ(ScrolledAfter(PHONE_KEY_DOWN), nLine);
    EXPECT_THAT(widgetsShown(), IsSubsetOf(pooled));
    Push(Page("TextScreen", Tag("Title", "t") + Tag("Text", "again")));
    EXPECT_THAT(Texts(), ElementsAre("t", "again"));
    EXPECT_EQ(ScrolledAfter(PHONE_KEY_DOWN), 0);
    EXPECT_THAT(widgetsShown(), IsSubsetOf(pooled));
}

TEST_F(Screens, ALongTitleStaysClearOfThePageAndEndsInDotsWhereItCannotWrap)
{
    const std::string strWraps = "Opening hours of the lake terrace and the east garden";
    const std::string strWord = Repeat("W", 1000);
    const std::pair<const char*, std::string> PAGES[] = {
        {"TextScreen", Tag("Text", Numbered("line %\n", 40))},
        {"InputScreen", Tag("URL", m_server.Url("/f")) + Numbered(Field("f%"), 6)},
    };
    for (const auto& [pszKind, strContent] : PAGES)
    {
        for (const std::string& strTitle : {strWraps, strWord})
        {
            Push(Page(pszKind, Tag("Title", strTitle) + strContent));
            const std::string strCase = pszKind + std::string(" ") + strTitle.substr(0, 8);
            const auto labels = Widgets<QLabel>();
            const auto title = std::find_if(labels.begin(), labels.end(), [&](const QLabel* pLabel) {
                return pLabel->text().startsWith(QString::fromStdString(strTitle.substr(0, 8)));
            });
            ASSERT_NE(title, labels.end()) << strCase;
            const QRect titleRect = OnScreen(*title);
            const QScrollArea* pScrollArea = Widgets<QScrollArea>().at(0);
            const QRect window = OnScreen(pScrollArea->viewport());

            EXPECT_GT(window.top(), titleRect.bottom()) << strCase;
            ASSERT_TRUE(pScrollArea->verticalScrollBar()->isVisible()) << strCase;
            EXPECT_EQ(OnScreen(pScrollArea->verticalScrollBar()).top(), window.top()) << strCase;
            EXPECT_LE(window.bottom(), 231) << strCase;
            EXPECT_EQ(titleRect.width(), 480) << strCase;
            if (strTitle == strWraps)
                EXPECT_GT(titleRect.bottom(), 34) << strCase;
            else
                EXPECT_TRUE((*title)->text().endsWith("...")) << strCase;
        }
    }

    Push(Page("TextScreen", Tag("Title", strWraps) + PAGES[0].second));
    const int nWindow = Widgets<QScrollArea>().at(0)->viewport()->height();
    EXPECT_EQ(ScrolledAfter(PHONE_KEY_RIGHT), nWindow);
}

TEST_F(Screens, EachPageHasItsOwnTimeOutSinceTheLastKey)
{
    Push(TextPage("t", "Timeout='2'"));
    Advance(1500);
    Press(PHONE_KEY_DOWN);
    Advance(1999);
    EXPECT_EQ(TopDialog(), BROWSER);
    Advance(1);
    EXPECT_EQ(TopDialog(), IDLE);
    EXPECT_EQ(Top().data, nullptr);
    EXPECT_EQ(UIManager_GetPrivateDlg(BROWSER), nullptr);

    for (const std::string strTimeout : {"0", "4294968", "99999999999999999999"})
    {
        m_server.Serve("/p", TextPage("stays", "Timeout='" + strTimeout + "'"));
        Push(TextPage("t", "Timeout='2' doneAction='" + m_server.Url("/p'")));
        Act(XB_ACTION_SUBMIT);
        Press(PHONE_KEY_DOWN);
        Advance(5000);
        EXPECT_THAT(Texts(), ElementsAre("stays")) << strTimeout;
    }
}

TEST_F(Screens, ALockedInPageTakesOnlySoftKeys)
{
    Push(TextPage("t", "LockIn='yes'"));
    for (const int iKey : {PHONE_KEY_CANCEL, PHONE_KEY_OK, PHONE_KEY_HANDFREE, PHONE_KEY_OFF_HOOK, PHONE_KEY_ON_HOOK,
                           PHONE_KEY_REDIAL, PHONE_KEY_LINE1})
        Press(iKey);
    EXPECT_THAT(TakeActions(), IsEmpty());
    EXPECT_EQ(TopDialog(), BROWSER);
    PressSoftKey("Exit");
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Screens, FormattedLinesStandInThreeBands)
{
    Push(Page("FormattedTextScreen", "<Line Size='large' Color='red'>h1</Line><Line>h2</Line><Line>h3</Line>" +
                                         Tag("Scroll", Numbered("<Line>b%</Line>", 20)) +
                                         "<Line Size='small'>f1</Line><Line>f2</Line>"));
    EXPECT_EQ(Widgets<QLabel>().size(), 2U + 20 + 1);
    EXPECT_EQ(Label("h3"), nullptr);
    ASSERT_NE(Label("h1"), nullptr);
    EXPECT_EQ(Label("h1")->font().pointSize(), 28);
    EXPECT_EQ(Label("h1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(OnScreen(Label("h1")).width(), 358);
    EXPECT_EQ(OnScreen(Label("b1")).width(), 328);
    EXPECT_EQ(OnScreen(Label("b1")).top(), OnScreen(Label("h2")).bottom() + 1);
    EXPECT_EQ(OnScreen(Label("f1")).bottom(), 231);

    EXPECT_EQ(ScrolledAfter(PHONE_KEY_DOWN), 30);
    for (int nPage = 0; nPage < 3; ++nPage)
        Press(PHONE_KEY_RIGHT);
    EXPECT_EQ(OnScreen(Label("b20")).bottom() + 1, OnScreen(Label("f1")).top());
    Press(PHONE_KEY_OK);
    EXPECT_THAT(TakeActions(), ElementsAre("111 -1"));
}

TEST_F(Screens, TheSamplePagesLeadToEachOther)
{
    for (const char* pszFile : {"text.xml", "formatted.xml", "input.xml", "directory.xml", "image.xml", "imagemenu.xml",
                                "status.xml", "lake.png", "choices.png"})
        ServeSample(pszFile);
    Push(ServeSample("menu.xml"));
    Shot("browser-menu");

    const std::pair<const char*, const char*> entries[] = {
        {"1", "Notice"},    {"2", "Käsespätzle"}, {"3", "0700"},
        {"4", "Reception"}, {"5", "[picture]"},   {"6", "[picture]"},
    };
    for (const auto& [pszKey, pszText] : entries)
    {
        PressKeys(pszKey);
        Press(PHONE_KEY_OK);
        Settle();
        EXPECT_THAT(Texts(), Contains(pszText));
        Shot(std::string("browser-sample-") + pszKey);
        Press(PHONE_KEY_CANCEL);
    }

    Push(ServeSample("execute.xml"));
    EXPECT_THAT(Texts(), Contains("Notice"));
    Push(ServeSample("configuration.xml"));
    EXPECT_THAT(Root().Read("/tmp/xml_browser_config.cfg"), HasSubstr("linekey.5.value = 1002\n"));
    Push(ServeSample("status.xml"));
    EXPECT_THAT(Texts(), Contains("Wake-up call booked"));
    Shot("browser-sample-status");
}

} // namespace
