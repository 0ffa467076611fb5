/*
 * Checks the command line tool that drives the phone: its error lines, the messages it passes on
 * and the text and pictures in which it describes the screen. Ctl is used where a verb has to
 * succeed, TryCtl where it is meant to fail. ScreenShows waits for a change, while a direct look
 * through the screen verb demands that the answer is right at that moment. Pages, files and
 * pictures pass through the root folder that test and phone share.
 */
#include "RunningPhone.h"

#include <testsupport/BuildTree.h>
#include <testsupport/HttpServer.h>

using namespace testing;

namespace
{

using Phonectl = RunningPhone;

TEST_F(Phonectl, AMistakeGetsOneClearLineAndAFailureStatus)
{
    const auto expectRefusal = [this](const Words& words, const std::string& strWhy) {
        const Outcome outcome = TryCtl(words);
        EXPECT_NE(outcome.nStatus, 0) << strWhy;
        // The pattern allows a single line break, at the very end, so a usage text or a second
        // message would fail here.
        EXPECT_THAT(outcome.strOutput, AllOf(MatchesRegex("phonectl: [^\n]*\n"), HasSubstr(strWhy)));
    };
    EXPECT_THAT(Ctl({"--help"}), HasSubstr("ring"));
    // This has to come before Start, as it needs a time when no phone runs.
    expectRefusal({"screen"}, "no phone is running");

    ASSERT_TRUE(Start());
    // Each row pairs the words of a command with a part of the complaint expected for it. An empty
    // row is the call without a verb.
    const std::pair<Words, std::string> mistakes[] = {
        {{}, "a verb is missing"},
        {{"dance"}, "no verb \"dance\""},
        {{"ring", "0"}, "NUMBER"},
        {{"key", "1", "line11"}, "no key \"line11\""},
        {{"hangup", "99"}, "no call 99"},
        {{"answer", "99"}, "no unanswered outgoing call 99"},
        {{"get", "NoSuchKey"}, "no setting NoSuchKey"},
        {{"get", "AccountLabel"}, "needs --account"},
        {{"set", "AccountLabel", "x", "--account", "9"}, "no account 9"},
        {{"send", "nobody", "1", "0", "0"}, "\"nobody\" is not running"},
        {{"push", "/no/such/page.xml"}, "cannot be read"},
        {{"shot", "/no/such/folder/screen.png"}, "cannot be written"},
    };
    for (const auto& [words, strWhy] : mistakes)
        expectRefusal(words, strWhy);
}

TEST_F(Phonectl, MessagesReachTheNeighboursAndShowInTheLog)
{
    ASSERT_TRUE(Start());
    // The length is given because the first byte is zero, at which a plain literal would end.
    Root().Write("/tmp/bytes", std::string("\x00\xff", 2));

    Ctl({"post", "app_brivo3", "0x4001c", "77", "-1", "--text", "hi"});
    EXPECT_EQ(Ctl({"send", "sondrel", "5", "0", "0", "--file", Root().HostFolder() + "/tmp/bytes"}), "0\n");
    Ctl({"broadcast", "0x7777", "1", "2"});
    // The log prints message numbers and payloads in hex and the two parameters in decimal. The
    // text "hi" travels with a closing zero and becomes 686900, while the two bytes of the file
    // arrive as they are, 00ff.
    for (const char* pszLine : {"app_brivo3 0x4001c 77 -1 686900\n", "sondrel 0x5 0 0 00ff\n", "plemix 0x7777 1 2\n"})
        EXPECT_TRUE(NeighbourGets(pszLine));
}

TEST_F(Phonectl, EachLineKeyIsOneLineWithItsLampAfterItsLabel)
{
    ASSERT_TRUE(Start());
    // A line break straight after the label means that no lamp is lit on that key.
    EXPECT_TRUE(ScreenShows("line key: Support\nline key: Alice [green]\nline key: Bruno\n"));
    EXPECT_TRUE(ScreenShows("line key: Call Park [green]\n"));
    Ctl({"party", "1002", "talking"});
    EXPECT_TRUE(ScreenShows("line key: Alice [red] Talking\n"));
}

/// The menu shows five of its rows, and the note at the right of its title tells that there are more. A help page is a
/// picture, read out from the text that its file carries.
TEST_F(Phonectl, TheScreenTellsWhereAListStandsAndWhatAHelpPageSays)
{
    ASSERT_TRUE(Start());
    Ctl({"key", "soft4"});
    EXPECT_TRUE(ScreenShows("title: Menu\ntitle note: 1/8\ntext: Status\n"));
    Ctl({"key", "up"});
    // Going up from the first row wraps round to the last of the eight.
    EXPECT_TRUE(ScreenShows("title note: 8/8\n"));
    EXPECT_TRUE(ScreenShows("focus: Help\n"));

    Ctl({"key", "ok"});
    EXPECT_TRUE(ScreenShows("CDlgHelp\ntitle: Help\ntitle note: 1/4\ntext: Making and taking calls\n"
                            "text: 0 - 9, Send: Type a number and call it\n"));
    Ctl({"key", "soft4"});
    EXPECT_TRUE(ScreenShows("title note: 2/4\ntext: During a call\ntext: Hold: Hold the call, and take it back\n"));
}

TEST_F(Phonectl, PushedPagesAreShownAndFetchTheirPictures)
{
    ASSERT_TRUE(Start());
    Ctl({"push", SourcePath("sim/pages/menu.xml")});
    EXPECT_TRUE(ScreenShows("focus: 1.Today's notice"));
    Ctl({"key", "down"});
    EXPECT_TRUE(ScreenShows("focus: 2.Lunch"));

    HttpServer server;
    server.Serve("/p.png", Root().Read("/phone/resource/xml_pic/note.png"));
    // The address of the server is known only once it runs, so the page is written here and not
    // kept as a file like the menu above.
    Root().Write("/tmp/page.xml",
                 "<ZenvoroIPPhoneImageScreen><Image>" + server.Url("/p.png") + "</Image></ZenvoroIPPhoneImageScreen>");
    Ctl({"push", Root().HostFolder() + "/tmp/page.xml"});
    EXPECT_TRUE(ScreenShows("[picture]"));
}

TEST_F(Phonectl, TheMarkedHitOfTheDialSearchIsTheFocusAndMovesWithTheKeys)
{
    ASSERT_TRUE(Start());
    Ctl({"key", "1", "0", "0"});
    ASSERT_TRUE(ScreenShows("text: Bruno Keller  1003\n"));
    EXPECT_THAT(Ctl({"screen"}), Not(HasSubstr("focus:")));

    // Keys are handled before the screen is described, so each answer already shows where the mark went. Five hits,
    // and past the last one none is marked.
    const std::pair<const char*, const char*> steps[] = {
        {"down", "focus: Alice Moreno  1002\n"}, {"down", "focus: Alice Moreno  5550102\n"},
        {"down", "focus: Bruno Keller  1003\n"}, {"down", "focus: Chen Wei  1004\n"},
        {"up", "focus: Bruno Keller  1003\n"},
    };
    for (const auto& [pszKey, pszFocus] : steps)
    {
        Ctl({"key", pszKey});
        // One look without waiting, since a late mark would be a fault that polling could hide.
        EXPECT_THAT(Ctl({"screen"}), HasSubstr(pszFocus)) << pszFocus;
    }
    // The mark stands on the third hit again. Three steps take it to the fourth, to the fifth and
    // then off the list.
    Ctl({"key", "down", "down", "down"});
    EXPECT_THAT(Ctl({"screen"}), Not(HasSubstr("focus:")));
}

TEST_F(Phonectl, TheVolumeBarAndItsLevelArePrintedWhileItIsUp)
{
    ASSERT_TRUE(Start());
    EXPECT_THAT(Ctl({"screen"}), Not(HasSubstr("volume bar:")));

    Ctl({"key", "volumeup"});
    // The bar goes away by itself, so it is read straight after the key.
    EXPECT_THAT(Ctl({"screen"}), HasSubstr("volume bar: 9/15\n"));
    Ctl({"key", "volumedown", "volumedown"});
    // Two presses take the level from 9 to 7, one step each.
    EXPECT_THAT(Ctl({"screen"}), HasSubstr("volume bar: 7/15\n"));
    EXPECT_TRUE(Eventually({"screen"}, Not(HasSubstr("volume bar:"))));
}

TEST_F(Phonectl, AShotIsAPngOfTheWholeScreen)
{
    ASSERT_TRUE(Start());
    Ctl({"shot", Root().HostFolder() + "/tmp/screen.png"});

    using namespace std::string_literals;
    // The header of a PNG gives width and height as four bytes each, high byte first: 0x01e0 is
    // 480 and 0x0110 is 272. The s suffix keeps the zero bytes, at the first of which a plain
    // literal would end.
    const std::string strWidthAndHeight = "IHDR\0\0\x01\xe0\0\0\x01\x10"s;
    EXPECT_THAT(Root().Read("/tmp/screen.png"), AllOf(StartsWith("\x89PNG"), HasSubstr(strWidthAndHeight)));
}

} // namespace
