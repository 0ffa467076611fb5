#include "BrowserFixture.h"

#include "element/ElementImageScreen.h"

#include <protocol/SystemMessages.h>
#include <pushpagesview/XmlBrowserUI.h>

#include <QFile>

namespace
{

constexpr char SCRIPT[] = "/phone/scripts/imageScale.sh";

class Images : public BrowserFixture
{
protected:
    std::string ImagePage(const std::string& strPath, const std::string& strImageAttributes = "",
                          const std::string& strAttributes = "")
    {
        return Page("ImageScreen", Tag("Image", m_server.Url(strPath), strImageAttributes), strAttributes);
    }

    /// Returns with the page open and its picture still on the way.
    void PushAndHold(const std::string& strPage)
    {
        m_server.Hold();
        const size_t uRequests = m_server.Requests().size();
        Root().Write(PUSHED_PAGE_FILE, strPage);
        Post(PHONE_MSG_PUSH_XML);
        ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() > uRequests; }));
        Advance(1);
    }

    void SetScript(const std::string& strBody)
    {
        Root().Write(SCRIPT, "#!/bin/sh\ncd \"$PHONE_ROOT/tmp\"\n" + strBody + "\n");
        QFile::setPermissions(QString::fromStdString(DeviceFiles::HostPath(SCRIPT)),
                              QFile::ReadOwner | QFile::ExeOwner);
    }

    IMAGE_STATE State() { return TopData<XBImageScreenData>().image.state; }

    QRect PictureRect()
    {
        const QLabel* pLabel = Label("");
        return pLabel != nullptr && !pLabel->pixmap().isNull() ? OnScreen(pLabel) : QRect();
    }

    static Strings StoredPictures() { return DeviceFiles::List("/tmp/xmlBrowser"); }
};

TEST_F(Images, APictureIsFetchedScaledShownAndDeleted)
{
    m_server.Serve("/pic.png", Picture(100, 50));
    PushAndHold(ImagePage("/pic.png"));
    EXPECT_EQ(State(), IMAGE_DOWNLOADING);
    EXPECT_EQ(Screen().strBoxTitle, "Warning");
    EXPECT_EQ(BoxText(), "Image loading. Please wait !");

    m_server.Release();
    Settle();
    EXPECT_TRUE(Log().Contains("Image load status [1]"));
    EXPECT_EQ(State(), IMAGE_READY);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(PictureRect(), QRect(190, 91, 100, 50));
    EXPECT_THAT(StoredPictures(), ElementsAre("pic.png"));

    PressKeys("5");
    Press(PHONE_KEY_DOWN);
    EXPECT_THAT(TakeActions(), ElementsAre("107 53", "109"));
    EXPECT_THAT(StoredPictures(), IsEmpty());
    EXPECT_EQ(TopDialog(), IDLE);
}

TEST_F(Images, AreAlignedShrunkOrStretched)
{
    m_server.Serve("/pic.jpg", Picture(100, 50));
    Push(ImagePage("/pic.jpg", "horizontalAlign='right' verticalAlign='bottom'"));
    EXPECT_EQ(PictureRect(), QRect(380, 182, 100, 50));
    m_server.Serve("/pic.jpg", Picture(1200, 200, "JPEG"));
    Push(ImagePage("/pic.jpg", "verticalAlign='top'"));
    EXPECT_EQ(PictureRect(), QRect(0, 0, 480, 80));
    EXPECT_TRUE(XmlBrowserUI_IsPopuping());

    Push(ImagePage("/pic.jpg", "", "mode='fullscreen' doneAction='" + m_server.Url("/t") + "'"));
    EXPECT_EQ(PictureRect(), QRect(0, 0, 480, 272));
    EXPECT_EQ(UIManager_GetTopWindow()->GetWindowType(), 15);
    EXPECT_THAT(SoftKeys(), IsEmpty());
    EXPECT_FALSE(XmlBrowserUI_IsPopuping());

    m_server.Serve("/t", TextPage("next"));
    Press(PHONE_KEY_OK);
    Settle();
    EXPECT_THAT(SoftKeys(), ElementsAre("Exit", "", "", ""));
}

TEST_F(Images, TheScriptGetsFiveWordsAndOnlyAFreshExactVerdictCounts)
{
    const std::string strName = "a;b$(touch${IFS}pwned)`id`.png";
    m_server.Serve("/*", Picture(1, 1));
    SetScript("printf '%s\\n' \"$@\" > words; printf 1 > imageScale.out");
    Push(ImagePage("/../" + strName));
    const std::string strFile = DeviceFiles::HostPath("/tmp/xmlBrowser/" + strName);
    EXPECT_EQ(Root().Read("/tmp/words"), strFile + "\n480\n272\n" + strFile + "\n5242880\n");
    EXPECT_EQ(State(), IMAGE_READY);

    for (const char* pszBody : {"true", "echo 1 > imageScale.out", "printf 2 > imageScale.out"})
    {
        SetScript(pszBody);
        Push(ImagePage("/p"));
        EXPECT_EQ(State(), IMAGE_SCALING_FAILED) << pszBody;
    }
}

TEST_F(Images, BrokenPicturesLeaveAnEmptyPage)
{
    const std::pair<std::string, const char*> cases[] = {
        {"no picture", "Compress error [4]"},
        {Picture(300, 300).substr(0, 120), "Compress error [4]"},
        {Picture(3000, 2000), "Compress error [3]"},
    };
    for (const auto& [strBytes, pszLog] : cases)
    {
        Log().Clear();
        m_server.Serve("/p.png", strBytes);
        Push(ImagePage("/p.png"));
        EXPECT_EQ(State(), IMAGE_SCALING_FAILED);
        EXPECT_TRUE(Log().Contains(pszLog));
        EXPECT_THAT(Texts(), IsEmpty());
        EXPECT_EQ(BoxText(), "");
    }

    Push(ImagePage("/missing.png"));
    EXPECT_EQ(State(), IMAGE_DOWNLOAD_FAILED);
    EXPECT_EQ(BoxText(), "Loading error !");
    EXPECT_THAT(StoredPictures(), IsEmpty());
}

TEST_F(Images, APageCannotTouchOtherFiles)
{
    const std::string strOwn = Picture(20, 10);
    Root().Write("/tmp/keep", strOwn);
    m_server.Serve("/*", Picture(1, 1));

    for (const char* pszPath : {"/", "/.", "/a/.."})
    {
        Push(ImagePage(pszPath));
        EXPECT_EQ(State(), IMAGE_DOWNLOAD_FAILED) << pszPath;
    }
    Push(Page("ImageScreen", Tag("Image", "file://" + DeviceFiles::HostPath("/tmp/keep"))));
    EXPECT_EQ(State(), IMAGE_DOWNLOAD_FAILED);
    Push(Page("ImageScreen", Tag("Image", "../phone/resource/xml_pic/DND.png", "type='bin'")));
    EXPECT_EQ(PictureRect(), QRect());
    EXPECT_THAT(m_server.Requests(), IsEmpty());

    Push(ImagePage("/" + Repeat("n", 300)));
    EXPECT_EQ(State(), IMAGE_SCALING_FAILED);
    Push(ImagePage("/../keep"));
    EXPECT_EQ(PictureRect().size(), QSize(1, 1));
    Push(Page("ImageScreen", Tag("Image", "keep", "type='bin'")));
    EXPECT_EQ(PictureRect().size(), QSize(20, 10));
    xmlbrowser_Exit();
    EXPECT_EQ(Root().Read("/tmp/keep"), strOwn);
}

TEST_F(Images, APagePushedAgainWhileLoadingStillGetsItsPicture)
{
    m_server.Serve("/p.png", Picture(10, 10));
    PushAndHold(ImagePage("/p.png"));
    PushAndHold(ImagePage("/p.png"));
    m_server.Release();
    Settle();
    EXPECT_EQ(PictureRect().size(), QSize(10, 10));
}

TEST_F(Images, DigitKeysFollowTheUriList)
{
    const std::string strUris = "<URI key='1'>one</URI><URI key='1'>again</URI><URI key='20'>x</URI>"
                                "<URI key='#'>Led:LINE1=on</URI>" +
                                Tag("URI", m_server.Url("/whole"), "key='*'");
    Push(
        Page("ImageMenu", "<Image type='bin'>none</Image>" + Tag("URIList", strUris, "base='" + m_server.Url("/b/'"))));
    Strings targets;
    for (const char* pszKey : {"2", "#", "1", "*"})
    {
        PressKeys(pszKey);
        Settle();
    }
    for (const HttpRequest& request : m_server.Requests())
        targets.push_back(request.strTarget);
    EXPECT_THAT(targets, ElementsAre("/b/one", "/whole"));
    EXPECT_THAT(Spy::Calls("dsskey_LightCtrl"), SizeIs(1));
}

TEST_F(Images, APictureScaledAfterItsPageClosedIsNotKept)
{
    m_server.Serve("/late.png", Picture(10, 10));
    // Reads the picture, then writes it once its page has closed, as a slow scaler would.
    SetScript("cp \"$1\" held; n=0; while [ -e \"$1\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done; "
              "cp held \"$4\"; printf 1 > imageScale.out");
    Root().Write(PUSHED_PAGE_FILE, ImagePage("/late.png"));
    Post(PHONE_MSG_PUSH_XML);
    ASSERT_TRUE(WaitUntil([&] { return DeviceFiles::Exists("/tmp/held"); }));
    Push(TextPage("next"));
    ASSERT_TRUE(WaitUntil([&] { return Log().Contains("Cant find element"); }));
    EXPECT_THAT(StoredPictures(), IsEmpty());
}

TEST_F(Images, ClosedPagesGiveBackTheRoomOfTheirPictures)
{
    // Each page's key 1 opens the next, whose picture is nearly as large as a download may be. The scaler leaves a
    // picture as it was fetched, so that the pictures of a few open pages fill the room they share.
    const size_t uPictureBytes = 1'000'000;
    const int nPages = static_cast<int>(XB_MAX_OPEN_PICTURE_BYTES / uPictureBytes) + 1;
    m_server.Serve("/picture/*", std::string(uPictureBytes, 'p'));
    const auto page = [&](int nPage) {
        const std::string strPicture = m_server.Url("/picture/" + std::to_string(nPage) + ".png");
        const std::string strNext = m_server.Url("/page/" + std::to_string(nPage + 1));
        return Page("ImageMenu", Tag("Image", strPicture) + Tag("URIList", Tag("URI", strNext, "key='1'")));
    };
    for (int nPage = 1; nPage < nPages; ++nPage)
        m_server.Serve("/page/" + std::to_string(nPage), page(nPage));
    SetScript("printf 1 > imageScale.out");

    Push(page(0));
    for (int nPage = 1; nPage < nPages; ++nPage)
    {
        EXPECT_EQ(State(), IMAGE_READY) << nPage;
        PressKeys("1");
        Settle();
    }
    EXPECT_EQ(State(), IMAGE_DOWNLOAD_FAILED) << "the room is full";

    xmlbrowser_Exit();
    Push(ImagePage("/picture/again.png"));
    EXPECT_EQ(State(), IMAGE_READY);
}

} // namespace
