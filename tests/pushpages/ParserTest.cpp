#include "BrowserFixture.h"

#include <protocol/SystemMessages.h>

namespace
{

using Parser = BrowserFixture;

TEST_F(Parser, AcceptsPagesUpToTheirLimitsAndNamesTheReasonBeyond)
{
    const std::string strUrl = Tag("URL", "http://h/");
    const std::pair<std::string, int> cases[] = {
        {Page("TextMenu", Repeat(Item("a"), 30) + Item("")), 0},
        {Page("TextMenu", Repeat(Item("a"), 31)), 3},
        {Page("TextMenu", Item("")), 4},
        {Page("Menu", Item("a")), 4},
        {"<first/>" + Tag("OtherMakeTextMenu", Item("a")), 0},
        {"<ZenvoroIPPhoneTextMenu>", 2},
        {"", 2},
        {TextPage(Repeat("x", 2000)), 0},
        {TextPage(Repeat("x", 2001)), 3},
        {TextPage(""), 7},
        {Page("TextScreen", ""), 6},
        {Page("FormattedTextScreen", ""), 9},
        {Page("FormattedTextScreen", "<Line/>"), 0},
        {Page("Directory", Repeat(Item("a"), 31)), 9},
        {Page("Directory", ""), 9},
        {Page("InputScreen", Field("a")), 9},
        {Page("InputScreen", strUrl + Field("a", "type='empty'") + Field("")), 9},
        {Page("InputScreen", strUrl + Tag("Parameter", "a")), 0},
        {Page("ImageMenu", ""), 9},
        {Page("Execute", Repeat("<ExecuteItem/>", 30)), 0},
        {Page("Execute", Repeat("<ExecuteItem/>", 31)), 9},
        {Page("Status", ""), 0},
        {Page("Configuration", Repeat("<Item/>", 1000)), 0},
        {Page("Configuration", Repeat("<Item/>", 1001)), 9},
        {Page("Configuration", "<Other/><Item/>"), 9},
    };
    for (const auto& [strPage, nError] : cases)
    {
        SCOPED_TRACE(strPage.substr(0, 120));
        Log().Clear();
        Push(strPage);
        EXPECT_EQ(Log().Contains("Parse XML Error. [" + (nError != 0 ? std::to_string(nError) : "")), nError != 0);
        EXPECT_EQ(BoxText(), nError != 0 ? "File layout error !" : "");
    }
}

TEST_F(Parser, ReadsTheAttributesOfAMenu)
{
    const auto read = [&](const std::string& strAttributes) {
        Push(Page("TextMenu", Tag("Title", "a" + Repeat("é", 150), "wrap='no'") + Repeat(Item("a"), 3), strAttributes));
        const TextMenuAttr& attr = TopData<XBTextMenuData>().attr;
        EXPECT_EQ(attr.title, "a" + Repeat("é", 127));
        EXPECT_FALSE(attr.titleWrap);
        return std::tuple(attr.defaultIndex, attr.timeout, attr.beep, attr.lockIn, attr.style);
    };
    EXPECT_THAT(read("Timeout='' Beep='No' LockIn='YES'"), FieldsAre(0, 45, true, false, MENU_STYLE_NUMBERED));
    EXPECT_THAT(read("defaultIndex='2' Timeout=' 7s' Beep='no' LockIn='yes' style='radio'"),
                FieldsAre(1, 7, false, true, MENU_STYLE_RADIO));
    EXPECT_THAT(read("defaultIndex='4' Timeout='-5' style='none'"), FieldsAre(0, 45, true, false, MENU_STYLE_NONE));
    EXPECT_THAT(read("defaultIndex='0' Timeout='abc'"), FieldsAre(-1, 0, true, false, MENU_STYLE_NUMBERED));
}

TEST_F(Parser, PlacesSoftKeysByTheirIndex)
{
    Push(Page("TextScreen", Tag("Text", "t") + SoftKey("2", "old", "") + SoftKey("5", "b", "softkey:exit") +
                                SoftKey("2", "a", "SoftKey:Exit") + SoftKey("7", "x", "") + SoftKey("abc", "x", "")));
    Strings keys;
    for (const SoftkeyParam& key : TopData<XBTextScreenData>().softkeys)
        keys.push_back(std::to_string(key.type) + key.label);
    EXPECT_THAT(keys, ElementsAre("0", "1a", "0", "0", "13b"));
}

TEST_F(Parser, FieldsInheritFromTheirPage)
{
    Push(Page("InputScreen",
              Tag("URL", "\n http://h/ \t") + Field("a", "type='empty' password='no'") +
                  Field("b", "password='maybe'") + Field("c", "type='odd' editable='no'"),
              "type='number' Password='yes' defaultIndex='9'"));
    const XBInputData& page = TopData<XBInputData>();
    EXPECT_EQ(page.attr.url, "http://h/");
    EXPECT_EQ(page.attr.defaultIndex, 1);
    EXPECT_THAT(page.fields, ElementsAre(FieldsAre(INPUT_TYPE_EMPTY, false, true, _, "a", _, _),
                                         FieldsAre(INPUT_TYPE_NUMBER, true, true, _, "b", _, _),
                                         FieldsAre(INPUT_TYPE_STRING, true, false, _, "c", _, _)));
}

TEST_F(Parser, AnInputPageTakesItsFirstTitleAndUrlAndEverySoftKeyAmongItsFields)
{
    Push(Page("InputScreen", Field("a") + Tag("Title", "first", "wrap='no'") + SoftKey("2", "old", "") +
                                 Tag("URL", "http://h/1") + Field("b") + Tag("Title", "second") +
                                 Tag("URL", "http://h/2") + SoftKey("1", "x", "SoftKey:Exit") +
                                 SoftKey("2", "new", "") + Field("c")));
    const XBInputData& page = TopData<XBInputData>();
    EXPECT_EQ(page.attr.title, "first");
    EXPECT_FALSE(page.attr.titleWrap);
    EXPECT_EQ(page.attr.url, "http://h/1");
    Strings parameters;
    for (const InputField& field : page.fields)
        parameters.push_back(field.parameter);
    EXPECT_THAT(parameters, ElementsAre("a", "b", "c"));
    Strings keys;
    for (const SoftkeyParam& key : page.softkeys)
        keys.push_back(std::to_string(key.type) + key.label);
    EXPECT_THAT(keys, ElementsAre("1x", "12new"));

    Push(Page("InputScreen", Tag("URL", "http://h/") + Field("a")));
    EXPECT_EQ(TopData<XBInputData>().attr.title, "");
    EXPECT_TRUE(TopData<XBInputData>().attr.titleWrap);
}

TEST_F(Parser, AFieldTakesTheFirstChildAndAttributeOfEachName)
{
    const std::string strField = Tag("Default", "d<i/>e") + Tag("Parameter", "p1") + Tag("Prompt", "<![CDATA[a<b]]>") +
                                 Tag("Parameter", "p2") + Tag("Other", Tag("Selection", "inner")) + Tag("Prompt", "b");
    Push(Page("InputScreen", Tag("URL", "http://h/") +
                                 Tag("InputField", strField, "type='number' type='IP' editable='' editable='no'") +
                                 Tag("InputField", Tag("Prompt", "no parameter"), "type='IP'") +
                                 Tag("InputField", Tag("Parameter", "p3"), "password='yes' editable='no'")));
    EXPECT_THAT(TopData<XBInputData>().fields,
                ElementsAre(FieldsAre(INPUT_TYPE_NUMBER, false, true, "a<b", "p1", "", "d"),
                            FieldsAre(INPUT_TYPE_STRING, true, false, "", "p3", "", "")));
}

TEST_F(Parser, SortsLinesIntoBandsUntilAnotherElementComes)
{
    Push(Page("FormattedTextScreen",
              "<Line>h</Line><Scroll><Line Size='x' Align='x' Color='x'>b</Line><X/><Line/></Scroll>"
              "<Scroll><Line Size='double' Align='right' Color='cyan'>c</Line></Scroll>"
              "<Line>f</Line><X/><Line>lost</Line>"));
    ASSERT_EQ(Top().type, XET_FORMATTED_TEXT);
    const XBFormattedTextData& page = TopData<XBFormattedTextData>();
    EXPECT_THAT(page.header, ElementsAre(FieldsAre(1, 4, 1, "h")));
    EXPECT_THAT(page.body, ElementsAre(FieldsAre(1, 0, 0, "b"), FieldsAre(2, 2, 7, "c")));
    EXPECT_THAT(page.footer, ElementsAre(FieldsAre(_, _, _, "f")));
}

TEST_F(Parser, ConfigurationPagesBecomeAProvisioningFile)
{
    constexpr char FILE_NAME[] = "/tmp/xml_browser_config.cfg";
    const std::string strHeader = "#!cfgform:1.0.0.0\n\n";
    const auto path = [](const char* pszConfig, const std::string& strItem) {
        return Tag("Path", Tag("Item", strItem), std::string("config='") + pszConfig + "'");
    };
    const auto key = [](const char* pszSection, const char* pszName, const char* pszValue) {
        return Tag("ConfigurationItem",
                   Tag("Path", "/p") + Tag("Session", pszSection) + Tag("Parameter", pszName) + Tag("Value", pszValue));
    };
    const std::pair<std::string, std::string> cases[] = {
        {path("x", "memory1.DKtype=SpeedDial"), strHeader + "memorykey.1.type = 13\n"},
        {path("x", "memory1.DKtype=speeddial") + path("EXP1", "expkey5.Label = Sales") +
             path("x", "memory2.Color=red") + path("x", "linekey3.Value = a=b") + path("x", "linekey4.Label=BLF"),
         strHeader + "memorykey.1.type = speeddial\nexpansion_module.1.key.5.label = Sales\nmemorykey.2. = red\n"
                     "linekey.3.value = a=b\nlinekey.4.label = BLF\n"},
        {path("", "memory1.Line=1") + path("EXT1", "expkey2.DKtype=BLF") + path("x", "account.Password=hunter2") +
             path("x", "password=hunter2.x"),
         strHeader},
        {"<Item> a = 1 </Item><Item/>", strHeader + " a = 1 \n"},
        {key("S", "a", "1") + key("T", "b", "") + key("S", "c", "2") + key("T", "d", "3"),
         "[ S ]\npath = /p\na = 1\nc = 2\n[ T ]\npath = /p\nd = 3\n"},
        {key("S", "a", ""), ""},
    };
    for (const auto& [strItems, strFile] : cases)
    {
        SCOPED_TRACE(strItems);
        ClearRecords();
        Push(Page("Configuration", strItems));
        EXPECT_EQ(Root().Read(FILE_NAME), strFile);
        EXPECT_FALSE(Log().Contains("hunter2"));

        const auto posts = Provisioning().Received().Of(AUTOP_MSG_APPLY_FILE);
        ASSERT_EQ(posts.size(), strFile.empty() || strFile == strHeader ? 0U : 1U);
        for (const msgObject& post : posts)
            EXPECT_THAT(post.ExtraBytes(), ElementsAreArray(FILE_NAME));
    }
}

} // namespace
