#include "BrowserFixture.h"

#include <protocol/SipEvents.h>

#include <QLineEdit>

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

} // namespace
