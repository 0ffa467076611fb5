#include "BrowserFixture.h"

#include <callcore/TalkLogic.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <pushpagesview/XmlBrowserUI.h>
#include <testsupport/FileOfUntoldSize.h>
#include <viewcore/MessageBox.h>

namespace
{

constexpr int MEBIBYTE = 1024 * 1024;

class Loading : public BrowserFixture
{
protected:
    void Browse(const std::string& strPath)
    {
        xmlbrowser_Enter(m_server.Url(strPath).c_str(), true);
        Settle();
    }

    static std::string PageOfSize(size_t uBytes)
    {
        std::string strPage = TextPage("big");
        strPage.resize(uBytes, ' ');
        return strPage;
    }

    static Strings StoredPages() { return DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "XmlBrowserFile*"); }
};

TEST_F(Loading, APushedPageIsMovedAsideAndShownWithABeep)
{
    Push(Page("TextMenu", Item("A") + Item("B")));
    EXPECT_THAT(StoredPages(), ElementsAre("XmlBrowserFile1.xml"));
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), ElementsAre("voice_PlayTone(4, 500, 5, 1)"));
    EXPECT_EQ(TopDialog(), BROWSER);
    EXPECT_EQ(Top().type, XET_TEXT_MENU);
    EXPECT_EQ(TopData<XBTextMenuData>().items.size(), 2U);
    EXPECT_EQ(TopData<XBTextMenuData>().attr.timeout, 45);

    Push("broken");
    EXPECT_EQ(TopDialog(), IDLE);
    EXPECT_EQ(Top().elementId, XB_TOP_ELEMENT);
}

TEST_F(Loading, APushWithoutAFileDoesNotReplayAnOldPage)
{
    Root().Write("/tmp/XmlBrowserFile1.xml", TextPage("stale"));
    Post(PHONE_MSG_PUSH_XML);
    Settle();
    EXPECT_TRUE(Log().Contains("Parse XML Error. [1]"));
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Loading, PushedPagesTakeTwoHundredNamesInTurn)
{
    const auto page = [](int nPush) { return Page("Execute", "", "Beep='no' push='" + std::to_string(nPush) + "'"); };
    for (int nPush = 1; nPush <= 201; ++nPush)
    {
        Root().Write(PUSHED_PAGE_FILE, page(nPush));
        Post(PHONE_MSG_PUSH_XML);
    }
    Settle();
    EXPECT_THAT(StoredPages(), SizeIs(200));
    EXPECT_EQ(Root().Read("/tmp/XmlBrowserFile1.xml"), page(201));
    EXPECT_EQ(Root().Read("/tmp/XmlBrowserFile200.xml"), page(200));
}

TEST_F(Loading, LinksStackPagesAndExitUncoversThem)
{
    m_server.Serve("/p", TextPage("second"));
    Push(Page("TextMenu", Item("A", Tag("URI", m_server.Url("/p")) + Tag("Selection", "7")) +
                              Item("B", Tag("URI", m_server.Url("/p?a=1")) + Tag("Selection", "x%20y")) +
                              Item("C", Tag("URI", "Dial:5"))));
    EXPECT_TRUE(Act(XB_ACTION_SELECT, 0));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/p?selection=7");
    EXPECT_EQ(Top().type, XET_TEXT_SCREEN);
    EXPECT_THAT(Texts(), ElementsAre("second"));
    EXPECT_THAT(StoredPages(), ElementsAre("XmlBrowserFile1.xml"));

    const int nClosed = Top().elementId;
    EXPECT_TRUE(Act(XB_ACTION_EXIT));
    EXPECT_THAT(Texts(), ElementsAre("1.A", "2.B", "3.C"));
    EXPECT_FALSE(xmlbrowser_OnAction(nClosed, XB_ACTION_EXIT, nullptr));

    Spy::Clear();
    Act(XB_ACTION_SELECT, 2);
    Act(XB_ACTION_SELECT, 3);
    EXPECT_THAT(Spy::Calls("XmlBrowserUI"), ElementsAre("XmlBrowserUI_ShowMessage(8, 2000)"));
    Act(XB_ACTION_SELECT, 1);
    EXPECT_EQ(m_server.LastRequest().strTarget, "/p?a=1&selection=x%20y");

    EXPECT_TRUE(xmlbrowser_OnAction(nClosed, XB_ACTION_EXIT_ALL, nullptr));
    EXPECT_EQ(Top().data, nullptr);
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Loading, EachFailureHasItsTip)
{
    m_server.Serve("/broken", "<a>");
    m_server.Serve("/large", PageOfSize(MEBIBYTE + 1));
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/missing", "(3, 3000)", "Loading error !"},
        {"/broken", "(6, 3000)", "File layout error !"},
        {"/large", "(9, 3000)", "File is too large !"},
    };
    for (const auto& [pszPath, pszTip, pszText] : cases)
    {
        Browse(pszPath);
        EXPECT_THAT(TakeCalls("XmlBrowserUI"), ElementsAre(EndsWith("(1, 0)"), EndsWith(pszTip)));
        EXPECT_EQ(BoxText(), pszText);
        Advance(3000);
        EXPECT_EQ(BoxText(), "");
        EXPECT_THAT(StoredPages(), IsEmpty());
    }

    m_server.Serve("/full", PageOfSize(MEBIBYTE));
    Browse("/full");
    EXPECT_THAT(Texts(), ElementsAre("big"));
    Push(PageOfSize(MEBIBYTE + 1));
    EXPECT_EQ(BoxText(), "File is too large !");
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Loading, APageThatHoldsMoreThanItsSizeSaidIsRefused)
{
    // Measured, it is empty; read, it is a page and more than a mebibyte after it, in strings of an
    // environment's largest size.
    std::vector<std::string> content(MEBIBYTE / 100'000 + 2, std::string(100'000, ' '));
    content.front() = TextPage("big");
    const FileOfUntoldSize page(PUSHED_PAGE_FILE, content);
    ASSERT_TRUE(page.Made());
    Post(PHONE_MSG_PUSH_XML);
    Settle();
    EXPECT_EQ(BoxText(), "File is too large !");
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Loading, SubmitEncodesTheValuesAndKeepsThemOutOfTheLog)
{
    m_server.RequireLogin("ann", "hunter2");
    const std::string strUrl = "http://ann:hunter2@127.0.0.1:" + std::to_string(m_server.Port());
    const auto submit = [&](const std::string& strPath, XBInputValues values) {
        Push(Page("InputScreen", Tag("URL", strUrl + strPath) + Field("a") + Field("b", "", Tag("Selection", "s"))));
        Act(XB_ACTION_FOCUS, strPath == "/f" ? 0 : 1);
        EXPECT_FALSE(xmlbrowser_OnAction(Top().elementId, XB_ACTION_SUBMIT, &values));
        Settle();
        return m_server.LastRequest().strTarget;
    };
    EXPECT_EQ(submit("/f", {{0, "1"}, {1, "x&y"}}), "/f?a=1&b=x%26y");
    EXPECT_EQ(submit("/f?q", {{0, "hunter2"}, {1, "é #"}}), "/f?q&a=hunter2&b=%C3%A9%20%23&selection=s");

    Execute({strUrl + "/f?pin=hunter2", strUrl + "/f?pin=hunter2"});
    EXPECT_TRUE(Log().Contains("abandon download result [" + m_server.Url("/f") + "]"));
    EXPECT_FALSE(Log().Contains("hunter2"));
    EXPECT_FALSE(Log().Contains("ann:"));
}

TEST_F(Loading, TheConfiguredLoginIsUsed)
{
    m_server.RequireLogin("ann", "secret");
    m_server.Serve("/p", TextPage("in"));
    configParser_SetConfigString(cfg::XmlBrowserUser, "ann");
    configParser_SetConfigString(cfg::XmlBrowserPassword, "secret");
    Browse("/p");
    EXPECT_THAT(Texts(), ElementsAre("in"));
}

TEST_F(Loading, CancellingTheTipDropsTheLatePage)
{
    m_server.Serve("/p", TextPage("late"));
    m_server.Hold();
    xmlbrowser_Enter(m_server.Url("/p").c_str(), true);
    Advance(1);
    EXPECT_EQ(Screen().strBoxTitle, "Note");
    EXPECT_EQ(BoxText(), "Loading, please wait...");
    Shot("browser-loading");

    PressSoftKey("Cancel");
    m_server.Release();
    Settle();
    EXPECT_EQ(Spy::Calls("xmlbrowser_CancelDownload").size(), 1U);
    EXPECT_EQ(TopDialog(), IDLE);
    EXPECT_EQ(BoxText(), "");
    EXPECT_THAT(StoredPages(), IsEmpty());
}

TEST_F(Loading, ThereIsOneTipAndOnlyThatIsRemoved)
{
    XmlBrowserUI_ShowMessage(XB_TIP_LOADING, 0);
    XmlBrowserUI_DestroyMessage();
    Advance(1);
    XmlBrowserUI_ShowMessage(XB_TIP_LOADING, 0);
    XmlBrowserUI_ShowMessage(XB_TIP_REBOOT, 0);
    Advance(1);
    EXPECT_THAT(BoxesShown(), ElementsAre("Unknown Error !"));

    XmlBrowserUI_ShowMessage(XB_TIP_LOADING, 0);
    Advance(1);
    XmlBrowserUI_DestroyMessage();
    EXPECT_EQ(BoxText(), "");
    EXPECT_THAT(Spy::Calls("xmlbrowser_CancelDownload"), IsEmpty());

    XmlBrowserUI_ShowMessage(XB_TIP_NO_FILE, 100);
    Advance(101);
    MsgBox_Show({.strText = "another"});
    XmlBrowserUI_DestroyMessage();
    EXPECT_EQ(BoxText(), "another");
}

TEST_F(Loading, NotifyPagesNeedTheirSetting)
{
    const std::string strPage = Page("Execute",
                                     "<ExecuteItem URI='Key:OK'/><ExecuteItem URI='Led:LINE1=on'/>"
                                     "<ExecuteItem URI='Dial:100'/>",
                                     "Beep='no'");
    Push(TextPage("open"));
    Spy::Clear();
    Post(PHONE_MSG_XML_SIP_NOTIFY, 0, 0, strPage);
    Settle();
    EXPECT_THAT(Spy::Calls(), IsEmpty());
    EXPECT_EQ(TopDialog(), BROWSER);

    configParser_SetConfigInt(cfg::EnableSIPNotifyPushXML, 1);
    Post(PHONE_MSG_XML_SIP_NOTIFY, 0, 0, strPage);
    Settle();
    Strings calls = Spy::Calls();
    calls.resize(4);
    EXPECT_THAT(calls, ElementsAre("inputHook_SendKey(16777220, true)", "inputHook_SendKey(16777220, false)",
                                   "dsskey_LightCtrl(0, 1)", StartsWith("talkLogic_CallOut(\"100\", \"\", -1, ")));
}

TEST_F(Loading, ACallCanHoldPagesBackUntilItEnds)
{
    ASSERT_TRUE(talkLogic_CallOut("200"));
    Push(TextPage("during"));
    EXPECT_THAT(Texts(), ElementsAre("during"));
    EXPECT_THAT(Spy::Calls("voice_PlayTone(4"), IsEmpty());

    configParser_SetConfigInt(cfg::PushXMLBlockInCalling, 1);
    Push(TextPage("after"));
    Browse("/p");
    EXPECT_NE(TopDialog(), BROWSER);
    EXPECT_THAT(m_server.Requests(), IsEmpty());

    talkLogic_ExitFocusSession();
    Advance(1000);
    EXPECT_THAT(Texts(), ElementsAre("after"));
}

} // namespace
