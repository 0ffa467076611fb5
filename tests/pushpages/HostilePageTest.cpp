#include "BrowserFixture.h"

#include "element/ElementImageScreen.h"
#include "element/ElementManager.h"
#include "element/ElementStatus.h"

#include <protocol/SipEvents.h>

#include <QLineEdit>

#include <atomic>
#include <memory>

namespace
{

class HostilePages : public BrowserFixture
{
protected:
    /// A page of each kind that shows text, with `strText` wherever it takes one.
    static std::vector<std::pair<std::string, std::string>> PagesFullOf(const std::string& strText)
    {
        const std::string strCommon = Tag("Title", strText) + SoftKey("1", strText, "SoftKey:Exit");
        const std::string strLine = Tag("Line", strText);
        return {
            {"menu", Page("TextMenu", strCommon + Item(strText) + Item("short") + Item(strText))},
            {"directory", Page("Directory", strCommon + Item(strText) + Item("short"))},
            {"text", Page("TextScreen", strCommon + Tag("Text", strText.size() < 2000 ? strText : "t"))},
            {"formatted", Page("FormattedTextScreen", strLine + Tag("Scroll", strLine) + strLine)},
            {"input", Page("InputScreen", strCommon + "<URL>http://h/</URL>" +
                                              Field("p", "", Tag("Prompt", strText) + Tag("Default", strText)))},
            {"status", Page("Status", Tag("Message", strText, "Icon='Warning'"))},
        };
    }

    /// Closes the pages one by one.
    size_t OpenPages()
    {
        size_t uPages = 0;
        for (; TopDialog() == BROWSER && uPages < 1000; ++uPages)
            Press(PHONE_KEY_CANCEL);
        return uPages;
    }
};

TEST_F(HostilePages, MarkupIsShownAsText)
{
    const std::string strText = "<img src='/etc/x'><b>Größe</b> Съешь же ещё этих мягких булок ← ✓ €";
    for (const auto& [strName, strPage] : PagesFullOf("<![CDATA[" + strText + "]]>"))
    {
        Push(strPage);
        Shot("browser-long-" + strName);
        EXPECT_THAT(Texts(), Contains(HasSubstr("<img"))) << strName;
        for (const QLabel* pLabel : Widgets<QLabel>())
            EXPECT_TRUE(!pLabel->text().contains('<') || pLabel->textFormat() == Qt::PlainText) << strName;
    }
}

TEST_F(HostilePages, HugeTextsAreCutBeforeTheyAreLaidOut)
{
    for (const char* pszUnit : {"xx", "x\n", "\xff ", "é"})
    {
        for (const auto& [strName, strPage] : PagesFullOf(Repeat(pszUnit, 100'000)))
        {
            Push(strPage);
            Shot("browser-huge-" + strName);
            EXPECT_EQ(BoxText(), "") << strName;
            EXPECT_THAT(Texts(), Each(SizeIs(Lt(3 * XB_MAX_TEXT_BYTES)))) << strName;
        }
    }
}

TEST_F(HostilePages, DeepNestingAndHugeNumbersDoNoHarm)
{
    const std::string strDeep = Repeat("<a>", 100'000) + Repeat("</a>", 100'000);
    for (const std::string strNumber : {"99999999999999999999", "-99999999999999999999", "-2147483648"})
    {
        Push(Page("TextMenu", strDeep + Item("A") + Item("B") + SoftKey(strNumber, "x", ""),
                  "defaultIndex='" + strNumber + "' Timeout='" + strNumber + "'"));
        EXPECT_EQ(Screen().strFocus, "1.A");
        EXPECT_THAT(SoftKeys(), ElementsAre("Exit", "", "", "Select"));
    }
}

TEST_F(HostilePages, AKeyThatPressesItselfComesToRest)
{
    Push(Page("TextScreen", Tag("Text", "t") + SoftKey("1", "Again", "Key:HOTKEY1")));
    PressSoftKey("Again");
    EXPECT_THAT(TakeActions(), SizeIs(AllOf(Gt(30U), Lt(1000U))));
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(HostilePages, PagesThatOpenManyPagesCannotPileUpDownloads)
{
    const std::string strPage =
        Page("Execute", Numbered("<ExecuteItem URI='" + m_server.Url("/%'/>"), 30), "Beep='no'");
    configParser_SetConfigInt(cfg::EnableSIPNotifyPushXML, 1);
    m_server.Serve("/*", strPage);
    Post(PHONE_MSG_XML_SIP_NOTIFY, 0, 0, strPage);
    Settle();
    EXPECT_TRUE(Log().Contains("XMLBrowser: download failed !"));
    // The pushed page opens 30 pages, each of those 30 more, and those no further.
    EXPECT_LE(m_server.Requests().size(), 30U + 30U * 30U);
    xmlbrowser_CancelDownload();
    Settle();

    m_server.Serve("/p", TextPage("calm"));
    Execute({m_server.Url("/p")});
    EXPECT_THAT(Texts(), ElementsAre("calm"));
}

TEST_F(HostilePages, PagesOpenPagesByThemselvesOnlyTwiceInARow)
{
    const auto executePage = [&](const std::string& strPath) {
        return Page("Execute", Tag("ExecuteItem", "", "URI='" + m_server.Url(strPath) + "'"), "Beep='no'");
    };
    m_server.Serve("/a", executePage("/b"));
    m_server.Serve("/b", TextPage("second"));
    Execute({m_server.Url("/a")});
    EXPECT_THAT(Texts(), ElementsAre("second"));

    m_server.Serve("/b", executePage("/c"));
    m_server.Serve("/c", TextPage("third"));
    Execute({m_server.Url("/a")});
    EXPECT_THAT(Texts(), Not(Contains("third")));
    EXPECT_EQ(m_server.LastRequest().strPath, "/b");
    EXPECT_TRUE(Log().Contains("XMLBrowser: download failed !"));
}

TEST_F(HostilePages, AFormOfThousandsOfFieldsBuildsOnlyThoseInView)
{
    Push(Page("InputScreen", "<URL>http://h/</URL>" + Numbered(Field("%", "", "<Default>d%</Default>"), 10'000),
              "defaultIndex='5000'"));
    EXPECT_EQ(Screen().strFocus, "5000");
    EXPECT_THAT(Texts(), IsSupersetOf({"d4999", "d5000"}));
    Press(PHONE_KEY_DOWN);
    EXPECT_THAT(Texts(), Contains("d5001"));
    EXPECT_LT(Widgets<QLineEdit>().size(), 100U);

    Press(PHONE_KEY_OK);
    EXPECT_THAT(TakeActions().back(), AllOf(StartsWith("111 0:d1 1:d2 "), EndsWith(" 9999:d10000")));
}

TEST_F(HostilePages, ABodyOfManyLinesGrowsAsItIsScrolled)
{
    Push(Page("FormattedTextScreen", Tag("Scroll", Numbered("<Line>%</Line>", 300) + Repeat("<Line/>", 140'000))));
    for (int nPage = 0; nPage < 40 && !Value(Texts(), Contains("300")); ++nPage)
        Press(PHONE_KEY_RIGHT);
    EXPECT_THAT(Texts(), Contains("300"));
    EXPECT_LT(Widgets<QLabel>().size(), 1000U);
}

TEST_F(HostilePages, PagesThatKeepOpeningPagesStopAtTheBoundsOfOpenPages)
{
    // A menu whose entry opens an Execute page that opens the menu again and chooses its entry: fewer presses than
    // make a run of keys, quickly enough that the browser's idle time never ends it.
    const std::string strMenu = Page("TextMenu", Item("again", Tag("URI", m_server.Url("/execute"))));
    m_server.Serve("/menu", strMenu);
    m_server.Serve("/execute", Page("Execute",
                                    Tag("ExecuteItem", "", "URI='" + m_server.Url("/menu") + "'") +
                                        Tag("ExecuteItem", "", "URI='Key:OK'"),
                                    "Beep='no'"));
    const auto rounds = [&](size_t uRounds) {
        for (size_t uRound = 0; uRound < uRounds; ++uRound)
        {
            Settle();
            Advance(50);
        }
        return m_server.Requests().size();
    };
    Push(strMenu);
    Press(PHONE_KEY_OK);
    // Each round asks for a menu and an Execute page; those under way when the stack fills are asked for, not shown.
    const size_t uRequests = rounds(2 * XB_MAX_OPEN_PAGES);
    EXPECT_LT(uRequests, 3 * XB_MAX_OPEN_PAGES);
    EXPECT_EQ(rounds(10), uRequests);
    EXPECT_TRUE(Log().Contains("pages of"));
    EXPECT_THAT(Texts(), ElementsAre("1.again"));
    EXPECT_EQ(OpenPages(), XB_MAX_OPEN_PAGES);

    const std::string strLarge = Page("FormattedTextScreen", Tag("Scroll", Repeat("<Line/>", 140'000)));
    m_server.Serve("/large*", strLarge);
    Execute({m_server.Url("/large1"), m_server.Url("/large2"), m_server.Url("/large3"), m_server.Url("/large4"),
             m_server.Url("/large5")});
    EXPECT_EQ(OpenPages(), XB_MAX_OPEN_PAGE_BYTES / strLarge.size());
}

TEST_F(HostilePages, StatusLinesOfEverNewSessionsStopAtTheirBounds)
{
    // Every line of a set holds its session's name too: ten lines of a long name keep it eleven times.
    struct Sessions
    {
        size_t uNameBytes;
        size_t uLines;
        size_t uSent;
        size_t uKept;
    };
    const size_t uLongName = 40'000;
    const Sessions CASES[] = {
        {1, 1, XB_MAX_STATUS_SETS + 8, XB_MAX_STATUS_SETS},
        {uLongName, 10, 8, XB_MAX_STATUS_BYTES / (11 * uLongName)},
    };
    for (const Sessions& sessions : CASES)
    {
        // The script holds its own copy of the case, which the server's threads read.
        m_server.On("/status/*", [sessions](const HttpRequest& request) {
            const std::string strSession = request.strPath.substr(request.strPath.rfind('/') + 1);
            const std::string strName = strSession + std::string(sessions.uNameBytes, 'n');
            const std::string strLine =
                request.strTarget.ends_with("?clear") ? "" : Tag("Message", "line " + strSession);
            return HttpReply(Page("Status", Repeat(strLine, static_cast<int>(sessions.uLines)),
                                  "SessionID='" + strName + "' Timeout='0' Beep='no'"));
        });
        const size_t uDropped = Log().Count("set dropped");
        const size_t uRequests = m_server.Requests().size();
        for (size_t uSession = 0; uSession < sessions.uSent; ++uSession)
            Execute({m_server.Url("/status/" + std::to_string(uSession))});
        EXPECT_THAT(Texts(), Contains("line 0")) << sessions.uNameBytes;
        EXPECT_EQ(Log().Count("set dropped") - uDropped, sessions.uSent - sessions.uKept) << sessions.uNameBytes;

        for (size_t uSession = 0; uSession < sessions.uKept; ++uSession)
            Execute({m_server.Url("/status/" + std::to_string(uSession) + "?clear")});
        EXPECT_EQ(m_server.Requests().size() - uRequests, sessions.uSent + sessions.uKept);
        EXPECT_THAT(Texts(), Not(Contains(StartsWith("line ")))) << sessions.uNameBytes;
    }
}

TEST_F(HostilePages, PicturesOfPagesThatKeepOpeningPagesStopAtTheirBound)
{
    // Each page is a picture's, whose key 1 opens an Execute page that opens the next such page and presses 1 there.
    // The scripts run on the server's threads, which outlive this body: they hold copies of what they use, and count
    // the pages in a counter of their own.
    const std::string strServer = m_server.Url();
    const auto page = [strServer](const std::string& strName) {
        return Page("ImageMenu", Tag("Image", strServer + "/picture/" + strName + ".png") +
                                     Tag("URIList", Tag("URI", strServer + "/execute", "key='1'")));
    };
    m_server.On("/execute", [strServer, pPages = std::make_shared<std::atomic<int>>(0)](const HttpRequest&) {
        const std::string strNext = strServer + "/page/" + std::to_string(++*pPages);
        return HttpReply(
            Page("Execute", Tag("ExecuteItem", "", "URI='" + strNext + "'") + Tag("ExecuteItem", "", "URI='Key:KEY_1'"),
                 "Beep='no'"));
    });
    m_server.On("/page/*", [page](const HttpRequest& request) {
        return HttpReply(page(request.strPath.substr(request.strPath.rfind('/') + 1)));
    });
    // Not a picture, so it stays as fetched.
    const size_t uPictureBytes = 300'000;
    m_server.Serve("/picture/*", std::string(uPictureBytes, 'p'));
    Push(page("0"));
    PressKeys("1");
    // The pages open each other while the clock stands still, most of them in the first round: emulated on a busy
    // machine, that round can outlast the usual deadline.
    for (size_t uRound = 0; uRound < 3 * XB_MAX_OPEN_PAGES && !Log().Contains("pages of"); ++uRound)
    {
        Settle(3 * DEFAULT_DEADLINE_MS);
        Advance(50);
    }

    size_t uKeptBytes = 0;
    for (const std::string& strFile : DeviceFiles::List(XB_IMAGE_FOLDER))
        uKeptBytes += DeviceFiles::Size(XB_IMAGE_FOLDER + strFile).value_or(0);
    EXPECT_GT(uKeptBytes, XB_MAX_OPEN_PICTURE_BYTES - uPictureBytes);
    EXPECT_LE(uKeptBytes, XB_MAX_OPEN_PICTURE_BYTES);
    EXPECT_TRUE(Log().Contains("bytes of pictures, no more"));
    OpenPages();
    EXPECT_THAT(DeviceFiles::List(XB_IMAGE_FOLDER), IsEmpty());
}

} // namespace
